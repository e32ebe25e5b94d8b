/*
 * Lists the recipe book's entries by category and keeps the reward badges on its tabs up to date.
 * Show and a tap on another tab both go through RefreshList, which returns the rows of both pools
 * and has FillRows take rows for the sorted entries. A claim comes back from its row to
 * RefreshIconGold, which updates the badges only, so the claimed row keeps its place until the
 * next RefreshList.
 */
#include "popups/records/RecipeBookPopup.h"

#include <algorithm>
#include <tuple>

#include "engine/widgets/ScrollView.h"
#include "framework/SoundManager.h"
#include "framework/kit/BadgedTab.h"
#include "framework/kit/Theme.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kLeastContentHeight = 820;

/// Item numbers count up from 1, 101, 201 and 301.
int FirstItemNumber(eFoodCategoryType category) {
    return (ToInt(category) - ToInt(eFoodCategoryType::Food)) * 100 + 1;
}

}  // namespace

std::vector<RecipeBookEntry> RecipeBookPopup::SortedEntries(eFoodCategoryType category) {
    const GameManager& game = GameManager::Instance();
    std::vector<RecipeBookEntry> entries;
    for (int i = 0; i < game.GetItemXMLDataListCount(category); ++i) {
        const eFoodItemType type{FirstItemNumber(category) + i};
        for (const eFoodGradeType grade : {eFoodGradeType::Normal, eFoodGradeType::Rare, eFoodGradeType::SuperRare}) {
            const bool listed = grade != eFoodGradeType::SuperRare || category == eFoodCategoryType::Food;
            if (listed && game.CheckExistRecipeBook(type, grade)) entries.push_back({category, type, grade});
        }
    }
    std::ranges::sort(entries, {}, [&game](const RecipeBookEntry& entry) {
        const bool collected = game.CheckRecipeBook_AlreadyRewardComplete(entry.itemType, entry.grade);
        // False sorts before true, so waiting rewards lead, then lower item numbers. Within one
        // item the negated grade puts the higher grade first while rewards wait, and collected
        // grades run upwards: grades numbered 1 and 2 would sort as -2, -1 when waiting, but as 1,
        // 2 when collected.
        return std::tuple(collected, entry.itemType, collected ? ToInt(entry.grade) : -ToInt(entry.grade));
    });
    return entries;
}

void RecipeBookPopup::Show() {
    TapToClosePopup::Show();
    // Called directly because OnClickMenu ignores the current category, which is already Food at
    // the first opening.
    RefreshList(eFoodCategoryType::Food);
}

void RecipeBookPopup::OnClickMenu(eFoodCategoryType menuType) {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
    if (menuType != m_currentMenuType) RefreshList(menuType);
}

template <class Row>
void RecipeBookPopup::FillRows(Pool<Row>& rows) {
    for (const RecipeBookEntry& entry : SortedEntries(m_currentMenuType)) {
        rows.Take(m_list->Content()).Init(entry, {this, &RecipeBookPopup::RefreshIconGold});
    }
    rows.StackDown(m_list->Content(), Row::kPitch, kLeastContentHeight);
    m_emptyGroup->SetActive(rows.Count() == 0);
}

void RecipeBookPopup::RefreshList(eFoodCategoryType menuType) {
    m_currentMenuType = menuType;
    for (const RecipeBookMenu& menu : m_menuList) menu.tab->Select(menu.foodCategoryType == menuType, ui::kBodyColor);
    RefreshIconGold();

    // Both pools put their rows into the same content, so both are emptied whichever is filled
    // next.
    m_foodList.ReturnAll();
    m_itemList.ReturnAll();
    m_list->StopMoving();
    if (menuType == eFoodCategoryType::Food) {
        FillRows(m_foodList);
    } else {
        FillRows(m_itemList);
    }
}

void RecipeBookPopup::RefreshIconGold() {
    for (const RecipeBookMenu& menu : m_menuList) {
        menu.tab->ShowBadge(GameManager::Instance().CheckRecipeBook_PossibleReward(menu.foodCategoryType));
    }
}

}  // namespace solvarra
