/*
 * Runs the bubble over a customer's head by turning each kind of message into a small description
 * that Show applies to the box and its icon. Kinds that end by themselves go through ShowFor,
 * which adds a timer, and kinds that want a tap follow Show with AcceptTaps. Each fade-out passes
 * through the argument-free PlayDisappearAnimation, and its end runs the stored finish callback.
 * Showing a new kind during a fade-out cancels that fade-out together with its report.
 */
#include "floor/customer/CustomerAlertBox.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "floor/customer/CustomerRoutes.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
// Counted from the moment of showing to the start of the fade-out. An alert therefore holds its 3
// seconds, fade-in included, and is gone after about 3.2.
constexpr float kAlertSeconds = 3;
constexpr float kFullSeconds = 2;
constexpr float kWatchingSeconds = 2;
constexpr float kTipSeconds = 1;

}  // namespace

// A kind names just the fields that differ from these defaults. The names are views, so a Kind
// must not outlive the strings it was made from.
struct CustomerAlertBox::Kind {
    /// Empty for the stand-by icon.
    std::string_view icon;
    std::string_view group = "Icon";
    Vec2 boxSize{80, 80};
    Vec2 iconSize{80, 80};
    Vec2 iconPosition{0, 5};
    bool fadesIn = true;
    bool bounces = false;

    static constexpr Kind Heart() {
        return {.icon = "IconHeart01", .iconSize = {60, 48}, .iconPosition = {2.5F, 5}, .bounces = true};
    }
};

void CustomerAlertBox::Awake() {
    // Bound once: OnClickBtn looks up the current callback at the time of the tap, so a change of
    // kind needs no new binding.
    m_btn->SetOnClick({this, &CustomerAlertBox::OnClickBtn});
}

void CustomerAlertBox::Init() {
    // A timer left from earlier use would otherwise fade out the next thing shown.
    m_fadeOutTimers.Cancel();
    EnableBtnClick();
    m_canvasGroupAni->StopAnimation();
    m_canvasGroupAni->Init(1);
    DisableAll();
}

void CustomerAlertBox::DisableAll() {
    m_onClickBtnCallback = nullptr;
    m_box->SetActive(false);
    m_image->SetActive(false);
    m_iconStandBy->SetActive(false);
    // The stand-by icon has a bounce of its own, which may have left it at another scale.
    m_iconStandBy->GetNode().SetScale(1);
}

void CustomerAlertBox::Show(const Kind& kind, int seatSeq) {
    GetNode().SetLocalPosition(CustomerRoutes::GetOverHeadPosition(seatSeq));
    // Stopped for each kind, so that one without a bounce does not inherit the last one's.
    m_scaleAni->StopAnimation();
    if (kind.bounces) m_scaleAni->PlayAnimation();

    // A fade-out that was cut short must not hide what is shown now.
    m_canvasGroupAni->SetOnFinishedAnimationCallback(nullptr);
    m_canvasGroupAni->StopAnimation();
    m_canvasGroupAni->Init(1);
    if (kind.fadesIn) m_canvasGroupAni->PlayAppearAnimation(kFadeTime);

    m_box->SetActive(true);
    m_box->SetSize(kind.boxSize);
    m_iconStandBy->SetActive(kind.icon.empty());
    m_image->SetActive(!kind.icon.empty());
    if (kind.icon.empty()) return;
    // Heart is shown with a running sprite animation, which has to end before another icon takes
    // over the image.
    m_imgAni->StopSpriteAnimation();
    m_image->SetSprite(GameManager::Instance().GetSprite(kind.icon, kind.group));
    m_image->GetNode().SetSize(kind.iconSize);
    m_image->GetNode().SetLocalPosition(kind.iconPosition);
}

void CustomerAlertBox::ShowFor(const Kind& kind, float seconds) {
    // Timed kinds do not react to taps, so the callback of the kind before them is dropped.
    m_onClickBtnCallback = nullptr;
    Show(kind);
    // The overload without arguments keeps the finish callback that the caller stored just before.
    m_fadeOutTimers.After(seconds, [this] { PlayDisappearAnimation(); });
}

void CustomerAlertBox::AcceptTaps(OnClickBtnCallback callback) {
    // Comes after Show and also lifts an earlier DisableBtnClick, so a new request can be tapped
    // at once.
    m_onClickBtnCallback = std::move(callback);
    EnableBtnClick();
}

