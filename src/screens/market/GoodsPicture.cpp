/*
 * Draws an item with its rim and number, and treats a count of zero or less as sold out.
 */
#include "screens/market/GoodsPicture.h"

#include "engine/core/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "popups/food/ItemPicture.h"
#include "state/GameManager.h"

namespace solvarra {

void GoodsPicture::Init(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade, int count) {
    m_imageBG->SetSprite(GameManager::Instance().GetSprite(GameManager::GetFoodItemWhiteSpriteName(category, type),
                                                           GameManager::GetFoodItemGroupSpriteName(category)));
    m_picture->Show(category, ToInt(type), grade);
    // This has to follow Show, because a count of 0, as for a gift already taken, tints the
    // picture that was just put up.
    SetCount(count);
}

void GoodsPicture::SetCount(int count) {
    const bool isLeft = count > 0;
    m_imageBG->SetActive(isLeft);
    m_countText->SetActive(isLeft);
    m_countText->SetText(Format("x{0:n0}", count));
    if (!isLeft) m_picture->Dull(kSoldOutTint);
}

}  // namespace solvarra
