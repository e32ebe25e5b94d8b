/*
 * Moves, fades and pulses a menu button around one home spot: it slides in from 1000 units below
 * that spot and leaves the same way. Init must come first, since it sets the home, the type and
 * the callback that the later calls rely on. The button has a cover that takes its taps while it
 * is locked; DisableClick and EnableClick trade the two.
 */
#include "screens/menu/UIMenuBtnAnimation.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "popups/common/CommonPopup.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
constexpr float kSlideTime = 0.5F;
constexpr Vec2 kOffScreen{0, -1000};

}  // namespace

void UIMenuBtnAnimation::Awake() {
    m_btn->SetOnClick({this, &UIMenuBtnAnimation::OnClickBtn});
    m_btnBlock->SetOnClick({this, &UIMenuBtnAnimation::OnClickBtnBlock});
}

void UIMenuBtnAnimation::Init(eButtonType buttonType, Vec2 position, OnClickBtnCallback callback) {
    m_buttonType = buttonType;
    m_initPos = position;
    m_onClickBtnCallback = std::move(callback);
    EnableClick();
}

void UIMenuBtnAnimation::SetText(std::string_view text) {
    m_text->SetText(text);
}

void UIMenuBtnAnimation::RefreshCount(int count, int countMax) {
    // A wide button has no count label, so there it only bounces. With one, 3 of 10 reads "3/10".
    if (m_count) {
        m_count->SetActive(true);
        m_count->SetText(Format("{0:n0}/{1:n0}", count, countMax));
    }
    m_scaleBounceAni->PlayAnimation();
}

void UIMenuBtnAnimation::PlayAppearAnimation(float delay) {
    m_canvasAni->PlayAppearAnimation(kFadeTime);
    // The delay goes to the slide only, not to the fade.
    m_moveAni->PlayMoveAnimation(m_initPos + kOffScreen, m_initPos, kSlideTime, delay);
}

void UIMenuBtnAnimation::PlayDisappaerAnimation(float delay) {
    m_canvasAni->PlayDisappearAnimation(kFadeTime);
    m_moveAni->PlayMoveAnimation(m_initPos, m_initPos + kOffScreen, kSlideTime, delay);
}

void UIMenuBtnAnimation::PlayTutorialAnimation() {
    GetNode().SetScale(1);
    m_scaleBounceAni->PlayAnimation();
    m_scaleBounceAni->SetOnLoopPauseCallback(
        {this, [] { SoundManager::Instance().PlayEffect(eSoundEffectType::TutorialClick); }});
}

void UIMenuBtnAnimation::DisableClick() {
    m_btn->SetInteractable(false);
    // The cover catches the taps that the disabled button no longer answers, so that
    // OnClickBtnBlock can tell the player why.
    m_btnBlock->SetActive(true);
}

void UIMenuBtnAnimation::EnableClick() {
    // Undoes what a slide, a pulse or a fade may have left behind.
    GetNode().SetLocalPosition(m_initPos);
    GetNode().SetScale(1);
    m_btn->SetInteractable(true);
    m_canvasAni->Init(1);
    m_btnBlock->SetActive(false);
}

void UIMenuBtnAnimation::OnClickBtn() {
    // The pulse ends before the callback runs, so a pulse that the callback starts is not cut off.
    m_scaleBounceAni->StopAnimation();
    m_onClickBtnCallback();
}

void UIMenuBtnAnimation::OnClickBtnBlock() const {
    // While locked, the other types take the tap and say nothing.
    if (m_buttonType == eButtonType::OpenRestaurant) CommonPopup::Tell(Localize("Alert_NotExistFood"));
    if (m_buttonType == eButtonType::Solvarra) CommonPopup::Tell(Localize("Alert_AlreadyGoToSolvarra"));
}

}  // namespace solvarra
