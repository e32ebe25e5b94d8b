/*
 * Fills the ingredient card and then takes away the glow, which has to come second because showing
 * the picture starts it again.
 */
#include "popups/food/ItemInformationPopup.h"

#include "popups/food/ItemPicture.h"

namespace solvarra {

void ItemInformationPopup::Init(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade) {
    if (ShowMarketItem(category, type, grade, *m_price)) m_picture->HideGlow();
}

}  // namespace solvarra
