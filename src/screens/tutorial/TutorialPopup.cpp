/*
 * Plays the current tutorial step: an optional delay, then the cat's typed lines if the step has a
 * message, then the sliding finger if it has one. The step is looked up through GameManager
 * whenever it is needed, so the type must be set before the overlay is told to appear. m_checkPlay
 * says whether a step is showing. Taps move the lines along, while the tick list runs the cat's
 * emotes on a clock of their own. Animation callbacks join the stages, so starting a new stage
 * also means replacing the callbacks left by the last one.
 */
#include "screens/tutorial/TutorialPopup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "screens/tutorial/TutorialSteps.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kSecondsPerLetter = 0.04F;
constexpr float kShortestTyping = 0.5F;
constexpr float kFingerSlideSeconds = 0.8F;
constexpr float kAppearSoundDelay = 0.7F;
constexpr float kFirstEmoteDelay = 2;
constexpr float kFirstLovingEmoteDelay = 1;

const TutorialStep& CurrentStep() {
    return GetTutorialStep(GameManager::Instance().tutorialType());
}

/// The hand is drawn pointing up.
float RotationOf(FingerDirection direction) {
    // Up and Right have their own angles, and any other direction gets half a turn. An upward hand
    // turned by -90 points right.
    return direction == FingerDirection::Up ? 0.0F : direction == FingerDirection::Right ? -90.0F : 180.0F;
}

}  // namespace

void TutorialPopup::Appear() {
    if (auto* overlay = PopupManager::Instance().Find<TutorialPopup>()) overlay->AppearTutorialAnimation();
}

void TutorialPopup::Disappear() {
    if (auto* overlay = PopupManager::Instance().Find<TutorialPopup>()) overlay->DisappearTutorialAnimation();
}

void TutorialPopup::AppearOnTop() {
    PopupManager& popups = PopupManager::Instance();
    if (auto* overlay = popups.Find<TutorialPopup>()) popups.BringToFront(*overlay);
    Appear();
}

void TutorialPopup::ShiftFinger(Vec2 offset) {
    if (auto* overlay = PopupManager::Instance().Find<TutorialPopup>())
        overlay->m_fingerShift->SetLocalPosition(offset);
}

void TutorialPopup::Awake() {
    m_btnMessage->SetOnClick({this, &TutorialPopup::OnClickBtnMessage});
}

void TutorialPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    // The guide is no window: Escape closes what lies beneath it, or asks to leave, as on any later day.
    m_checkBackKeyPassesOver = true;
    JoinTickList();
}

void TutorialPopup::Close() {
    DisappearTutorialAnimation();
    HideMessage();
    LeaveTickList();
    PopupBase::Close();
}

void TutorialPopup::AppearTutorialAnimation() {
    m_checkPlay = true;
    m_pending.Cancel();
    // A fade-out still under way has HideMessage or Close as its callback. Left in place, it could
    // take away the step that starts here.
    m_iconGroupCanvasAni->SetOnFinishedAnimationCallback(nullptr);
    m_iconGroupCanvasAni->PlayAppearAnimation(kFadeSeconds);
    m_iconFingerTweenAni->SetActive(false);
    m_fingerShift->SetLocalPosition({});
    HideMessage();

    if (const float delay = CurrentStep().delay; delay > 0) {
        m_pending.After(delay, [this] { StartStep(); });
    } else {
        StartStep();
    }
}

void TutorialPopup::DisappearTutorialAnimation() {
    // A repeated call stops here and leaves the fade and its callback alone. FinishTutorial relies
    // on this: the Close it sets as callback calls this method again.
    if (!std::exchange(m_checkPlay, false)) return;
    m_pending.Cancel();
    m_iconFingerTweenAni->SetActive(false);
    StopTalking();
    m_characterAni->StopSpriteAnimation();
    // A box that is merely faded out would still take the taps meant for the game.
    m_iconGroupCanvasAni->PlayDisappearAnimation(kFadeSeconds);
    m_iconGroupCanvasAni->SetOnFinishedAnimationCallback({this, &TutorialPopup::HideMessage});
}

