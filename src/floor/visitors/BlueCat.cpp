/*
 * Runs the visit of a blue cat that walks in from the street, waits to be tapped, gives gold and
 * walks off again. A visit ends through a tap, the expiry timer or StopAnimation, and all of them
 * lead to PlayDisappearBlueCatAnimation, which reports back to the caller when the walk is over.
 * `m_checkBtnClick` is true only while the cat stands waiting, and `m_gold` is fixed at the start
 * so that the label and the gift agree.
 */
#include "floor/visitors/BlueCat.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "platform/Platform.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kStreetEnd{530, -410};
constexpr Vec2 kSpot{0, -410};
constexpr float kWalkTime = 5;
constexpr float kVisitTime = 30;
constexpr float kFadeTime = 0.2F;
/// Lets the message finish bouncing in.
constexpr float kFreezeDelay = 0.3F;
constexpr int kGoldWithoutTakings = 10;

}  // namespace

void BlueCat::Awake() {
    m_btnImg->SetOnClick({this, &BlueCat::OnClickBtn});
    m_btnAlertBox->SetOnClick({this, &BlueCat::OnClickBtn});
}

// The action completes the sprite name: "Walk_Left" loads MyCharacter_Blue_Walk_Left.
void BlueCat::PlayFrames(std::string_view action) {
    m_imgAni->StopSpriteAnimation();
    m_imgAni->SetSpriteImageArr(
        GameManager::Instance().GetSpriteArr(Format("MyCharacter_Blue_{0}", action), "MyCharacter_Blue"));
    m_imgAni->PlaySpriteAnimation();
}

void BlueCat::PlayAppearAnimation(OnFinishedAnimationCallback callback) {
    m_onFinishedAnimationCallback = std::move(callback);
    m_moveAni->Init(kStreetEnd, kSpot, kWalkTime);
    m_moveAni->PlayAnimation({this, &BlueCat::OnArrived});
    PlayFrames("Walk_Left");
    m_alertBox->SetActive(false);
    m_checkBtnClick = false;

    const int bestDay = GameManager::Instance().reportData().onlySalesAndTip();
    // Takings of 250 give 250 gold; takings of 0 give 10.
    m_gold = bestDay > 0 ? bestDay : kGoldWithoutTakings;
    m_goldText->SetText(GameManager::ConvertIntToFormatNumber(m_gold));
    m_expiry.Cancel();
    // The timer starts with the walk in, so of the 30 seconds the cat stands waiting for about 25.
    m_expiry.After(kVisitTime, [this] { PlayDisappearBlueCatAnimation(); });
}

void BlueCat::OnArrived() {
    m_checkBtnClick = true;
    PlayFrames("StandBy_Front");
    m_alertBox->SetActive(true);
    m_alertBoxFadeAni->PlayAppearAnimation(kFadeTime);
    m_alertBoxScaleAni->PlayAnimation();
    m_alertBoxAni->PlaySpriteAnimation();
}

// Does not halt the cat but sends it away early. The timer is cancelled so that it cannot start a
// second departure.
void BlueCat::StopAnimation() {
    m_expiry.Cancel();
    PlayDisappearBlueCatAnimation();
}

void BlueCat::PlayDisappearBlueCatAnimation() {
    m_checkBtnClick = false;
    // The alert box is switched off only after the walk, which leaves its fade-out time to be
    // seen.
    const auto finish = [this] {
        m_alertBox->SetActive(false);
        m_onFinishedAnimationCallback.RunOnce();
    };
    m_moveAni->Init(kSpot, kStreetEnd, kWalkTime);
    m_moveAni->PlayAnimation({this, finish});
    PlayFrames("Walk_Right");
    m_alertBoxAni->StopSpriteAnimation();
    m_alertBoxFadeAni->PlayDisappearAnimation(kFadeTime);
}

void BlueCat::OnClickBtn() {
    SoundManager::Instance().PlayEffect_Button();
    // Reading and clearing the flag in one step lets a single tap through per visit. Refused taps
    // still make the sound.
    if (!std::exchange(m_checkBtnClick, false)) return;
    // From here on the tap decides when the cat leaves; the timer must not send it off while the
    // message is open.
    m_expiry.Cancel();
    if (GameManager::CheckNetwork(false)) {
        StartRoutine(GiveGold());
        return;
    }
    // Without a network the visit ends with no gold given.
    GameManager::ShowCallbackMessagePopup(eCallBackType::NetworkFail);
    PlayDisappearBlueCatAnimation();
}

Routine BlueCat::GiveGold() {
    co_await NextFrame();
    if (Platform::Instance().Kind() == PlatformKind::IPhone) {
        SoundManager::Instance().ResumeAutioListener_IOS();
        SoundManager::Instance().PlayBGM(eBGMType::RestaurantOpen);
    }
    const Weak<CommonPopup> message =
        CommonPopup::Tell(Format(Localize("GetCurrency"), GameManager::GetGoldAmount(m_gold)));
    GameManager& game = GameManager::Instance();
    // The gold is booked before the message closes, so it does not depend on how the player leaves
    // the message.
    game.AddGold(m_gold);
    game.reportData().AddBlueCat(game.dayCount(), 1);
    if (!message) {
        OnMessageClosed();
        co_return;
    }
    message->SetCloseCallback({this, &BlueCat::OnMessageClosed});

    // The message needs running time to shrink away, so the clock cannot wait for its close callback.
    float shownFor = 0;
    while (message && message->IsOpen()) {
        // With frames of 0.125 seconds the sum reaches 0.375 after three of them, and the fourth
        // pass freezes the clock.
        if (shownFor >= kFreezeDelay) Time::SetTimeScale(0);
        co_await NextFrame();
        shownFor += Time::DeltaTime();
    }
    // Reached when the message closes or is destroyed; without it the clock would stay frozen.
    Time::SetTimeScale(1);
}

// Runs when the message closes, or directly if none could be shown. The cat leaves at once, while
// the day resumes only when the coin effect closes.
void BlueCat::OnMessageClosed() {
    if (auto* coins = PopupManager::Instance().Show<RewardEffectPopup>()) {
        coins->SetCloseCallback({this, [] { Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_ResumeDayTime); }});
        coins->Init(eRewardType::Gold, m_gold);
    }
    PlayDisappearBlueCatAnimation();
}

}  // namespace solvarra
