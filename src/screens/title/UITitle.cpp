/*
 * Leads the title from the logo to the cat's departure, as a chain in which animation callbacks
 * and timers start the next step. `Awake` locks the buttons, `Init` starts the logo, and
 * `OnFinishedTitleAnimation` brings the buttons in and opens the tutorial if it is unfinished.
 * Pressing start ends the idle effects and runs through waking, the alert bubble, the door and the
 * walk, until a message asks for the title to be closed. `m_checkClickBtn` and
 * `m_checkSoundEffect` are shared with the chest and the mailbox.
 */
#include "screens/title/UITitle.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTrigger.h"
#include "framework/anim/QNTweenAnimation.h"
#include "platform/Random.h"
#include "popups/settings/OptionPopup.h"
#include "screens/title/UITitleCustomerController.h"
#include "screens/title/UITitleIconSleep.h"
#include "screens/title/UITitleLogo.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFrameTime = 0.1F;
constexpr float kChestSparklePause = 2;

/// Counts this frame on a clock that starts again each time it reaches `period`.
bool Strikes(float& time, float period) {
    time += Time::DeltaTime();
    if (time < period) return false;
    // Restarting from 0 drops the overshoot, so one long frame gives a single strike and not
    // several in a row.
    time = 0;
    return true;
}

// Korean has a logo of its own, and any other language gets the English one. The shared base type
// lets `Init` treat both alike.
UITitleLogo& MakeLogo(Node& parent) {
    if (LocalizeManager::Instance().currLanguage() == eLanguageType::Korean) {
        return Instantiate<UITitleKorean>(parent, "UITitleKorean");
    }
    return Instantiate<UITitleEnglish>(parent, "UITitleEnglish");
}

}  // namespace

void UITitle::Awake() {
    m_btnStart->SetOnClick({this, &UITitle::OnClickBtnStart});
    m_btnOption->SetOnClick({this, &UITitle::OnClickBtnOption});
    m_btnBox->SetOnClick({this, &UITitle::OnClickBtnBox});
    m_btnMailBox->SetOnClick({this, &UITitle::OnClickBtnMailBox});
    m_doorOutTrigger->SetOnTriggerCallback({this, &UITitle::OnTriggerDoorInEnter});
    // `QN_OnUpdate` may run from here on, but both of its clocks wait for flags that start out
    // false.
    JoinTickList();

    // The title already shows through the studio's logo as that fades, before `Init`.
    EnableButtons(false);
    // Start and option begin unseen and are faded in after the logo. The chest and the mailbox are
    // not faded, just locked.
    m_btnStartCanvasGroupAni->Init(0);
    m_btnOptionCanvasGroupAni->Init(0);
    m_alertBoxTweenAni->SetActive(false);
    InitIconSleepArr();
    HideBoxLights();
}

// Also covers a title that is disabled before start was pressed: the clocks, the ticking and the
// passers-by stop here as well.
void UITitle::OnDisable() {
    m_checkSleepTime = false;
    m_checkMailBoxAni = false;
    m_checkSoundEffect = false;
    m_customerController->StopCustomerTimer();
    EnableButtons(false);
}

void UITitle::Init(OnFinishedAppearCallback callback) {
    GameManager& game = GameManager::Instance();
    // Stored before the logo starts, because the end of the logo runs it. Each call of `Init`
    // makes another logo, so a second call would put two on the screen.
    m_onFinishedAppearCallback = std::move(callback);
    MakeLogo(GetNode()).Init({this, &UITitle::OnFinishedTitleAnimation});

    // Until the tutorial is finished, the street stays empty and its timer is not started.
    m_customerController->SetActive(game.IsTutorialFinished());
    if (game.IsTutorialFinished()) {
        m_customerController->Init();
        m_customerController->StartCustomerTimer();
    }

    m_characterAni->SetSpriteImageArr(game.GetMyCharacterSpriteArr(eDirectionType::Front, eCharacterMoveType::Sleep));
    m_characterAni->PlaySpriteAnimation();
    m_characterMoveAni->SetTimeOverPauseTime_Long();
    m_btnBoxSparkleAni->Init(kChestSparklePause, 0);
    m_checkSleepTime = true;
}

