/*
 * Checks what a finished day pays, when it is saved and scored, which grades it earns and when a
 * review is asked for. Two tests call SettleDay directly on staged figures. The others go through
 * the screens: ReportDayOf books the sales and opens the report, CloseReport leaves it,
 * DismissCelebration is needed once for each grade gained, and ReadTheNews leads into the next
 * morning, where the next day can be reported.
 */
#include "shell/Settlement.h"

#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "services/BoardIds.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

using enum eRestaurantGradeType;

class SettlementTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static const RestaurantGradeData& Grade(eRestaurantGradeType grade) {
        return *Game().GetRestaurantGradeXMLData(grade);
    }

    /// Ends the day with takings that just earn the grade. Answers what the day pays.
    int ReportDayOf(eRestaurantGradeType grade) {
        // A day pays four times its sales, so the threshold is divided by 4 and rounded up. For a
        // threshold of 1001 this gives 251, which pays 1004; rounding down would give 250 and pay
        // 1000, one short. None sells 1 and pays 4.
        const int sales = grade == None ? 1 : (Grade(grade).restaurantGradeCount() + 3) / 4;
        Game().reportData().AddSales(Game().dayCount(), sales);
        // Puts the game straight into its report state, so no business hours have to be played.
        Game().SetGameStatusType(eGameStatusType::Report);
        Send(eMessageReceiver::GameMain, eMessageType::GameMain_ShowReportPopup);
        return 4 * sales;
    }

    void CloseReport() {
        Tap("BtnConfirm");
        WaitUntilGone("ReportPopup");
    }

    /// From the next day's news to the idle morning.
    void ReadTheNews() {
        WaitFor("TodayNewsPopup", 3);
        Tap("BtnClose");
        WaitFor("BtnSolvarra", 7);
    }

    /// How often the score has gone to the board.
    int TimesScored(int score) const {
        // Compares the whole entry, board and score, so two days can be told apart only if they
        // pay different sums.
        return static_cast<int>(std::ranges::count(platform.games.reports, Format("{0} {1}", board::kMain, score)));
    }

    void DismissCelebration() {
        WaitFor("RestaurantGradeUpgradePopup");
        Wait(1);
        driver->Tap(Vec2{0, -600});
        // The next grade's popup has the same name, so this one must be gone before a caller waits
        // again.
        WaitUntilGone("RestaurantGradeUpgradePopup");
    }
};

TEST_F(SettlementTest, PaysFourTimesTheTakingsAndCountsWhatWasThrownAway) {
    StartStage();
    ReportData& report = Game().reportData();
    const int gold = Game().gold();
    // Takings of 120 + 30 = 150 pay 600, of which 450 is the bonus. Of 5 foods 3 are sold, which
    // leaves 2 to throw away.
    report.AddSales(1, 120);
    report.AddTip(1, 30);
    report.AddFood(1, 5);
    report.AddFoodSold(1, 3);

    const Settlement first = SettleDay(Game());
    EXPECT_EQ(first.totalSales, 600);
    EXPECT_EQ(first.prevGrade, None);
    EXPECT_EQ(Game().gold(), gold + 600);
    EXPECT_EQ(report.GetSales_Additional(1), 450);
    EXPECT_EQ(report.onlySalesAndTip(), 150);
    EXPECT_EQ(report.Get(ReportData::Figure::FoodMaterialDiscard, 1), 2);
    EXPECT_FALSE(Game().showRestaurantGradeStarAnimation());

    // Moves the game on to day 2, under which the next figures are booked.
    Game().ResetRestart();
    report.AddSales(2, 10);
    report.AddFoodSold(2, 1);
    const Settlement second = SettleDay(Game());
    // The second day pays only 40, so the record of 600 stands, and the grade before the day is
    // the one that 600 earns.
    EXPECT_EQ(second.prevHighTotalSales, 600);
    EXPECT_EQ(second.prevGrade, Game().GetRestaurantGradeType(600));
    EXPECT_EQ(report.highTotalSales(), 600);
    // One food sold and none added would make -1; the count stops at 0.
    EXPECT_EQ(report.Get(ReportData::Figure::FoodMaterialDiscard, 2), 0);
}

TEST_F(SettlementTest, TheBonusFollowsTheBookedTakingsEvenBelowNothing) {
    StartStage();
    ReportData& report = Game().reportData();
    // The takings are -40 + 10 = -30, so the day comes to -120, and the bonus is the -90 between
    // the two.
    report.AddSales(1, -40);
    report.AddTip(1, 10);

    const Settlement day = SettleDay(Game());
    EXPECT_EQ(day.totalSales, -120);
    EXPECT_EQ(report.GetResultSales(1), 10) << "the report shows no loss";
    EXPECT_EQ(report.GetSales_Additional(1), -90);
    // Sales, tip and bonus must still add up to the total: -40 + 10 - 90 = -120.
    EXPECT_EQ(report.GetSales(1) + report.GetTip(1) + report.GetSales_Additional(1), report.GetTotalSales(1));
    EXPECT_EQ(report.onlySalesAndTip(), 0) << "no best day";
    EXPECT_EQ(report.GetTotalHighSales(), -120);
}

