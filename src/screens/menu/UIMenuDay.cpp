/*
 * Names the kind of day in a box in the top bar, and stages the change to a new day. Init puts
 * today up at once; ResetRestart darkens the screen, then runs ChangeDay, which flies the box out,
 * trades the names, flies it back and calls the caller. Both start with ResetBox, which reads the
 * calendar, so the game's day must already have moved on by then. Yesterday's name is simply what
 * the label still shows.
 */
#include "screens/menu/UIMenuDay.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSizeAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNTextSizeAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"
#include "screens/menu/MenuRules.h"
#include "screens/news/TodayNewsPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
constexpr float kFlightTime = 0.5F;
constexpr float kSparklePause = 1;
/// The new day's name lands from this much larger, or from as large as the box can hold it within its rim.
constexpr float kNextTextPop = 1.5F;
constexpr float kNextTextPopTime = 0.15F;

}  // namespace

void UIMenuDay::Awake() {
    m_btnClick->SetOnClick({this, &UIMenuDay::OnClickBtn});
}

std::string UIMenuDay::GetDayText() {
    return DayTimeData::GetSpecialDayTypeName(GameManager::Instance().dayTimeData().GetSpecialDayType());
}

void UIMenuDay::Init() {
    // Goes first, because it sets m_isSpecialDay, which PlaySpecialDayEffects reads, and switches
    // the effects off.
    ResetBox();
    ShowBackdrop(false);
    ShowText(GetDayText());
    PlaySpecialDayEffects();
}

void UIMenuDay::ResetRestart(OnFinishedCallback callback) {
    m_onFinishedCallback = std::move(callback);
    ResetBox();
    // The blocker is up from here on, while the box waits for the backdrop to finish fading in.
    ShowBackdrop(true);
    m_backgroundBlackAni->SetOnFinishedAnimationCallback({this, [this] { StartRoutine(ChangeDay()); }});
    m_backgroundBlackAni->PlayAppearAnimation(kFadeTime);
}

// The waits are counted from the end of that fade: the box flies for 0.5 s and rests until 1 s,
// the names change by 3 s, and the box is home well before the callback at 4 s.
Routine UIMenuDay::ChangeDay() {
    EnableButton(false);
    Fly(kInBar, kEnlarged);
    co_await Seconds(1);

    SoundManager::Instance().PlayEffect(eSoundEffectType::AddDay);
    ResizeText(kEnlarged, kInBar);
    m_textTweenAni->PlayAnimation();
    // The end of the old name's fade, not a timer, brings in the new one, so the two are not shown
    // over each other.
    m_textCanvasAni->SetOnFinishedAnimationCallback({this, &UIMenuDay::ShowNextText});
    m_textCanvasAni->PlayDisappearAnimation(kFadeTime, kFadeTime);
    co_await Seconds(2);

    m_backgroundBlackAni->PlayDisappearAnimation(kFadeTime);
    // Hands the new name over to the ordinary label, which was raised and faded out, and hides
    // m_nextText. It has to happen before the flight, because Fly resizes only the ordinary label.
    ShowText(GetDayText());
    Fly(kEnlarged, kInBar);
    PlaySpecialDayEffects();
    co_await Seconds(1);

    ShowBackdrop(false);
    EnableButton(true);
    // Comes last, so whatever the caller starts finds the blocker gone and the box tappable.
    m_onFinishedCallback.RunOnce();
}

/// Dresses the box for today and puts it in the bar. Its text stays.
void UIMenuDay::ResetBox() {
    const DayTimeData& calendar = GameManager::Instance().dayTimeData();
    m_isSpecialDay = calendar.CheckSpecialDay(calendar.day());
    m_rt->SetLocalPosition(kInBar.position);
    m_box->SetSprite(ui::Art(m_isSpecialDay ? "Common/UITopBox02_SpecialDay" : "Common/UITopBox02"));
    m_box->GetNode().SetSize(kInBar.boxSize);
    m_text->GetNode().SetSize(kInBar.textSize);
    // Ends the effects of an earlier special day. They return only if PlaySpecialDayEffects finds
    // that today is one too.
    m_whiteAni->SetActive(false);
    m_sparkleAni->SetActive(false);
    EnableButton(true);
}

void UIMenuDay::ShowText(const std::string& text) {
    m_text->SetText(text);
    m_text->GetNode().SetLocalPosition({});
    m_textCanvasAni->Init(1);
    m_nextText->SetActive(false);
}

void UIMenuDay::ShowNextText() {
    m_nextText->SetActive(true);
    m_nextText->SetText(GetDayText());
    // It lands within the box's dark rim, never over it.
    const float from = m_nextText->LargestScaleIn(m_box->Room(ui::kClearOfRim), kNextTextPop);
    m_nextTextScaleAni->Init(from, 1, kNextTextPopTime);
    m_nextTextScaleAni->PlayAnimation();
}

void UIMenuDay::ShowBackdrop(bool shown) {
    m_backgroundBlock->SetActive(shown);
    m_backgroundBlackAni->SetActive(shown);
}

void UIMenuDay::EnableButton(bool enabled) {
    m_btnClick->SetActive(enabled);
    m_btnClick->SetInteractable(enabled);
}

void UIMenuDay::PlaySpecialDayEffects() {
    if (!m_isSpecialDay) return;
    m_whiteAni->SetActive(true);
    m_whiteAni->PlayAnimation();
    m_sparkleAni->SetActive(true);
    m_sparkleAni->Init(kSparklePause, 0);
    m_sparkleAni->PlaySparkleAnimation();
}

// The move and both size changes share kFlightTime, so they arrive together.
void UIMenuDay::Fly(const Pose& from, const Pose& to) {
    m_moveAni->Init(from.position, to.position, kFlightTime);
    m_moveAni->PlayAnimation();
    m_boxAni->Init(from.boxSize, to.boxSize, kFlightTime);
    m_boxAni->PlayAnimation();
    ResizeText(from, to);
}

void UIMenuDay::ResizeText(const Pose& from, const Pose& to) {
    m_textAni->Init(from.textSize, from.fontSize, to.textSize, to.fontSize, kFlightTime);
    m_textAni->PlayAnimation();
}

void UIMenuDay::OnClickBtn() {
    SoundManager::Instance().PlayEffect_Button();
    if (!IsTopBarUsable()) return;
    // The button is locked only once there is a popup, since closing that popup is what unlocks it
    // again.
    if (auto* news = PopupManager::Instance().Show<TodayNewsPopup>()) {
        m_btnClick->SetInteractable(false);
        news->Init();
        news->SetCloseCallback({this, [this] { m_btnClick->SetInteractable(true); }});
    }
}

}  // namespace solvarra
