/*
 * Slides the restaurant's record page in, refreshes its figures, and slides it out again. Show
 * sets the grade name, starts the move from kFromPos to kToPos and has the info group write its
 * lines; a tap on the background plays the same move backwards.
 */
#include "popups/records/ReportDetailPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "popups/records/ReportDetailPopup_Info.h"
#include "popups/social/ScreenShotPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kSlideSeconds = 0.2F;

}  // namespace

void ReportDetailPopup::Awake() {
    m_btnBackgroundBlock->SetOnClick({this, &ReportDetailPopup::OnClickBtnBackgroundBlock});
    m_btnShare->SetOnClick({this, &ReportDetailPopup::OnClickShare});
}

void ReportDetailPopup::Show() {
    TapToClosePopup::Show();
    m_btnInfoLabel->SetText(GameManager::Instance().GetRestaurantGradeName());
    m_backgroundGroupMoveAni->Init(kFromPos, kToPos, kSlideSeconds);
    m_backgroundGroupMoveAni->PlayAnimation();
    m_infoGroup->Init();
}

void ReportDetailPopup::OnClickBtnBackgroundBlock() {
    SoundManager::Instance().PlayEffect_Button();
    m_backgroundGroupMoveAni->Init(kToPos, kFromPos, kSlideSeconds);
    // Close goes along as the animation's callback instead of being called here, because it shuts
    // the popup without a slide of its own.
    m_backgroundGroupMoveAni->PlayAnimation({this, &ReportDetailPopup::Close});
    DisableBtnClick();
}

void ReportDetailPopup::OnClickShare() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Camera);
    if (auto* screenShot = PopupManager::Instance().Show<ScreenShotPopup>()) screenShot->Init();
}

}  // namespace solvarra