TEST_F(SettlementTest, ADayIsPaidOnceAndSavedBeforeItsReportIsRead) {
    StartInRestaurant();
    const int gold = Game().gold();
    const int paid = ReportDayOf(None);
    // Asks for the same report again; paying twice would show in the gold below.
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_ShowReportPopup);
    // The back key must not close the report, as that would skip what follows it.
    driver->Back();
    Wait(1);
    EXPECT_TRUE(Shows("ReportPopup"));

    // Starts again with the report still open, so the pay and the move from day 2 to day 3 must
    // already be in the save.
    Start();
    EXPECT_EQ(Game().gold(), gold + paid);
    EXPECT_EQ(Game().dayCount(), 3);
}

TEST_F(SettlementTest, EachGradeGainedIsRewardedInTurnAndTheStarsFollow) {
    StartInRestaurant(
        [](GameManager& game) { game.reportData().SetHighTotalSales(1, Grade(Normal).restaurantGradeCount()); });
    int gold = Game().gold();
    gold += ReportDayOf(Silver);
    CloseReport();
    for (const eRestaurantGradeType grade : {Skilled, Bronze, Silver}) {
        // The block must stay up between celebrations, not only during the first.
        EXPECT_TRUE(Shows("UIMenu/BackgroundBlock"));
        DismissCelebration();
        // Each reward is paid with its own celebration. The sum grows grade by grade, so one paid
        // early or twice fails at once.
        gold += Grade(grade).rewardCount();
        EXPECT_EQ(Game().gold(), gold);
        EXPECT_TRUE(Grade(grade).getRewardComplete());
        WaitUntil([&] { return TextOf("GradeName") == GameManager::GetRestaurantGradeName(grade); }, "the new name", 3);
    }
    EXPECT_TRUE(Game().showRestaurantGradeStarAnimation());
    WaitFor("TodayNewsPopup");
    // The flag lasts from the final celebration until the news appears, and is then cleared.
    EXPECT_FALSE(Game().showRestaurantGradeStarAnimation());
    EXPECT_FALSE(Shows("UIMenu/BackgroundBlock"));
    EXPECT_EQ(Game().gold(), gold);
}

TEST_F(SettlementTest, ADayThatEndsAtItsReportIsScoredOnceAndTheRewardLeftWaitingIsPointedAt) {
    StartInRestaurant([](GameManager& game) {
        // The earlier grades are reached and already rewarded, so only Skilled's reward can light
        // the badge later.
        Staging::SetRecord(Grade(Normal).restaurantGradeCount());
        for (const eRestaurantGradeType grade : {Chick, Starter, Normal})
            game.GetRestaurantGradeData(grade)->SetRewardComplete();
    });
    const int gold = Game().gold();
    const int paid = ReportDayOf(Skilled);
    WaitFor("ReportPopup");
    // The score is sent while the report is still open, without waiting for it to be closed.
    EXPECT_EQ(TimesScored(paid), 1) << "the day is scored with its save";

    // The game ends at the report, and starts again.
    Start();
    EnterRestaurant();
    // Only the day's pay has arrived; the grade's reward was not handed out, as its celebration
    // never came.
    EXPECT_EQ(Game().gold(), gold + paid);
    Tap("BtnRanking");
    Wait(1);
    Shot("ranking-after-a-game-ended-at-its-report");
    EXPECT_EQ(TextOf("MyRanking/Score"), Format("{0:#,##0}", paid));
    driver->Back();
    WaitUntilGone("RankingPopup");

    EXPECT_TRUE(Shows("BtnQuest/Badge")) << "the grade's reward waits under the quests";
    Shot("quests-point-at-a-grade-reward-left-waiting");
    Tap("BtnQuest");
    WaitFor("CloseText");
    EXPECT_TRUE(Shows("TabGrade/GoldIcon"));
    Tap("TabGrade");
    Wait(1);
    Shot("grades-point-at-a-grade-reward-left-waiting");
    // Rows are numbered one below the grade's value, in two digits: a grade of value 4 would be
    // QuestPopupItem03.
    Tap(Format("QuestPopupItem{0:00}/BtnGet", ToInt(Skilled) - 1));
    EXPECT_EQ(Game().gold(), gold + paid + Grade(Skilled).rewardCount());
    // The icon goes only when the claim has played out, which takes longer than the payment
    // checked above.
    WaitUntil([&] { return !Shows("TabGrade/GoldIcon"); }, "the end of the claim", 10);
    driver->Back();
    WaitUntilGone("QuestPopup");
    EXPECT_FALSE(Shows("BtnQuest/Badge"));

    // A report closed as it should be scores its day once too.
    const int next = ReportDayOf(Bronze);
    CloseReport();
    DismissCelebration();
    WaitFor("TodayNewsPopup");
    EXPECT_EQ(TimesScored(next), 1);
}

