/*
 * Runs the end-of-day report from entry to exit. Init copies the day's figures and slides the
 * title and panel in. When the panel arrives, Init_Confirm fills the rows and starts the tally
 * routines, which end by showing the buttons. Confirm then locks the buttons and sets off a chain
 * of callbacks: stamp, stars, coins if there is gold, slide out, Close. All these steps work from
 * m_day and m_gold, so both must be set before the panel arrives.
 */
#include "progression/report/ReportPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/common/RewardEffectPopup.h"
#include "popups/social/ScreenShotPopup.h"
#include "progression/Flourish.h"
#include "progression/GradeBadge.h"
#include "progression/report/ReportRows.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

namespace solvarra {
namespace {

constexpr float kSlideSeconds = 0.5F;

// Goes through SaturatingAdd because a plain int sum that overflows is undefined behaviour.
// Applied twice it gives the x4 payout: 1,500 becomes 3,000, then 6,000.
int Twice(int amount) {
    return SaturatingAdd(amount, amount);
}

std::string Gain(int gold) {
    return Format("+ {0:n0}", gold);
}

// Gives the mover a new path before each play, so one mover serves both the way in and the way
// out. onArrived stays empty where no later step waits for the move.
void Slide(QNMoveAnimation& mover, Vec2 from, Vec2 to, float startPause = 0, Action onArrived = nullptr) {
    mover.Init(from, to, kSlideSeconds, startPause);
    mover.PlayAnimation(std::move(onArrived));
}

}  // namespace

void ReportPopup::Awake() {
    // The stickers are small, so their words may shrink further than others in every script.
    constexpr int kStickerMinFontSize = 20;
    // The labels are looked up by the child name "Label", so that name must match the one the
    // layout gives them.
    for (const QNScaleAnimation* sticker : {m_highScoreGroupAni, m_targetSuccessGroupAni}) {
        GameManager::Instance().LocalizeText(sticker->GetNode().Find("Label")->Get<Label>(), kStickerMinFontSize);
    }
    m_btnConfirm.button->SetOnClick({this, &ReportPopup::OnClickConfirm});
    m_btnShare.button->SetOnClick({this, &ReportPopup::OnClickShare});
}

void ReportPopup::Show() {
    PopupBase::Show();
    // Set after the base call, so this value holds whatever the base does with the flag.
    m_checkCloseBackBtn = false;
}

void ReportPopup::Close() {
    StopCelebrating();
    // The sparkles need a stop of their own, since StopCelebrating covers just the lights and the
    // confetti.
    m_sparkleAni->StopSparkleAnimation();
    PopupBase::Close();
}

void ReportPopup::Init(eRestaurantGradeType prevRestaurantGradeType, int totalSales, int prevHighTotalSales) {
    constexpr float kPanelPause = 0.3F;
    SoundManager::Instance().PlayEffect(eSoundEffectType::ReportPopup);
    StopCelebrating();
    Slide(*m_titleGroupMoveAni, kFromTitlePos, kToTitlePos);
    // Celebrate plays a scale animation on the title, so its size is put back before the title is
    // seen again.
    m_titleScaleAni->GetNode().SetScale(1);
    ShowGrade(prevRestaurantGradeType);
    // The panel sets off 0.3 s after the title and travels for 0.5 s, so Init_Confirm runs about
    // 0.8 s from now. Everything it reads is filled in below, before this method returns.
    Slide(*m_backgroundGroupMoveAni, kFromPos, kToPos, kPanelPause, {this, &ReportPopup::Init_Confirm});
    // ScrollUp adds to the present position, so each report has to begin from the same one. A full
    // tally moves the content from -530 by 80, 100 and 100, to -250.
    m_contentMoveAni->GetNode().SetLocalPosition(kContentStart);
    m_group->SetActive(false);
    m_completeGroup->SetActive(false);
    DisableButtons();

    const GameManager& game = GameManager::Instance();
    const ReportData& report = game.reportData();
    const int day = game.dayCount();
    // A copy of the day's figures: the rows are filled and tallied later from m_day, when dayCount
    // may already have moved on. The initializers must keep the order in which DayFigures declares
    // its fields.
    m_day = {.cooked = report.GetNumberOfFood(day),
             .soldFood = report.GetNumberOfFoodSold(day),
             .soldDrinks = report.GetNumberOfDrinkSold(day),
             .soldDesserts = report.GetNumberOfDessertSold(day),
             .sales = report.GetSales(day),
             .tips = report.GetTip(day),
             .result = report.GetResultSales(day)};
    // Four times the result, the amount shown on the last row and on the Confirm button. Later
    // steps also test it against zero to choose the cat's mood, the treasure, the Share button and
    // the coins.
    m_gold = Twice(Twice(m_day.result));
    m_prevRestaurantGradeType = prevRestaurantGradeType;
    m_checkLastRestaurantGrade = game.CheckIsLastRestaurantGradeXmlData(prevRestaurantGradeType);
    m_targetValue = game.GetNextAchievmentCount(prevRestaurantGradeType);
    m_totalSalesValue = totalSales;
    m_prevHighTotalSalesValue = prevHighTotalSales;
}

void ReportPopup::ShowGrade(eRestaurantGradeType grade) {
    m_title->SetText(GameManager::GetRestaurantGradeName(grade));
    m_titleBadge->SetSprite(ui::Art(GradeBadgeArt(grade)));
}

// ---- The panel has arrived

void ReportPopup::Init_Confirm() {
    PrepareCountRows();
    PrepareGoldRows();
    m_highScoreGroupAni->SetActive(false);
    m_targetSuccessGroupAni->SetActive(false);
    m_sparkleAni->SetActive(false);
    m_group->SetActive(true);

    m_btnConfirmLabel->SetText(Format("X4 {0}", Localize("ReportPopup_GetGold")));
    m_btnConfirmGold->SetText(Gain(m_gold));
    StartRoutine(PlayAppearAnimation());
}

void ReportPopup::PrepareCountRows() {
    // The names are bound by position, so they must follow the order of m_countRows, which is also
    // the order in which the tally reveals the rows.
    const auto [cooked, sold, discarded, drinks, desserts] = m_countRows;
    cooked->Prepare(Format("▶ {0}", Localize("ReportPopup_TodayFood")), m_day.cooked);
    sold->Prepare(Format("▶ {0}", Localize("ReportPopup_SaleFood")), m_day.soldFood);
    // Floored at zero: 12 cooked and 9 sold leaves 3 discarded, while 9 cooked and 12 sold shows 0
    // instead of -3.
    discarded->Prepare(Format("▶ {0} T_T", Localize("ReportPopup_DiscardFood")),
                       std::max(0, m_day.cooked - m_day.soldFood));
    drinks->Prepare(Format("▶ {0}", Localize("ReportPopup_SaleDrink")), m_day.soldDrinks);
    desserts->Prepare(Format("▶ {0}", Localize("ReportPopup_SaleDessert")), m_day.soldDesserts);
}

void ReportPopup::PrepareGoldRows() {
    m_line01->SetActive(false);
    m_foodSale->Prepare(Format("★ {0}", Localize("ReportPopup_FoodSale")), Gain(m_day.sales));
    m_foodTip->Prepare(Format("★ {0}", Localize("ReportPopup_FoodTip")), Gain(m_day.tips));
    m_line02->SetActive(false);

    // With no further grade to reach, the same row says that the target is complete. The figure
    // beside it is still m_targetValue.
    const char* targetKey = m_checkLastRestaurantGrade ? "ReportPopup_TargetComplete" : "ReportPopup_Target";
    m_target->Prepare(Format("◆ {0}", Localize(targetKey)), Format("{0:n0}", m_targetValue));
    m_resultSales->Prepare(Format("◆ {0}", Localize("ReportPopup_ResultSales")), Gain(m_day.result));
    m_doubleSales->Prepare(Format("{0} x2", Localize("ReportPopup_Sales")), Gain(Twice(m_day.result)));
    m_quadrupleSales->Prepare(Format("{0} x4", Localize("ReportPopup_Sales")), Gain(m_gold));

    m_payoutSceneAni->SetActive(false);
    m_treasure->SetActive(m_gold > 0);
    m_characterAni->LoadFrames("MyCharacter_Emote",
                               m_gold > 0 ? "MyCharacter_Emote_HeartTalking" : "MyCharacter_Emote_SweatStandBy");
}

// ---- The buttons

void ReportPopup::LockableButton::Set(bool shown, bool locked) const {
    button->SetActive(shown);
    // Set(true, true) leaves the button in view under its shade but deaf to taps, while Set(false,
    // false) hides both button and shade.
    button->SetInteractable(shown && !locked);
    block->SetActive(locked);
}

void ReportPopup::ShowButtons() {
    // Sharing is offered only on a day that earned gold, and not before the tutorial is finished.
    const bool canShare = m_gold > 0 && GameManager::Instance().IsTutorialFinished();
    // Without Share beside it, Confirm moves from x 170 to the middle at x 0 and keeps its height.
    m_btnConfirm.button->GetNode().SetLocalPosition(canShare ? kConfirmPos : Vec2{0, kConfirmPos.y});
    m_btnConfirm.Set(true, false);
    m_btnShare.Set(canShare, false);
}

void ReportPopup::DisableButtons() {
    m_btnConfirm.Set(false, false);
    m_btnShare.Set(false, false);
}

void ReportPopup::DisableButtons_ONLYTouch() {
    m_btnConfirm.Set(true, true);
    // Share keeps its present visibility. On a day without gold it is hidden, and locking must not
    // bring it into view.
    m_btnShare.Set(m_btnShare.button->IsActiveSelf(), true);
}

void ReportPopup::OnClickShare() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Camera);
    if (auto* screenShot = PopupManager::Instance().Show<ScreenShotPopup>()) screenShot->Init();
}

