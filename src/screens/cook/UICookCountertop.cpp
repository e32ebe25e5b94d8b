/*
 * Holds the countertop's slots and works out from them which dish they would make, how many and in
 * which grade. Recipe, count and grade are not stored but computed from the slots on each call.
 * The preview is stored, so RefreshResultFood has to follow each change to what lies in a slot, as
 * it does in UICook; it also leaves the index of a known dish behind for OnClickResultFood.
 */
#include "screens/cook/UICookCountertop.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "framework/PopupManager.h"
#include "popups/food/FoodInformationPopup.h"
#include "popups/food/ItemPicture.h"
#include "screens/cook/UICookCountertopItem.h"
#include "state/GameManager.h"

namespace solvarra {

eFoodGradeType UICookCountertop::GradeOfRareCount(int rareCount) {
    switch (rareCount) {
        case 1: return eFoodGradeType::Rare;
        case 2: return eFoodGradeType::SuperRare;
        default: return eFoodGradeType::Normal;
    }
}

void UICookCountertop::Refresh() {
    int seq = 0;
    for (UICookCountertopItem* slot : m_cookCountertopItemArr) {
        slot->Init(seq, seq < GameManager::Instance().counterTopCount());
        ++seq;
    }
}

void UICookCountertop::AddCounterTop() {
    const int seq = GameManager::Instance().counterTopCount() - 1;
    if (UICookCountertopItem* slot = GetCountertopItem(seq)) {
        slot->Init(seq, true);
    } else {
        Log::Warning("UICookCountertop:: AddCounterTop - seq is invalid.");
    }
}

UICookCountertopItem* UICookCountertop::GetCountertopItem(int countertopSeq) const {
    if (countertopSeq < 0 || countertopSeq >= std::ssize(m_cookCountertopItemArr)) return nullptr;
    return m_cookCountertopItemArr[static_cast<std::size_t>(countertopSeq)];
}

std::vector<eFoodItemType> UICookCountertop::GetCountertopItemList() const {
    std::vector<eFoodItemType> materials;
    for (const UICookCountertopItem* slot : m_cookCountertopItemArr) {
        if (!slot->IsEmpty()) materials.push_back(slot->foodItemType());
    }
    return materials;
}

std::optional<FoodData> UICookCountertop::FindRecipe() const {
    const GameManager& game = GameManager::Instance();
    return game.GetFoodXMLData(game.GetMatchFoodIndexAtXMLData(GetCountertopItemList()));
}

int UICookCountertop::GetCountertopItemGradeRareCount() const {
    // Slots are counted, not units: a single slot with five rare units counts as one. Grades above
    // Normal all count alike.
    return static_cast<int>(std::ranges::count_if(m_cookCountertopItemArr, [](const UICookCountertopItem* slot) {
        return slot->foodGradeType() > eFoodGradeType::Normal;
    }));
}

int UICookCountertop::GetMaximumNumberOfFood() const {
    // -1 stands for no slot seen yet, so the first one in use sets the value. Slots of 3 and 2
    // beside an empty one give 2, because the empty one is passed over.
    int fewest = -1;
    for (const UICookCountertopItem* slot : m_cookCountertopItemArr) {
        if (!slot->IsEmpty() && (fewest < 0 || slot->currentCount() < fewest)) fewest = slot->currentCount();
    }
    return fewest;
}

bool UICookCountertop::CheckEquals_CountertopCount() const {
    // On an empty countertop the answer is true as well, so CheckReady_CountertopCount has to be
    // asked first.
    const int fewest = GetMaximumNumberOfFood();
    return std::ranges::all_of(m_cookCountertopItemArr, [fewest](const UICookCountertopItem* slot) {
        return slot->IsEmpty() || slot->currentCount() == fewest;
    });
}

void UICookCountertop::RefreshResultFood() {
    // An empty countertop skips the lookup, and with it the warning that nothing matches.
    const auto recipe = CheckReady_CountertopCount() ? FindRecipe() : std::nullopt;
    const eFoodGradeType grade = GetResultFoodGradeType();
    const bool known =
        recipe && GameManager::Instance().CheckExistRecipeBook(static_cast<eFoodItemType>(recipe->index()), grade);

    m_tempResultFoodIndex = known ? recipe->index() : 0;
    // A dish not yet cooked in this grade shows only as a silhouette: the player learns that the
    // mix works, but not what it makes.
    if (known) {
        m_picture->Show(eFoodCategoryType::Food, recipe->index(), grade);
    } else if (recipe) {
        m_picture->ShowSilhouette(eFoodCategoryType::Food, recipe->index());
    } else {
        m_picture->Hide();
    }
    m_foodQuestionIcon->SetActive(!known);
    m_foodInformationIcon->SetActive(known);

    const int count = GetMaximumNumberOfFood();
    // The count is -1 on an empty countertop, but there is no recipe then, so the label stays
    // hidden. A single dish shows no number either.
    m_foodCount->SetActive(recipe && count > 1);
    m_foodCount->SetText(Format("x{0:n0}", count));
}

void UICookCountertop::OnClickResultFood() const {
    // The index is 0 while the preview is empty or a silhouette, so a click then opens no card.
    if (m_tempResultFoodIndex <= 0) return;
    const auto recipe = GameManager::Instance().GetFoodXMLData(m_tempResultFoodIndex);
    if (!recipe) return;
    const eFoodGradeType grade = GetResultFoodGradeType();
    if (auto* card = PopupManager::Instance().Show<FoodInformationPopup>()) {
        card->Init(recipe->index(), Format("{0:n0}", recipe->GetPrice(grade)), grade);
    }
}

}  // namespace solvarra
