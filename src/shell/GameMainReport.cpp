/*
 * Closes a day and leads the player from the report to the next one. ShowReportPopup settles the
 * day, opens the report, moves the calendar and saves; closing the report then starts the grade
 * rewards, the request for a review or the next day. Each step goes on through a popup's close
 * callback or a timed call, and calls its successor directly when the popup does not open.
 * m_prevRestaurantGradeType is the shared cursor: the last grade already dealt with.
 */
#include "engine/core/Log.h"
#include "floor/UIMyRestaurant.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/ReviewPopup.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "progression/report/ReportPopup.h"
#include "progression/report/RestaurantGradeUpgradePopup.h"
#include "screens/market/UISolvarra.h"
#include "screens/menu/UIMenu.h"
#include "screens/tutorial/TutorialPopup.h"
#include "services/PluginManager.h"
#include "shell/GameMain.h"
#include "shell/Settlement.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

/// The calendar moves on before a report closes, so the question follows the fourth day's. A game that has no page
/// in the store is not reviewed there.
bool IsReviewDue() {
    constexpr int kFirstDayForReview = 5;
    const GameManager& game = GameManager::Instance();
    return game.dayCount() >= kFirstDayForReview && !game.checkTutorial_Review() &&
           PluginManager::Instance().HasStorePage();
}

}  // namespace

void GameMain::ShowReportPopup() {
    GameManager& game = GameManager::Instance();
    SoundManager::Instance().PlayBGM(eBGMType::Report);
    // A second call while the report is up must stop here, or the day would be settled and its
    // gold paid out again.
    if (game.currentUIType() == eUIType::Report) return;

    m_UIMenu->DisableButtons();
    game.SetCurrentUIType(eUIType::Report);
    m_UIMyRestaurant->DisableAllFood();
    // Keep the grade from this result: settling books today's total, so the grade held before
    // today can't be read from the records afterwards.
    const Settlement day = SettleDay(game);
    m_prevRestaurantGradeType = day.prevGrade;

    // The report reads today's figures, so it opens before the calendar moves.
    auto* report = PopupManager::Instance().Show<ReportPopup>();
    if (report) {
        report->Init(day.prevGrade, day.totalSales, day.prevHighTotalSales);
        report->SetCloseCallback({this, &GameMain::OnCloseReportPopup});
    }
    // From here on the day count is the next day's.
    game.ResetRestart();
    m_UISolvarra->ResetRestart();
    // A game that ends at the report has its day on the board as well as in the save.
    m_scoresUnrecorded = true;
    // Has to follow ResetRestart: nothing is saved until the first day is over, which outside a
    // finished tutorial means a day count above 1. Saved earlier, the first day would not be kept.
    SaveTheDay();

    if (game.tutorialType() == eTutorialType::Report) TutorialPopup::AppearOnTop();
    // Without a popup no callback will come, so the chain is continued by hand, after the save.
    if (!report) OnCloseReportPopup();
}

void GameMain::SaveTheDay() {
    const GameManager& game = GameManager::Instance();
    // The order of the two tests matters. The flag is cleared only once the save has succeeded, so
    // after a failed save the scores wait for the next call, and after a good one they are not
    // sent again by the saves that follow each reward.
    if (!game.SaveData_ToLocal() || !std::exchange(m_scoresUnrecorded, false)) return;
    // A total of zero or less is not ranked, but the day count still is.
    if (const int best = game.reportData().totalSales(); best > 0) PluginManager::Instance().ReportRanking(best);
    PluginManager::Instance().ReportRanking_DayCount();
}

void GameMain::OnCloseReportPopup() {
    constexpr float kPauseBeforeRewards = 1;
    const GameManager& game = GameManager::Instance();
    const int best = game.reportData().totalSales();
    // Rewards come before the review. A review that is due is not lost by that, since
    // CheckRestaurantGradeUpgradeAnimation asks again after the last grade.
    if (game.GetRestaurantGradeType(best) > m_prevRestaurantGradeType) {
        m_UIMenu->EnableBackgroundBlock();
        After(kPauseBeforeRewards, &GameMain::ShowAhcievementUpgradeRewardPopup);
    } else if (IsReviewDue()) {
        ShowReviewPopup();
    } else {
        GoToNextDay();
    }
}

// ---- The grades that were gained, one after the other