// ---- Confirming: the stamp, the coins and the way out

void ReportPopup::OnClickConfirm() {
    SoundManager::Instance().PlayEffect_Button();
    // Locked before the animation starts, so that a second tap cannot start the stamp, the coins
    // and the closing over again.
    DisableButtons_ONLYTouch();
    PlayCompleteAnimation();

    GameManager& game = GameManager::Instance();
    // The tutorial advances only if it is waiting at this very step; at any other step, confirming
    // leaves it alone.
    if (game.tutorialType() == eTutorialType::Report) {
        game.SetTutorialType(eTutorialType::NextDay);
        TutorialPopup::Disappear();
    }
}

// First link of the closing chain. The stamp's pop ends in OnFinishedCompleteIconAni, whose star
// effect ends in OnFinishedCompleteAnimation, so a callback that fails to fire would leave the
// report open with its buttons locked.
void ReportPopup::PlayCompleteAnimation() {
    Flourish::Thump();
    m_completeGroup->SetActive(true);
    m_starEffectAni->Init();
    Flourish::Pop(*m_completeIconAni);
    m_completeIconAni->SetOnFinishedCallback({this, &ReportPopup::OnFinishedCompleteIconAni});
}

void ReportPopup::OnFinishedCompleteIconAni() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Title_CatMeow);
    m_starEffectAni->SetOnFinishedCallback({this, &ReportPopup::OnFinishedCompleteAnimation});
    m_starEffectAni->PlayStarEffectAnimation();
    ui::PlayBurst(*m_effectAni);
}