void TutorialPopup::StartStep() {
    if (CurrentStep().message) {
        PlayAppearMessageAnimation();
    } else {
        PlayFingerAnimation();
    }
}

void TutorialPopup::PlayAppearMessageAnimation() {
    const TutorialMessage& message = *CurrentStep().message;
    m_messageGroup->SetActive(true);
    m_messageGroup->SetLocalPosition({0, message.y});
    // OnFinishedLines leaves PlayFingerAnimation as this group's callback, and that would hide the
    // box as soon as the new message had faded in.
    m_messageGroupCanvasAni->SetOnFinishedAnimationCallback(nullptr);
    m_messageGroupCanvasAni->PlayAppearAnimation(kFadeSeconds);
    m_messageIndex = 1;

    m_characterMessageDataList = MakeEmoteScript(message.mood);
    m_characterMessageDataSeq = 0;
    m_checkTime = true;
    m_time = 0;
    // This is only the wait before the first scripted emote; after that, each emote's durationTime
    // sets the wait for the next.
    m_pauseTime = message.mood == TutorialMood::Loving ? kFirstLovingEmoteDelay : kFirstEmoteDelay;

    if (message.mood == TutorialMood::JustWoken) {
        SoundManager::Instance().PlayEffect(eSoundEffectType::CharacterAppear, kAppearSoundDelay);
        // The fields left out keep their defaults, so this emote does not loop. It has to come to
        // an end, since its end is what starts the typing.
        PlayEmote({eCharacterMessageType::Appear, 0.1F});
        m_characterAni->SetOnFinishedAnimationCallback({this, &TutorialPopup::PlayMessageAnimation});
    } else {
        PlayEmote(kTalkingEmote);
        PlayMessageAnimation();
    }
}

std::string TutorialPopup::NextLineKey() const {
    return Format("Tutorial_CharacterMessage_{0}_{1:00}", GameManager::Instance().tutorialType(), m_messageIndex);
}

void TutorialPopup::PlayMessageAnimation() {
    const std::string line = Localize(NextLineKey());
    ++m_messageIndex;
    m_isTyping = true;
    SoundManager::Instance().StartEffect_Talk();

    const auto letters = static_cast<float>(ParseText(line, false).size());
    m_descTweenAni->SetActive(true);
    // The typing time grows with the letters but has a floor: 50 letters take 2 seconds, while 10
    // would take 0.4 and are stretched to 0.5.
    m_descTweenAni->PlayTextAnimation(GameManager::ConvertTextToColor(line),
                                      std::max(letters * kSecondsPerLetter, kShortestTyping));
    m_descTweenAni->SetOnFinishedCallback({this, &TutorialPopup::OnFinishedMessageAnimation});
}

void TutorialPopup::OnFinishedMessageAnimation() {
    StopTalking();
    m_checkBtn = true;
    m_iconArrowTweenAni->SetActive(true);
    m_iconArrowTweenAni->GetNode().SetAnchoredPosition({});
    m_iconArrowTweenAni->PlayAnimation();
}

void TutorialPopup::StopTalking() {
    // Other popups talk too, and their sound is not ours to stop.
    if (std::exchange(m_isTyping, false)) SoundManager::Instance().StopEffect_Talk();
    m_descTweenAni->StopAnimation();
    m_checkBtn = false;
    m_iconArrowTweenAni->SetActive(false);
}

void TutorialPopup::HideMessage() {
    StopTalking();
    m_checkTime = false;
    m_descTweenAni->SetActive(false);
    m_messageGroup->SetActive(false);
}

