/*
 * Shows the stock of one category at a time as a grid of boxes, one for each place. Init and the
 * tab buttons both lead to OpenTab, which stores the category in m_menuType and then redraws the
 * tabs and the boxes from it. The plus box opens the upgrades, and their closing runs Init again,
 * so that newly bought room appears.
 */
#include "popups/food/InventoryPopup.h"

#include "framework/Messages.h"
#include "framework/SoundManager.h"
#include "framework/kit/Theme.h"
#include "popups/food/InventoryPopupItem.h"
#include "popups/food/StockShelves.h"
#include "popups/food/StockUpgrades.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr Color kClosedTab = ui::kIdleTabTint;
constexpr Color kClosedTabLabel = ui::kIdleTabLabel;

/// Null for a free place.
const FoodItemData* UnitAt(eFoodCategoryType category, int seq) {
    const GameManager& game = GameManager::Instance();
    // The count and the unit have to come from the same pair of accessors, since the check on seq
    // only holds for the list that was counted.
    if (game.currentUIType() == eUIType::Solvarra) {
        return seq < game.GetInventoryCount_Temp(category) ? game.GetFoodItemData_AtInventory_Temp(category, seq)
                                                           : nullptr;
    }
    return seq < game.GetInventoryCount(category) ? game.GetFoodItemData_AtInventory(category, seq) : nullptr;
}

}  // namespace

void InventoryPopup::Init(eFoodCategoryType menuType) {
    // Clearing the category makes OpenTab see a change even when the same tab is asked for again;
    // without this, Init would not rebuild an open tab. For a category that is not sold at the
    // market it stays None and nothing is redrawn.
    m_menuType = eFoodCategoryType::None;
    if (IsMarketCategory(menuType)) OpenTab(menuType);
}

void InventoryPopup::OnClickInventoryAdd(int /*seq*/) {
    ShowRestaurantUpgrade(RoomUpgradeOf(m_menuType), {this, &InventoryPopup::OnCloseUpgradePopup});
}

void InventoryPopup::OpenTab(eFoodCategoryType menuType) {
    // The exchange stores the new category and compares the old one, so a tap on the open tab ends
    // here without sound or redraw.
    if (std::exchange(m_menuType, menuType) == menuType) return;
    SoundManager::Instance().PlayEffect_Button();
    RefreshMenu();
    RefreshInventory();
}

void InventoryPopup::RefreshMenu() {
    for (const Tab& tab : m_tabs) {
        const bool open = tab.category == m_menuType;
        const Color tint = open ? Color::White() : kClosedTab;
        tab.parts.face->SetColor(tint);
        tab.icon->SetColor(tint);
        tab.parts.label->SetColor(open ? tab.color : kClosedTabLabel);
        tab.parts.label->SetOutlineColor(tint);
    }
}

void InventoryPopup::RefreshInventory() {
    const GameManager& game = GameManager::Instance();
    const int capacity = game.GetInventoryCapacity(m_menuType);
    m_itemList.ReturnAll();
    // There is always one box more than there is room, even when no more room can be bought.
    for (int seq = 0; seq <= capacity; ++seq) {
        InventoryPopupItem& box = m_itemList.Take(m_shelves->Boxes());
        // With a capacity of 10 and 7 units, boxes 0 to 6 show units, 7 to 9 are empty and 10 is
        // the plus. At the maximum capacity box 10 falls through to the cases below.
        if (seq == capacity && !game.CheckInventoryCapacityMax(m_menuType)) {
            box.InitStandbyAdd(seq, {this, &InventoryPopup::OnClickInventoryAdd});
        } else if (const FoodItemData* unit = UnitAt(m_menuType, seq)) {
            box.Init(seq, unit->foodCategoryType(), unit->foodItemType(), unit->foodGradeType());
        } else {
            box.InitEmpty(seq);
        }
    }
    // Has to follow the loop, because it counts and places the boxes that are active by then.
    m_shelves->RepositionItemList();
}

}  // namespace solvarra
