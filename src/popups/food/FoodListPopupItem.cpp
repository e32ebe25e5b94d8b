/*
 * Ties a list box to one dish and hands that dish back to the box's owner when it is tapped.
 */
#include "popups/food/FoodListPopupItem.h"

#include "framework/SoundManager.h"

namespace solvarra {

void FoodListPopupItem::Init(int seq, int foodIndex, int foodPrice, eFoodGradeType gradeType,
                             OnClickCallback callback) {
    m_foodIndex = foodIndex;
    m_foodPrice = foodPrice;
    m_foodGradeType = gradeType;
    m_onClickCallback = std::move(callback);
    InitItem(seq, eFoodCategoryType::Food, foodIndex, gradeType);
}

void FoodListPopupItem::OnClickBtn() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
    // The two cases exclude each other. An empty box matches neither, so a tap on it gives the
    // sound and nothing more.
    if (m_itemType == eItemType::StandbyAdd) OnClickAdd();
    if (m_itemType == eItemType::Item) m_onClickCallback(m_foodIndex, m_foodPrice, m_foodGradeType);
}

}  // namespace solvarra
