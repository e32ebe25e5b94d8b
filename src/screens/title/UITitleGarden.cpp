/*
 * Opens and closes the chest and the mailbox of the title. Both take the same path: a tap raises
 * an open flag and plays frames, a short timer leads to the popup, and closing the popup plays the
 * closing frames. The flag drops when those end, so a tap in between does nothing. If the popup
 * does not open, the closing step runs directly, or the flag would stay up.
 */
#include "engine/widgets/Button.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "popups/common/CreditsPopup.h"
#include "popups/common/NotiPopup.h"
#include "screens/title/UITitle.h"
#include "state/GameManager.h"

namespace solvarra {

// ---- The chest

void UITitle::OnClickBtnBox() {
    // Besides an open chest, this shuts out taps before the logo is complete and after start was
    // pressed.
    if (!m_checkClickBtn || m_checkOpenBox) return;
    SoundManager::Instance().PlayEffect(eSoundEffectType::ChestOpen);
    m_checkOpenBox = true;
    m_btnBoxSparkleAni->StopSparkleAnimation();
    m_btnBoxBackLightAni->SetActive(true);
    m_btnBoxBackLightAni->PlayLightEffectAnimation();
    m_btnBoxFrontLightAni->SetActive(true);
    m_btnBoxFrontLightAni->PlayAnimation();
    // Brings the glow back to full, as the last closing faded it out.
    m_btnBoxFrontLightCanvasGroupAni->Init(1);
    m_btnBoxAni->PlaySpriteAnimation();
    m_btnBoxAni->SetOnFinishedAnimationCallback(
        {this, [this] {
             QNTimerController::Instance().PlayTimerAnimation(kOpenTime, {this, &UITitle::ShowCreditPopup});
         }});
}

void UITitle::ShowCreditPopup() {
    // The ticking stops before the popup is asked for. `PlayCloseBoxAnimation` brings it back on
    // both paths.
    m_checkSoundEffect = false;
    if (auto* credits = PopupManager::Instance().Show<CreditsPopup>()) {
        credits->SetCloseCallback({this, &UITitle::PlayCloseBoxAnimation});
        return;
    }
    PlayCloseBoxAnimation();
}

void UITitle::PlayCloseBoxAnimation() {
    m_checkSoundEffect = true;
    SoundManager::Instance().PlayBGM(eBGMType::GameMain);
    SoundManager::Instance().PlayEffect(eSoundEffectType::ChestClose);
    m_btnBoxBackLightAni->StopLightEffectAnimation();
    m_btnBoxFrontLightAni->StopAnimation();
    m_btnBoxFrontLightCanvasGroupAni->PlayDisappearAnimation(kFadeTime);
    m_btnBoxAni->PlaySpriteAnimation(true);
    // Replaces the callback set on opening, which would otherwise show the credits again when the
    // lid has closed.
    m_btnBoxAni->SetOnFinishedAnimationCallback({this, &UITitle::PlayBoxEffectAnimation});
}

void UITitle::PlayBoxEffectAnimation() {
    m_checkOpenBox = false;
    HideBoxLights();
    // No sparkle if start was pressed while the chest was still closing.
    if (m_checkClickBtn) m_btnBoxSparkleAni->PlaySparkleAnimation();
}

void UITitle::HideBoxLights() {
    m_btnBoxBackLightAni->SetActive(false);
    m_btnBoxFrontLightAni->SetActive(false);
}

// ---- The mailbox

void UITitle::PlayMailBoxFrames(std::string_view name, Action onFinished) {
    m_mailBoxAni->StopSpriteAnimation();
    m_mailBoxAni->SetSpriteImageArr(GameManager::Instance().GetSpriteArr(name, "Title"));
    m_mailBoxAni->PlaySpriteAnimation();
    // Replaces the callback of the sequence before, and a call without `onFinished` clears it.
    m_mailBoxAni->SetOnFinishedAnimationCallback(std::move(onFinished));
}

void UITitle::OnClickBtnMailBox() {
    const GameManager& game = GameManager::Instance();
    if (!game.IsTutorialFinished() || !m_checkClickBtn || m_checkOpenMailBox) return;
    SoundManager::Instance().PlayEffect_Button();
    m_checkOpenMailBox = true;
    // A rattle during the opening would replace its frames and its callback, and the notice would
    // not come up. The flag is not raised again on closing, so the rattle ends with the first
    // opening.
    m_checkMailBoxAni = false;
    PlayMailBoxFrames(game.CheckNotiPopop() ? "TitleMailBoxOpen" : "TitleMailBoxEmptyOpen",
                      {this, [this] {
                           QNTimerController::Instance().PlayTimerAnimation(kOpenTime, {this, &UITitle::ShowNotiPopup});
                       }});
}

void UITitle::ShowNotiPopup() {
    if (auto* notice = PopupManager::Instance().Show<NotiPopup>()) {
        notice->SetCloseCallback({this, &UITitle::PlayMailBoxCloseAnimation});
        return;
    }
    PlayMailBoxCloseAnimation();
}

void UITitle::PlayMailBoxCloseAnimation() {
    GameManager::Instance().SetPrevGameVersion();
    PlayMailBoxFrames("TitleMailBoxClose", {this, [this] { m_checkOpenMailBox = false; }});
}

}  // namespace solvarra