void UITitle::OnFinishedTitleAnimation() {
    const GameManager& game = GameManager::Instance();
    // Opens the way for the chest and the mailbox too, whose handlers check the same flag.
    m_checkClickBtn = true;
    m_checkSoundEffect = true;

    m_btnStartAni->PlayAnimation();
    // The tick follows the pauses of the button's pulse. The call further down gives the first
    // tick at once, without waiting for a pause.
    m_btnStartAni->SetOnLoopPauseCallback({this, &UITitle::PlayEffect_TutorialClick});
    // The buttons accept taps once the start button has faded in, not while it is still appearing.
    m_btnStartCanvasGroupAni->SetOnFinishedAnimationCallback({this, [this] { EnableButtons(true); }});
    m_btnStartCanvasGroupAni->PlayAppearAnimation(kFadeTime);
    m_btnOptionCanvasGroupAni->PlayAppearAnimation(kFadeTime);
    m_btnBoxSparkleAni->PlaySparkleAnimation();
    PlayEffect_TutorialClick();

    if (game.CheckNotiPopop() && game.IsTutorialFinished()) {
        // The first rattle comes at once, and `QN_OnUpdate` repeats it with other frames every 5.5
        // seconds.
        PlayMailBoxFrames("TitleMailBoxNew");
        m_checkMailBoxAni = true;
    }
    // Has to run before the return below, or a finished tutorial would skip it.
    m_onFinishedAppearCallback.RunOnce();

    // A game saved after the first day takes the tutorial up in the restaurant.
    if (game.IsTutorialFinished()) return;
    auto* tutorial = PopupManager::Instance().Show<TutorialPopup>();
    if (tutorial && game.tutorialType() == eTutorialType::StartGame) tutorial->AppearTutorialAnimation();
}

void UITitle::EnableButtons(bool enabled) {
    for (Button* button : {m_btnStart, m_btnOption, m_btnBox, m_btnMailBox}) button->SetInteractable(enabled);
}

// The flag is read at the moment of the tick, so under a popup the pulse goes on and just falls
// silent.
void UITitle::PlayEffect_TutorialClick() const {
    if (m_checkSoundEffect) SoundManager::Instance().PlayEffect(eSoundEffectType::TutorialClick);
}

// The flag is tested first, so a clock whose flag is off stands still and keeps the time it has
// counted.
void UITitle::QN_OnUpdate() {
    if (m_checkSleepTime && Strikes(m_sleepTime, SLEEP_PAUE_TIME)) PlayIconSleepAnimation();
    if (m_checkMailBoxAni && Strikes(m_mailBoxAniTime, MAIL_BOX_ANI_PAUSE_TIME)) PlayMailBoxFrames("TitleMailBoxAlert");
}

void UITitle::InitIconSleepArr() {
    for (UITitleIconSleep* icon : m_iconsleepArr) icon->SetActive(false);
}

void UITitle::PlayIconSleepAnimation() {
    UITitleIconSleep& icon = *m_iconsleepArr[m_sleepIconSeq];
    icon.SetActive(true);
    // The two icons take turns: the first starts 5 to 30 units to the left, the second as far to
    // the right. An icon's turn comes round after 2 * 1.4 = 2.8 seconds, when its rise of 2
    // seconds is over.
    icon.PlaySleepAnimation({m_sleepIconSeq % 2 == 1 ? Random::Float(5, 30) : Random::Float(-30, -5), 0});
    m_sleepIconSeq = (m_sleepIconSeq + 1) % m_iconsleepArr.size();
}

void UITitle::OnClickBtnOption() {
    SoundManager::Instance().PlayEffect_Button();
    // Muted only if the popup opened, since its close callback is what brings the sound back.
    if (auto* options = PopupManager::Instance().Show<OptionPopup>()) {
        m_checkSoundEffect = false;
        options->SetCloseCallback({this, [this] { m_checkSoundEffect = true; }});
    }
}

// ---- Waking up and leaving

void UITitle::OnClickBtnStart() {
    constexpr float kWakeUpVolume = 0.5F;
    if (!m_checkClickBtn) return;
    SoundManager::Instance().PlayEffect_Button();
    // Blocks a second press, and taps on the chest and the mailbox, before the fade has even
    // begun.
    m_checkClickBtn = false;
    // Ends the snores and the mailbox's rattle together, since both are timed in `QN_OnUpdate`.
    LeaveTickList();
    m_customerController->StopCustomerTimer();

    PlayCharacterFrames(eDirectionType::Front, eCharacterMoveType::WakeUp, false);
    // The waking frames run once and hand over to the looping stand-by frames, which bridge the
    // time until the walk.
    m_characterAni->SetOnFinishedAnimationCallback(
        {this, [this] { PlayCharacterFrames(eDirectionType::Front, eCharacterMoveType::StandBy, true); }});
    InitIconSleepArr();
    m_alertBoxTweenAni->SetActive(true);
    m_alertBoxTweenAni->SetOnFinishedCallback({this, &UITitle::OnFinishedAppearAlertBoxAnimation});
    m_alertBoxTweenAni->PlayAnimation();
    SoundManager::Instance().PlayEffect(eSoundEffectType::WakeUp, kWakeUpVolume, 0);

    EnableButtons(false);
    m_btnStartAni->StopAnimation();
    m_btnStartCanvasGroupAni->PlayDisappearAnimation(kFadeTime);
    m_btnOptionCanvasGroupAni->PlayDisappearAnimation(kFadeTime);
    m_btnBoxSparkleAni->StopSparkleAnimation();
    HideBoxLights();

    GameManager& game = GameManager::Instance();
    // Pressing start completes this step of the tutorial, so its message goes. Any other step is
    // left as it is.
    if (game.tutorialType() == eTutorialType::StartGame) {
        game.SetTutorialType(eTutorialType::GoToSolvarra);
        TutorialPopup::Disappear();
    }
}