TEST_F(SettlementTest, ADayIsScoredOnlyOnceASaveHoldsIt) {
    StartInRestaurant();
    // The day is settled but cannot be stored, so its score has to be held back.
    platform.store.failing = true;
    ReportDayOf(None);
    WaitFor("ReportPopup");
    const int best = Game().reportData().totalSales();
    EXPECT_EQ(TimesScored(best), 0) << "no score that the game has not";
    WaitFor("CommonPopup", 1);
    driver->Log().TakeLines();

    platform.store.failing = false;
    // The full path is needed because the report underneath has a BtnConfirm too.
    Tap("CommonPopup/Group/Panel/BtnConfirm");
    WaitUntilGone("CommonPopup");
    CloseReport();
    WaitFor("Message/Desc", 3);
    EXPECT_EQ(TextOf("Message/Desc"), Localize("SystemMessage_SavedAgain"));
    // The score that was held back goes out once, with the first save that succeeds.
    EXPECT_EQ(TimesScored(best), 1) << "the next day's save holds the day";
}

TEST_F(SettlementTest, AMissingGradeIsLoggedAndTheNextDayComes) {
    StartInRestaurant();
    ReportDayOf(Chick);
    // Removed after the report has opened, so that the grade is earned but its entry cannot be
    // found when the celebration is due.
    std::erase(Game().savedGame().restaurantGradeKeyList, Chick);
    CloseReport();
    WaitFor("TodayNewsPopup", 3);
    // The block must be lifted even though no celebration ran, or the menu would stay covered.
    EXPECT_FALSE(Shows("UIMenu/BackgroundBlock"));
    EXPECT_EQ(driver->Log().TakeLines().size(), 1U);
}

TEST_F(SettlementTest, AReviewIsAskedForOnceAfterTheFourthDay) {
    // One more ResetRestart makes the game begin on day 3, so the loop covers the day before the
    // review, its own day and the day after.
    StartInRestaurant([](GameManager& game) { game.ResetRestart(); });
    // Without a store page no review is asked for, as the next test shows.
    PluginManager::Instance().storeListing().androidPackage = "package";
    for (const int day : {3, 4, 5}) {
        ASSERT_EQ(Game().dayCount(), day);
        ReportDayOf(None);
        CloseReport();
        if (day == 4) {
            WaitFor("ReviewPopup", 1);
            // Turning the review down brings the thanks as well.
            Tap("BtnCancel");
            WaitFor("CharacterMessagePopup", 2);
            Wait(3);
            Shot("review-thanks");
            driver->Tap(Vec2{0, 0});
        }
        ReadTheNews();
    }
    ExpectExitQuestion("after the review prompt, its thanks and the news");
}

TEST_F(SettlementTest, WithoutAStorePageNoReviewIsAskedFor) {
    StartInRestaurant([](GameManager& game) { game.ResetRestart(); });
    PluginManager::Instance().storeListing() = {};
    // Plays days 3 and 4, and so passes the evening on which the review would be due.
    for (int day = 0; day < 2; ++day) {
        ReportDayOf(None);
        CloseReport();
        ReadTheNews();
    }
    EXPECT_GE(Game().dayCount(), 5);
    EXPECT_FALSE(Game().checkTutorial_Review());
    EXPECT_TRUE(platform.openedUrls.empty());
}

TEST_F(SettlementTest, AStoreThatCannotBeOpenedIsExplainedBeforeTheThanks) {
    StartInRestaurant([](GameManager& game) { game.ResetRestart(); });
    PluginManager::Instance().storeListing() = {.androidPackage = "package"};
    // There is a store page here, so the review is asked for, but opening the page fails.
    platform.opensUrls = false;
    // Day 3 passes without a question; the report after it is the fourth day's.
    ReportDayOf(None);
    CloseReport();
    ReadTheNews();

    ReportDayOf(None);
    CloseReport();
    WaitFor("ReviewPopup", 1);
    Tap("BtnConfirm");
    WaitUntilGone("ReviewPopup");
    Wait(1);
    Shot("review-no-store");
    // The thanks must wait until the message about the link has been confirmed, or the two would
    // overlap.
    EXPECT_FALSE(Shows("CharacterMessagePopup"));
    EXPECT_EQ(TextOf("Message/Desc"), Localize("SystemMessage_LinkNotAvailable"));
    Tap("BtnConfirm");
    WaitFor("CharacterMessagePopup", 2);
    Wait(1.5F);
    driver->Tap(Vec2{0, 0});
    ReadTheNews();
    ExpectExitQuestion("after the message, the thanks and the news");
}

}  // namespace
}  // namespace solvarra