void TutorialPopup::OnClickBtnMessage() {
    // Taps count only once a line is fully typed. StopTalking clears the flag again, so a second
    // quick tap neither skips a line nor finishes the message twice.
    if (!m_checkBtn) return;
    StopTalking();
    if (LocalizeManager::Instance().CheckExist(NextLineKey())) {
        PlayMessageAnimation();
    } else {
        OnFinishedLines();
    }
}

void TutorialPopup::OnFinishedLines() {
    m_checkTime = false;
    m_messageGroupCanvasAni->PlayDisappearAnimation(kFadeSeconds);
    // The finger waits until the box has faded out. PlayFingerAnimation also runs for a step
    // without a finger, because it is what switches the box off.
    m_messageGroupCanvasAni->SetOnFinishedAnimationCallback({this, &TutorialPopup::PlayFingerAnimation});

    const TutorialStep& step = CurrentStep();
    if (step.message && step.message->reveals != eMessageType::None) {
        Send(eMessageReceiver::UIMenu, step.message->reveals);
    } else if (step.type == eTutorialType::FirstProcessComplete) {
        GameManager::Instance().SetTutorialType(eTutorialType::ContinueBusiness);
        // This clears m_checkPlay, so when the message's fade calls PlayFingerAnimation, it hides
        // the box but shows no finger for the type just set.
        DisappearTutorialAnimation();
        Send(eMessageReceiver::UIMyRestaurant, eMessageType::Tutorial_CheckContinueBusiness);
    } else if (step.type == eTutorialType::TutorialEnd) {
        FinishTutorial();
    }
}

void TutorialPopup::FinishTutorial() {
    GameManager& game = GameManager::Instance();
    // Set before the messages and the save below, so that they find the finished state.
    game.SetTutorialType(eTutorialType::AllFinish);
    game.ResetCheckTime_AfterTutorial();
    // Its work is done, and an overlay left open would count as a popup for ever: Escape would close nothing.
    if (m_checkPlay) {
        DisappearTutorialAnimation();
        // This must follow DisappearTutorialAnimation, which sets HideMessage as the callback;
        // Close replaces it and hides the message itself.
        m_iconGroupCanvasAni->SetOnFinishedAnimationCallback({this, &TutorialPopup::Close});
    } else {
        Close();
    }
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshButtons);
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGoldIcon);
    Send(eMessageReceiver::GameMain, eMessageType::Tutorial_RefreshUISolvarra);
    game.SaveData_ToLocal();
}

void TutorialPopup::QN_OnUpdate() {
    if (!m_checkTime) return;
    m_time += Time::DeltaTime();
    if (m_time < m_pauseTime) return;

    const CharacterMessageData& emote = m_characterMessageDataList[m_characterMessageDataSeq];
    // The script starts over after its last emote and repeats until m_checkTime is cleared. It
    // needs at least one emote, as its length is the divisor.
    m_characterMessageDataSeq = (m_characterMessageDataSeq + 1) % m_characterMessageDataList.size();
    m_time = 0;
    m_pauseTime = emote.durationTime;
    PlayEmote(emote);
}

void TutorialPopup::PlayEmote(const CharacterMessageData& emote) {
    m_characterAni->StopSpriteAnimation();
    m_characterAni->SetSpriteImageArr(GameManager::Instance().GetMyCharacterMessageSpriteArr(emote.messageType));
    m_characterAni->Init(emote.framePerSecond, 0, true, emote.isLoop, emote.loopPauseTime);
    m_characterAni->PlaySpriteAnimation();
}

void TutorialPopup::PlayFingerAnimation() {
    // Comes before the check so that the box goes away even when no finger follows.
    HideMessage();
    const std::optional<TutorialFinger>& finger = CurrentStep().finger;
    if (!m_checkPlay || !finger) return;
    m_iconFinger->SetRotation(RotationOf(finger->direction));
    m_iconFingerTweenAni->SetActive(true);
    m_iconFingerTweenAni->PlayMoveAnimation(finger->fromPos, finger->toPos, kFingerSlideSeconds, 0, true);
}

}  // namespace solvarra