void ReportPopup::OnFinishedCompleteAnimation() {
    constexpr float kAdmireSeconds = 1.5F;
    // A day without gold skips the coins and goes straight to closing after the same 1.5 s.
    After(kAdmireSeconds, {this, m_gold > 0 ? &ReportPopup::ShowRewardEffectPopup : &ReportPopup::OnClickClose});
}

void ReportPopup::ShowRewardEffectPopup() {
    constexpr float kCoinSeconds = 1;
    if (auto* coins = PopupManager::Instance().Show<RewardEffectPopup>()) coins->Init(eRewardType::Gold, m_gold);
    // The closing is timed apart from the coin popup, so the report still leaves when that popup
    // could not be shown.
    After(kCoinSeconds, {this, &ReportPopup::OnClickClose});
}

// Reached from the timers of the confirm chain as well as by its name's click, and it plays the
// button sound either way. It reverses the entry slides and leaves the real closing to Close.
void ReportPopup::OnClickClose() {
    SoundManager::Instance().PlayEffect_Button();
    StopCelebrating();
    // Only the panel's slide carries the callback, so Close runs once. The title's slide takes the
    // same 0.5 s.
    Slide(*m_backgroundGroupMoveAni, kToPos, kFromPos, 0, {this, &ReportPopup::Close});
    Slide(*m_titleGroupMoveAni, kToTitlePos, kFromTitlePos);
    m_completeGroup->SetActive(false);
    DisableButtons();
}

// Called on opening, on sliding out and again in Close, so it has to be harmless when nothing is
// playing.
void ReportPopup::StopCelebrating() {
    // Lights and confetti stop when they are hidden.
    m_lightAni->SetActive(false);
    m_paperAni01->SetActive(false);
    m_paperAni02->SetActive(false);
}

}  // namespace solvarra
