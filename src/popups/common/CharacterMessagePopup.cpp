/*
 * Lets the player's character say one line. Call Show, then Init, then one of three ways to play
 * it: sliding across the screen, appearing for a fixed time, or staying until a tap. Show must
 * come first because it turns the background image on, which the sliding way turns off again. Init
 * must come before playing, as it stores the text that is typed out. Each way ends in Close.
 */
#include "popups/common/CharacterMessagePopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kOutPos{-1760, 0};
constexpr Vec2 kInPos{0, 0};
constexpr float kSlideSeconds = 0.5F;
constexpr float kRestSeconds = 3;
/// Korean lines are short.
constexpr float kKoreanRestSeconds = 2;
constexpr float kFadeSeconds = 0.2F;
constexpr float kTypingSeconds = 1;
constexpr float kTimedSeconds = 2;
constexpr float kTapLockSeconds = 1;

}  // namespace

void CharacterMessagePopup::Awake() {
    // Set once here, but it works only after EnableBtnClick, since Show locks the button each
    // time.
    m_btnBackgroundBlock->SetOnClick({this, &CharacterMessagePopup::PlayDisappearAnimation});
}

void CharacterMessagePopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
    m_btnBackgroundImg->SetEnabled(true);
    m_btnBackgroundBlock->SetInteractable(false);
    m_closeText->SetActive(false);
}

void CharacterMessagePopup::Init(std::string_view desc, eCharacterMessageType type) {
    m_desc = desc;
    m_text->SetText(m_desc);
    // The pictures depend on the message type, so they are set before the animation starts.
    m_characterEmoteAni->SetSpriteImageArr(GameManager::Instance().GetMyCharacterMessageSpriteArr(type));
    m_characterEmoteAni->PlaySpriteAnimation();
    m_canvasGroupAni->Init(1);
    // An earlier passing message ended off to the right, and the two fading ways do not move the
    // group themselves.
    m_groupRT->SetLocalPosition(kInPos);
}

void CharacterMessagePopup::PlayPassingAnimation() {
    // A passing message leaves the background image off while it crosses.
    m_btnBackgroundImg->SetEnabled(false);
    Slide(kOutPos, kInPos, {this, &CharacterMessagePopup::OnFinishedPassingAppearAnimation});
}

void CharacterMessagePopup::OnFinishedPassingAppearAnimation() {
    const bool isKorean = LocalizeManager::Instance().currLanguage() == eLanguageType::Korean;
    // With half a second for each slide, the whole passage takes about 4 seconds, or 3 in Korean.
    After(isKorean ? kKoreanRestSeconds : kRestSeconds, {this, &CharacterMessagePopup::PlayPassingAwayAnimation});
}

void CharacterMessagePopup::PlayPassingAwayAnimation() {
    // Leaves on the side opposite to where it came in: from 0 to 1760, after entering from -1760.
    Slide(kInPos, -kOutPos, {this, &CharacterMessagePopup::Close});
}

void CharacterMessagePopup::Slide(Vec2 from, Vec2 to, Action onArrived) {
    m_moveAni->Init(from, to, kSlideSeconds);
    m_moveAni->PlayAnimation(std::move(onArrived));
}

void CharacterMessagePopup::PlayAppearAnimation() {
    StartTalking();
    // The typing takes the first second, which leaves one more to read the whole line before the
    // fade.
    After(kTimedSeconds, {this, &CharacterMessagePopup::PlayDisappearAnimation});
}

void CharacterMessagePopup::PlayAppearAnimation_NOTDisappear() {
    StartTalking();
    // The lock lasts as long as the typing, so a tap cannot cut the line short.
    After(kTapLockSeconds, {this, &CharacterMessagePopup::EnableBtnClick});
}

void CharacterMessagePopup::StartTalking() {
    SoundManager::Instance().StartEffect_Talk();
    // An earlier disappearance set Close as the callback; left there, it could close the popup
    // when this fade-in finishes.
    m_canvasGroupAni->SetOnFinishedAnimationCallback(nullptr);
    m_canvasGroupAni->PlayAppearAnimation(kFadeSeconds);
    m_textAni->PlayTextAnimation(m_desc, kTypingSeconds);
}

void CharacterMessagePopup::EnableBtnClick() {
    m_btnBackgroundBlock->SetInteractable(true);
    m_closeText->SetActive(true);
}

void CharacterMessagePopup::PlayDisappearAnimation() {
    SoundManager::Instance().StopEffect_Talk();
    // A second tap would start the fade over.
    m_btnBackgroundBlock->SetInteractable(false);
    m_canvasGroupAni->PlayDisappearAnimation(kFadeSeconds);
    // Close waits for the fade, so the popup is not removed while still visible.
    m_canvasGroupAni->SetOnFinishedAnimationCallback({this, &CharacterMessagePopup::Close});
}

void CharacterMessagePopup::Close() {
    SoundManager::Instance().PlayEffect_Button();
    // PlayDisappearAnimation has stopped the talking already; repeating it here covers a close
    // that did not go through the fade.
    SoundManager::Instance().StopEffect_Talk();
    m_characterEmoteAni->StopSpriteAnimation();
    PopupBase::Close();
}

}  // namespace solvarra
