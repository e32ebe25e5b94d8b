/*
 * Plays the black cat's lines one after another. Each line is typed out, then an arrow appears and
 * a tap is accepted; the tap starts the next line or, when there is none, fades the popup out and
 * closes it. The message index and the tap flag carry this state between the callbacks, and Show
 * resets both.
 */
#include "popups/blackcat/LackOfFoodMaterialPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Utf16.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kFirstLine = 2;
constexpr float kFadeTime = 0.2F;
constexpr float kSecondsPerLetter = 0.04F;
constexpr float kShortestTyping = 0.5F;

}  // namespace

std::string LackOfFoodMaterialPopup::LineKey(int number) {
    return Format("UISolvarra_BlackCat_LackOfFoodMaterial_{0:00}", number);
}

void LackOfFoodMaterialPopup::Awake() {
    m_btnMessage->SetOnClick({this, &LackOfFoodMaterialPopup::OnClickBtnMessage});
}

void LackOfFoodMaterialPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_messageIndex = kFirstLine;
    m_checkBtn = false;
    m_messageGroupCanvasAni->PlayAppearAnimation(kFadeTime);
    HideArrow();
    m_characterAni->PlaySpriteAnimation();
    PlayMessageAnimation();
}

void LackOfFoodMaterialPopup::Close() {
    HideArrow();
    m_characterAni->StopSpriteAnimation();
    PopupBase::Close();
}

void LackOfFoodMaterialPopup::PlayMessageAnimation() {
    SoundManager::Instance().StartEffect_Talk();
    // Moves the index on at once, so that while a line is being typed it already names the one
    // after.
    const std::string line = Localize(LineKey(m_messageIndex++));
    // A line of 50 UTF-16 units takes 2 seconds; one of 10 would take 0.4 and is held to 0.5.
    const float seconds = std::max(kSecondsPerLetter * static_cast<float>(Utf16Length(line)), kShortestTyping);
    m_desc->SetText({});
    m_descTweenAni->PlayTextAnimation(GameManager::ConvertTextToColor(line), seconds);
    m_descTweenAni->SetOnFinishedCallback({this, &LackOfFoodMaterialPopup::OnFinishedMessageAnimation});
}

void LackOfFoodMaterialPopup::OnFinishedMessageAnimation() {
    SoundManager::Instance().StopEffect_Talk();
    m_checkBtn = true;
    m_iconArrowTweenAni->SetActive(true);
    m_iconArrowTweenAni->PlayAnimation();
}

void LackOfFoodMaterialPopup::OnClickBtnMessage() {
    // Tests and clears the flag in one step. Taps during typing or the final fade do nothing, and
    // one finished line allows one step.
    if (!std::exchange(m_checkBtn, false)) return;
    HideArrow();
    // The number of lines is not stored: the dialogue ends at the first number without a text.
    if (LocalizeManager::Instance().CheckExist(LineKey(m_messageIndex))) {
        PlayMessageAnimation();
        return;
    }
    m_messageGroupCanvasAni->PlayDisappearAnimation(kFadeTime);
    m_messageGroupCanvasAni->SetOnFinishedAnimationCallback({this, &LackOfFoodMaterialPopup::Close});
}

void LackOfFoodMaterialPopup::HideArrow() {
    // The arrow's tween loops without end, so hiding the node is preceded by stopping it.
    m_iconArrowTweenAni->StopAnimation();
    m_iconArrowTweenAni->SetActive(false);
}

}  // namespace solvarra
