/*
 * Fills the card of a bought item with its price, eating speed and grade, leaving the facts
 * untouched when no market row is found.
 */
#include "popups/food/FoodFinishedPopup.h"

#include "engine/core/Format.h"
#include "popups/food/ServingFacts.h"
#include "state/items/FoodItemData.h"

namespace solvarra {

void FoodFinishedPopup::Init(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade) {
    if (const FoodItemData* row = ShowMarketItem(category, type, grade, *m_purchasePrice)) {
        m_facts->Show(Format("{0:n0}", row->price()), row->GetFoodEatSpeedName(), grade);
    }
}

}  // namespace solvarra