void GameMain::ShowAhcievementUpgradeRewardPopup() {
    GameManager& game = GameManager::Instance();
    // Moves up a single grade per call, so that a jump is rewarded step by step. From grade 1 with
    // a best day worth grade 3, the first call rewards 2; 3 > 2 then brings a second call, which
    // rewards 3; 3 > 3 fails and the chain moves on.
    m_prevRestaurantGradeType = static_cast<eRestaurantGradeType>(ToInt(m_prevRestaurantGradeType) + 1);
    RestaurantGradeData* grade = game.GetRestaurantGradeData(m_prevRestaurantGradeType);
    if (!grade) {
        Log::Warning("GameMain:: ShowAhcievementUpgradeRewardPopup - data is null");
        // A grade that is not in play ends the rewards, but the game must still reach the next
        // day.
        GoToNextDay();
        return;
    }

    grade->AddCount(game.reportData().highTotalSales());
    grade->SetRewardComplete();
    game.AddGold(grade->rewardCount());
    // Gold and the completed mark go into the same save, before the celebration opens. Leaving the
    // game during the popup then neither loses the reward nor pays it twice.
    SaveTheDay();
    PluginManager::Instance().ReportAchievement(m_prevRestaurantGradeType);

    if (auto* celebration = PopupManager::Instance().Show<RestaurantGradeUpgradePopup>()) {
        celebration->Init(m_prevRestaurantGradeType);
        celebration->SetCloseCallback({this, &GameMain::OnCloseRestaurantGradeUpgradeRewardPopup});
        return;
    }
    OnCloseRestaurantGradeUpgradeRewardPopup();
}

void GameMain::OnCloseRestaurantGradeUpgradeRewardPopup() {
    constexpr Vec2 kCelebration{0, 400};
    constexpr Vec2 kGradeTitle{-170, 680};
    if (auto* light = PopupManager::Instance().Show<UseGoldEffectPopup>()) {
        light->PlayUseGoldEffectAnimation(kCelebration, kGradeTitle);
        light->SetCloseCallback({this, &GameMain::OnFinishedRestaurantGradeUpgradeRewardPopup});
        return;
    }
    OnFinishedRestaurantGradeUpgradeRewardPopup();
}

void GameMain::OnFinishedRestaurantGradeUpgradeRewardPopup() {
    constexpr float kPause = 0.5F;
    const GameManager& game = GameManager::Instance();
    m_UIMenu->RefreshDayCount(m_prevRestaurantGradeType);
    // Compares with the cursor, which by now stands on the grade just celebrated.
    const bool more = game.GetRestaurantGradeType(game.reportData().highTotalSales()) > m_prevRestaurantGradeType;
    After(kPause,
          more ? &GameMain::ShowAhcievementUpgradeRewardPopup : &GameMain::CheckRestaurantGradeUpgradeAnimation);
}

void GameMain::CheckRestaurantGradeUpgradeAnimation() {
    GameManager& game = GameManager::Instance();
    // The review goes first; the star's flag then stays set, as only the next branch clears it.
    if (IsReviewDue()) {
        ShowReviewPopup();
    } else if (game.showRestaurantGradeStarAnimation()) {
        game.SetShowRestaurantGradeStarAnimation(false);
        m_UIMyRestaurant->PlayAppearRestaurantGrade();
    } else {
        GoToNextDay();
    }
}

// ---- Asking for a review

void GameMain::ShowReviewPopup() {
    // Marked before the popup is tried, so the question counts as asked even if it can't open. The
    // mark is only in memory until the next save.
    GameManager::Instance().SetCheckTutorial_Review();
    if (auto* review = PopupManager::Instance().Show<ReviewPopup>()) {
        review->SetCloseCallback({this, &GameMain::OnCloseReviewPopup});
        return;
    }
    GoToNextDay();
}

void GameMain::OnCloseReviewPopup() {
    // Where the store could not be opened, the player reads why before the cat says thank you over it.
    if (auto* message = PopupManager::Instance().Find<CommonPopup>(); message && message->IsOpen()) {
        // Waits by making itself the message's close callback. On the second run the message must
        // no longer count as open, or it would wait once more.
        message->SetCloseCallback({this, &GameMain::OnCloseReviewPopup});
        return;
    }
    if (auto* thanks = PopupManager::Instance().Show<CharacterMessagePopup>()) {
        thanks->Init(Localize("AppName_ReviewDescConfirm"), eCharacterMessageType::HeartTalking);
        thanks->PlayAppearAnimation_NOTDisappear();
        thanks->SetCloseCallback({this, &GameMain::OnCloseReviewPopupConfirm});
        return;
    }
    GoToNextDay();
}

}  // namespace solvarra