void CustomerAlertBox::PlayAlertBoxAnimation_Alert(OnFinishedDisappearAnimationCallback callback) {
    m_onFinishedDisappearAnimationCallback = std::move(callback);
    ShowFor({.icon = "IconAlertMark"}, kAlertSeconds);
}

void CustomerAlertBox::PlayAlertBoxAnimation_Full(OnFinishedDisappearAnimationCallback callback) {
    m_onFinishedDisappearAnimationCallback = std::move(callback);
    ShowFor({.icon = "IconCloseSmall"}, kFullSeconds);
}

void CustomerAlertBox::PlayAlertBoxAnimation_Tips(OnFinishedDisappearAnimationCallback callback) {
    m_onFinishedDisappearAnimationCallback = std::move(callback);
    ShowFor(Kind::Heart(), kTipSeconds);
}

// Takes no finish callback and leaves the stored one as it is. Its icon is an ordinary sprite in
// m_image, not the separate m_iconStandBy.
void CustomerAlertBox::PlayAlertBoxAnimation_Watching() {
    ShowFor({.icon = "IconStandBy01"}, kWatchingSeconds);
}

void CustomerAlertBox::PlayAlertBoxAnimation_WaitingFood(int seatSeq, eFoodCategoryType category, int index,
                                                         OnClickBtnCallback callback) {
    // Kept in named locals because Kind holds views of them until Show returns.
    const std::string item = GameManager::GetFoodItemSpriteName(category, index);
    const std::string group = GameManager::GetFoodItemGroupSpriteName(category);
    Show({.icon = item, .group = group, .boxSize = {100, 110}, .fadesIn = false}, seatSeq);
    AcceptTaps(std::move(callback));
}

void CustomerAlertBox::PlayAlertBoxAnimation_WaitingGoToPayment(int seatSeq, OnClickBtnCallback callback) {
    Show({.icon = "IconStandBy01", .bounces = true}, seatSeq);
    AcceptTaps(std::move(callback));
}

void CustomerAlertBox::PlayAlertBoxAnimation_Payment(OnClickBtnCallback callback) {
    Show({.icon = "IconGold", .boxSize = {80, 90}, .iconSize = {50, 60}, .iconPosition = {0, 7.5F}, .bounces = true});
    AcceptTaps(std::move(callback));
}

void CustomerAlertBox::ChangeCustomerAlertBox_StandByNextStep(int seatSeq) {
    Show({.icon = "", .boxSize = {70, 80}, .fadesIn = false}, seatSeq);
    // The box itself stays still for this kind; just the icon inside it moves.
    m_iconStandByScaleAni->PlayAnimation();
}

void CustomerAlertBox::PlayAlertBoxAnimation_WalkAway() {
    Show({.icon = "IconSad", .iconSize = {50, 60}, .iconPosition = {0, 7.5F}, .bounces = true});
}

void CustomerAlertBox::PlayAlertBoxAnimation_Heart() {
    m_onClickBtnCallback = nullptr;
    Show(Kind::Heart());
    m_imgAni->PlaySpriteAnimation();
}

void CustomerAlertBox::PlayDisappearAnimation(OnFinishedDisappearAnimationCallback callback) {
    m_onFinishedDisappearAnimationCallback = std::move(callback);
    PlayDisappearAnimation();
}

void CustomerAlertBox::PlayDisappearAnimation() {
    // Taps stop counting as soon as the fade-out begins, not when it ends.
    m_onClickBtnCallback = nullptr;
    m_scaleAni->StopAnimation();
    m_imgAni->StopSpriteAnimation();
    m_canvasGroupAni->PlayDisappearAnimation(kFadeTime);
    m_canvasGroupAni->SetOnFinishedAnimationCallback({this, &CustomerAlertBox::OnFinishedDisappearAnimation});
}

void CustomerAlertBox::OnFinishedDisappearAnimation() {
    m_onClickBtnCallback = nullptr;
    m_onFinishedDisappearAnimationCallback.RunOnce();
}

void CustomerAlertBox::OnClickBtn() {
    // The sound is played even while taps are disabled.
    SoundManager::Instance().PlayEffect(eSoundEffectType::CustomerClick);
    if (m_checkClickEnable) m_onClickBtnCallback();
}

}  // namespace solvarra
