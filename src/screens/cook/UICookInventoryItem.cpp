/*
 * Shows a pantry place whose single unit can go to the countertop and back. MinusCount and
 * AddCount switch the count between 1 and 0 but keep place, type and grade, from which AddCount
 * draws the same unit again.
 */
#include "screens/cook/UICookInventoryItem.h"

#include "engine/widgets/Button.h"
#include "framework/SoundManager.h"
#include "popups/food/ItemPicture.h"

namespace solvarra {

void UICookInventoryItem::Init(int seq, eFoodItemType type, eFoodGradeType gradeType,
                               OnClickInventoryItemCallback callback) {
    m_count = 1;
    m_type = type;
    m_gradeType = gradeType;
    m_onClickInventoryItemCallback = std::move(callback);
    InitItem(seq, eFoodCategoryType::FoodMaterial, ToInt(type), gradeType);
}

void UICookInventoryItem::MinusCount() {
    m_count = 0;
    // Without this, a second tap could send the same unit to the callback twice.
    m_btn->SetInteractable(false);
    m_picture->Hide();
}

void UICookInventoryItem::AddCount() {
    m_count = 1;
    InitItem(m_seq, eFoodCategoryType::FoodMaterial, ToInt(m_type), m_gradeType);
    m_picture->PlayLanding();
}

void UICookInventoryItem::OnClickBtn() {
    if (m_itemType == eItemType::StandbyAdd) OnClickAdd();
    if (m_itemType != eItemType::Item) return;
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemClick);
    m_onClickInventoryItemCallback(m_seq, m_type, m_gradeType);
}

}  // namespace solvarra