// Sets timing and looping anew for each sequence: `BuildHome` gave the sleeping frames 0.2 and a
// loop, while waking runs at 0.1 and must not loop.
void UITitle::PlayCharacterFrames(eDirectionType direction, eCharacterMoveType move, bool loop) {
    m_characterAni->StopSpriteAnimation();
    m_characterAni->Init(kFrameTime, 0, true, loop, kFrameTime);
    m_characterAni->SetSpriteImageArr(GameManager::Instance().GetMyCharacterSpriteArr(direction, move));
    m_characterAni->PlaySpriteAnimation();
}

void UITitle::OnFinishedAppearAlertBoxAnimation() {
    // The door opens while the bubble still stands. After `kOpenTime` the bubble fades and the cat
    // sets off.
    m_doorAni->PlaySpriteAnimation();
    QNTimerController::Instance().PlayTimerAnimation(kOpenTime, {this, &UITitle::PlayDisappearAlertBoxAnimation});
}

void UITitle::PlayDisappearAlertBoxAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::DoorOpen);
    m_alertBoxCanvasGroupAni->PlayDisappearAnimation(kFadeTime);
    PlayWakeUpAnimation();
}

void UITitle::PlayWakeUpAnimation() {
    // From the bed at (-80, -55) the cat goes 75 right to the door's x, 410 down across the
    // doorstep at (-5, -260), and 405 right along the street. Moving the bed, the door or the
    // doorstep means changing these points too.
    const std::vector<WayPointData> route = {
        {{-5, -55}, eDirectionType::Right}, {{-5, -465}, eDirectionType::Front}, {{400, -465}, eDirectionType::Right}};
    const auto face = [this](eDirectionType direction, eCustomerPosType, eSiblingType) {
        PlayCharacterFrames(direction, eCharacterMoveType::Walk, true);
    };
    SoundManager::Instance().StartEffect_Walk();
    PlayCharacterFrames(route.front().DirectionType(), eCharacterMoveType::Walk, true);
    m_characterMoveAni->PlayMoveAnimation(INIT_CHARACTER_SPEED, route, {this, face},
                                          {this, &UITitle::OnFinishedMyCharacterMoveAnimation});
    Send(eMessageReceiver::PetController, eMessageType::PetController_GoOutMyHome);
}

void UITitle::OnFinishedMyCharacterMoveAnimation() {
    m_characterCanvasGroupAni->PlayDisappearAnimation(kFadeTime);
    // The last 100 units, from x 400 to 500, are walked while the cat fades. The message to close
    // the title goes out meanwhile, so the title may be gone when this walk ends.
    m_characterMoveAni->PlayMoveAnimation(INIT_CHARACTER_SPEED, {WayPointData({500, -465}, eDirectionType::Right)},
                                          nullptr, {this, &UITitle::OnFinishedMyCharacterDisappearAnimation});
    Send(eMessageReceiver::PetController, eMessageType::PetController_DisappearFromMyHome);
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_CloseUITitle);
}

void UITitle::OnFinishedMyCharacterDisappearAnimation() {
    // Once the title has gone, the footsteps are those of the cat on its way into the restaurant.
    if (IsActiveSelf()) SoundManager::Instance().StopEffect_Walk();
    m_characterAni->StopSpriteAnimation();
}

void UITitle::OnTriggerDoorInEnter(bool isEnter, const std::string&, const std::string&) {
    // Stepping onto the doorstep starts the timer and stepping off is ignored, so one crossing
    // closes the door once.
    if (isEnter) QNTimerController::Instance().PlayTimerAnimation(kOpenTime, {this, &UITitle::PlayCloseDoorAnimation});
}

void UITitle::PlayCloseDoorAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::DoorClose);
    m_doorAni->PlaySpriteAnimation(true);
}

void UITitle::PlayDisappearAnimation(OnFinishedDisappearCallback callback) {
    constexpr float kSlideTime = 0.2F;
    // The mover sits on the root, so the whole title slides away to the left as one piece.
    m_UIMoveAni->Init(UI_FROM_POS, UI_TO_POS, kSlideTime);
    m_UIMoveAni->PlayAnimation(std::move(callback));
}

}  // namespace solvarra
