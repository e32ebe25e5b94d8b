/*
 * Plays the logo as a chain of callbacks: the end of the flipbook starts the hold, the end of the
 * hold starts the fade, and the end of the fade closes the popup.
 */
#include "popups/common/LogoPopup.h"

#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"

namespace solvarra {
namespace {

constexpr float kHoldSeconds = 1.5F;
constexpr float kFadeSeconds = 0.2F;

}  // namespace

void LogoPopup::Show() {
    PopupBase::Show();
    // The chain closes the popup itself, so the back key must not cut it short.
    m_checkCloseBackBtn = false;
    m_ani->PlaySpriteAnimation();
    m_ani->SetOnFinishedAnimationCallback({this, &LogoPopup::OnFinishedAnimation});
    m_canvasAni->Init(1);
}

void LogoPopup::OnFinishedAnimation() {
    After(kHoldSeconds, {this, &LogoPopup::PlayDisappearAnimation});
}

void LogoPopup::PlayDisappearAnimation() {
    m_canvasAni->PlayDisappearAnimation(kFadeSeconds);
    m_canvasAni->SetOnFinishedAnimationCallback({this, &LogoPopup::Close});
}

}  // namespace solvarra
