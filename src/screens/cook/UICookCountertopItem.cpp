/*
 * Keeps one countertop slot's count, ingredient and grade in step with its picture, lock and
 * number. Init sets the slot's place and whether it is open, then clears it through Reset; AddItem
 * and MinusItem move the count up and down. A tap changes nothing here: it offers the seat upgrade
 * or sends the slot's contents to UICook as a message.
 */
#include "screens/cook/UICookCountertopItem.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/MessageManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "popups/food/ItemPicture.h"
#include "popups/food/StockUpgrades.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr Color kLockedBox{0.5F, 0.5F, 0.5F, 1};

}  // namespace

void UICookCountertopItem::Init(int seq, bool isEnable) {
    m_seq = seq;
    m_isEnable = isEnable;
    Reset();
}

void UICookCountertopItem::Reset() {
    m_currentCount = 0;
    m_foodItemType = eFoodItemType::None;
    m_foodGradeType = eFoodGradeType::None;
    m_box->SetColor(m_isEnable ? Color::White() : kLockedBox);
    m_picture->Hide();
    m_lockAddAni->SetActive(!m_isEnable);
    if (!m_isEnable) m_lockAddAni->PlayAnimation();
    RefreshCount();
}

void UICookCountertopItem::AddItem(eFoodItemType type, eFoodGradeType gradeType) {
    m_foodItemType = type;
    m_foodGradeType = gradeType;
    ++m_currentCount;
    m_picture->Show(eFoodCategoryType::FoodMaterial, ToInt(type), gradeType);
    m_picture->PlayLanding();
    RefreshCount();
}

int UICookCountertopItem::MinusItem() {
    // Going from 1 to 0 also clears type and grade and hides the picture. On an empty slot the
    // count would drop to -1, but Reset puts it back to 0.
    if (--m_currentCount <= 0) Reset();
    RefreshCount();
    return m_currentCount;
}

void UICookCountertopItem::OnClickBtn() const {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
    const GameManager& game = GameManager::Instance();
    if (!game.IsTutorialFinished() || m_seq > game.counterTopCount()) return;
    // With counterTopCount() at 1, m_seq 0 sends its message, 1 offers the upgrade and 2 does
    // nothing.
    if (m_seq == game.counterTopCount()) {
        // New slots are among the rewards for more seats.
        ShowRestaurantUpgrade(eUpgradeType::Restaurant_Seat);
    } else {
        Send(eMessageReceiver::UICook, eMessageType::UICook_OnClickCountertopItem, m_seq, ToInt(m_foodItemType),
             ToInt(m_foodGradeType));
    }
}

void UICookCountertopItem::RefreshCount() {
    m_count->SetActive(m_currentCount > 1);
    m_count->SetText(Format("x{0:n0}", m_currentCount));
}

}  // namespace solvarra
