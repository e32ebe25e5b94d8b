/*
 * Drives the popup that announces a new grade. Init fills it from the grade's data and starts its
 * effects. A tap on the background or on the reward box leads to OnClickConfirm, which hands the
 * gold amount to a RewardEffectPopup, and that popup's close callback brings control back to
 * Close. The amount travels in m_rewardGoldValue, so Init has to run before a tap.
 */
#include "progression/report/RestaurantGradeUpgradePopup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNBGAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNPopupAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/common/RewardEffectPopup.h"
#include "progression/GradeBadge.h"
#include "state/GameManager.h"

namespace solvarra {

void RestaurantGradeUpgradePopup::Awake() {
    m_btnBackgroundBlock->SetOnClick({this, &RestaurantGradeUpgradePopup::OnClickConfirm});
    m_btnRewardBox->SetOnClick({this, &RestaurantGradeUpgradePopup::OnClickConfirm});
}

void RestaurantGradeUpgradePopup::Show() {
    TapToClosePopup::Show();
    m_isConfirmed = false;
    SoundManager::Instance().PlayEffect(eSoundEffectType::RestaurantGradeUpgrade);
}

void RestaurantGradeUpgradePopup::Close() {
    DisableBtnClick();
    CloseConfirm();
}

// The title and the step text need no more than the grade's number. The badge, the reward, the
// sparkle and the confetti come after the data lookup and are not touched if it finds nothing.
void RestaurantGradeUpgradePopup::Init(eRestaurantGradeType restaurantGradeType) {
    constexpr float kSparklePause = 1;
    constexpr float kSecondConfettiDelay = 1;
    m_lightAni->PlayLightEffectAnimation();
    m_characterAni->PlaySpriteAnimation();

    const auto below = static_cast<eRestaurantGradeType>(ToInt(restaurantGradeType) - 1);
    const std::string name = GameManager::GetRestaurantGradeName(restaurantGradeType);
    m_title->SetText(name);
    m_name->SetText(Format("<color=#383838><size=34>{0} > </size></color><color=#0062FF>{1}</color>",
                           GameManager::GetRestaurantGradeName(below), name));

    const RestaurantGradeData* grade = GameManager::Instance().GetRestaurantGradeData(restaurantGradeType);
    if (!grade) {
        Log::Warning("RestaurantGradeUpgradePopup:: Show - data is null");
        return;
    }
    m_badge->SetSprite(ui::Art(GradeBadgeArt(restaurantGradeType)));
    ShowReward(grade->rewardCount());
    m_sparkleAni->Init(kSparklePause, 0);
    m_sparkleAni->PlaySparkleAnimation();
    m_paperAni01->PlayPaperEffectAnimation();
    m_paperAni02->PlayPaperEffectAnimation(kSecondConfettiDelay);
}

void RestaurantGradeUpgradePopup::ShowReward(int gold) {
    m_rewardGoldValue = gold;
    // The gold label hangs on this icon, so moving the icon moves both. The offset follows the
    // size of the amount: 50 gives x = -30, 250 gives -10 and 5000 gives -5.
    m_iconPlus->SetLocalPosition({gold < 100 ? -30.0F : gold < 1000 ? -10.0F : -5.0F, 5});
    m_rewardGold->SetText(Format("{0:n0}", gold));
}

void RestaurantGradeUpgradePopup::OnClickConfirm() {
    constexpr float kDimOutSeconds = 0.3F;
    // The exchange sets the flag and returns its old value, so a second tap on either button ends
    // here until Show clears the flag.
    if (std::exchange(m_isConfirmed, true)) return;
    // From here on it is the coins that close the popup, and not the back key.
    m_checkOnFinishedAppear = false;
    SoundManager::Instance().PlayEffect_Button();
    DisableBtnClick();

    auto* coins = PopupManager::Instance().Show<RewardEffectPopup>();
    // Without the coin popup there is no callback to close this one, so it closes directly.
    if (!coins) {
        Close();
        return;
    }
    coins->Init(eRewardType::Gold, m_rewardGoldValue);
    coins->SetCloseCallback({this, &RestaurantGradeUpgradePopup::Close});
    m_backgroundBlackAni->PlayDisappearAnimation(kDimOutSeconds);
    m_backgroundGroupAni->PlayDisappearAnimation();
}

}  // namespace solvarra
