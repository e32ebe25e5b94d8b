/*
 * Keeps the state of one grid place and switches its look between unit, free place and plus. Each
 * Init method goes through Reset, so a reused box loses its earlier look before it gets the new
 * one.
 */
#include "popups/food/StockBox.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "popups/food/ItemPicture.h"
#include "state/GameManager.h"

namespace solvarra {

Vec2 StockBox::GridPosition(int seq, Vec2 pitch, float height) {
    // Columns run from -2 to 2 around the centre. With a pitch of 125 and a height of 840, box 7
    // is in column 0 of row 1, at x 0 and y 357.5 - 125 = 232.5.
    const int column = seq % kColumns - kColumns / 2;
    const int row = seq / kColumns;
    return {static_cast<float>(column) * pitch.x, (height - pitch.y) / 2 - static_cast<float>(row) * pitch.y};
}

void StockBox::InitItem(int seq, eFoodCategoryType category, int number, eFoodGradeType grade) {
    // Reset hides the picture, so it has to come before Show, which makes it visible again.
    Reset(seq, eItemType::Item);
    m_picture->Show(category, number, grade);
}

void StockBox::InitEmpty(int seq) {
    Reset(seq, eItemType::Empty);
}

void StockBox::InitStandbyAdd(int seq, OnClickPurchaseCallback callback) {
    Reset(seq, eItemType::StandbyAdd);
    m_onClickPurchaseCallback = std::move(callback);
}

void StockBox::OnClickAdd() const {
    SoundManager::Instance().PlayEffect_Button();
    // The callback is set by InitStandbyAdd alone, so this may only run for a plus box.
    if (GameManager::Instance().IsTutorialFinished()) m_onClickPurchaseCallback(m_seq);
}

void StockBox::Reset(int seq, eItemType itemType) {
    m_seq = seq;
    m_itemType = itemType;
    const bool adds = itemType == eItemType::StandbyAdd;
    GetNode().SetName(adds ? "BoxAdd" : Format("Box{0:00}", seq));
    m_btn->SetInteractable(true);
    m_box->SetSprite(adds ? m_addBoxSprite : m_boxSprite);
    m_iconAdd->SetActive(adds);
    m_picture->Hide();
}

}  // namespace solvarra
