/*
 * Plays the end of a day through the popups and checks what the player sees and what is paid. Most
 * tests book figures in the shared GameManager, open the report by message or directly, and read
 * nodes by path while Wait moves the game on. From the report the way leads over the grade
 * celebrations and their rewards to the news of the next morning. The last three tests drive a
 * celebration or a chart bar alone.
 */
#include "progression/report/ReportPopup.h"

#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "progression/report/ReportPopupItem.h"
#include "progression/report/RestaurantGradeUpgradePopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

class ReportPopupTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }

    template <class Popup>
    static bool IsUp() {
        return PopupManager::Instance().CheckExist<Popup>();
    }

    // Books the figures under the current day before the message goes out, because the report
    // shows them. The fixed counts leave 14 - 12 = 2 dishes to discard. With sales of 0 nothing is
    // booked, and tips is ignored as well.
    static void EndDayWith(int sales, int tips) {
        ReportData& report = Game().reportData();
        const int day = Game().dayCount();
        if (sales > 0) {
            report.AddFood(day, 14);
            report.AddFoodSold(day, 12);
            report.AddDrinkSold(day, 7);
            report.AddDessertSold(day, 3);
            report.AddSales(day, sales);
            report.AddTip(day, tips);
        }
        Game().SetGameStatusType(eGameStatusType::Report);
        Send(eMessageReceiver::GameMain, eMessageType::GameMain_ShowReportPopup);
    }

    void WaitForMorning() {
        Tap("TodayNewsPopup/Group/BtnClose");
        WaitUntilGone("TodayNewsPopup");
    }

    /// The celebration of the first grade, with nothing behind it but the idle restaurant.
    void Celebrate() {
        auto* popup = PopupManager::Instance().Show<RestaurantGradeUpgradePopup>();
        popup->Init(eRestaurantGradeType::Chick);
        popup->SetCloseCallback({popup, [this] { ++closings; }});
    }

    int closings = 0;
};

TEST_F(ReportPopupTest, ARecordDayIsTalliedAndEachNewGradeIsPaidOnce) {
    StartInRestaurant();
    const int gold = Game().gold();
    EndDayWith(90, 12);

    WaitFor("FoodTip/Figure");
    Wait(0.3F);
    Shot("report-counts");
    WaitFor("ResultSales/Figure");
    Wait(0.6F);
    Shot("report-result");
    EXPECT_EQ(TextOf("GradeName"), "Unranked");
    EXPECT_EQ(TextOf("TodayFood/Figure"), "14");
    EXPECT_TRUE(Shows("TodayFood/Item9"));
    EXPECT_EQ(TextOf("DiscardFood/Figure"), "2");
    EXPECT_TRUE(Shows("DiscardFood/Item1"));
    EXPECT_FALSE(Shows("DiscardFood/Item2"));
    EXPECT_EQ(TextOf("FoodTip/Figure"), "+ 12");
    EXPECT_EQ(TextOf("Target/Figure"), "100");
    // 90 + 12 = 102, doubled to 204 and doubled again to the payout of 408.
    EXPECT_EQ(TextOf("ResultSales/Figure"), "+ 102");
    EXPECT_FALSE(Shows("BtnConfirm"));
    WaitFor("DoubleSales/Figure");
    Wait(0.3F);
    Shot("report-double");
    EXPECT_EQ(TextOf("DoubleSales/Figure"), "+ 204");

    WaitFor("BtnConfirm");
    // Going back must leave the report open, as its payout, grade and buttons are read afterwards.
    driver->Back();
    Wait(2);
    Shot("report-record");
    EXPECT_EQ(TextOf("Payout"), "+ 408");
    EXPECT_EQ(TextOf("GradeName"), "Starter");
    EXPECT_TRUE(Shows("HighScore") && Shows("TargetSuccess") && Shows("BtnShare"));

    Tap("BtnConfirm");
    // A second tap in the same place must not set the stamp again, which the single vibration
    // proves.
    TapOver("BtnConfirm");
    Wait(0.4F);
    Shot("report-stamp");
    EXPECT_EQ(platform.vibrations, 1);

    WaitFor("BtnRewardBox");
    EXPECT_EQ(TextOf("GradeStep"), "Unranked > Hatchling");
    Tap("BtnRewardBox");
    // Both celebrations have a BtnRewardBox. Without waiting for the first popup to go, the next
    // WaitFor could find the old box.
    WaitUntil([] { return !IsUp<RestaurantGradeUpgradePopup>(); }, "the end of the first celebration");
    WaitFor("BtnRewardBox");
    Wait(3);
    Shot("grade-up");
    EXPECT_EQ(TextOf("GradeStep"), "Hatchling > Starter");
    driver->Back();
    EXPECT_FALSE(IsUp<RewardEffectPopup>());
    WaitForMorning();

    const auto reward = [](eRestaurantGradeType grade) { return Game().GetRestaurantGradeData(grade)->rewardCount(); };
    // The payout of 408 passes two grades at once, Chick (shown as Hatchling) and Starter. Each
    // adds its reward once, even though the second celebration was left without a reward effect.
    EXPECT_EQ(Game().gold(), gold + 408 + reward(eRestaurantGradeType::Chick) + reward(eRestaurantGradeType::Starter));

    // The same popup on a day without a sale keeps nothing of the last one.
    EndDayWith(0, 0);
    EXPECT_EQ(WaitFor("BtnConfirm").LocalPosition().x, 0);
    Wait(1);
    Shot("report-empty");
    EXPECT_EQ(TextOf("Payout"), "+ 0");
    EXPECT_FALSE(Shows("HighScore") || Shows("TargetSuccess") || Shows("BtnShare") || Shows("SaleDrink/Item0"));
    Tap("BtnConfirm");
    // Either popup ends the wait, so a reward that should not come fails the next line instead of
    // running into the time limit.
    WaitUntil([] { return !IsUp<ReportPopup>() || IsUp<RewardEffectPopup>(); }, "the end of the report");
    EXPECT_FALSE(IsUp<RewardEffectPopup>());
    WaitForMorning();
}

TEST_F(ReportPopupTest, ALegendHasNoTargetLeftAndEqualsNoRecord) {
    // (11,000 + 1,000) * 4 = 48,000 is exactly the staged record, and equalling a record does not
    // count as a new one.
    StartInRestaurant([](GameManager&) { Staging::SetRecord(48000); });
    EndDayWith(11000, 1000);
    WaitFor("BtnConfirm");
    Wait(1);
    Shot("report-legend");
    EXPECT_EQ(TextOf("Target/Caption"), "◆ All goals met");
    EXPECT_EQ(TextOf("QuadrupleSales/Figure"), "+ 48,000");
    EXPECT_FALSE(Shows("HighScore") || Shows("TargetSuccess"));
}

TEST_F(ReportPopupTest, TheFirstStarIsCelebratedBeforeTheNextMorning) {
    // (440 + 10) * 4 = 1,800 beats the staged record of 1,200 and lifts the grade to Bronze.
    StartInRestaurant([](GameManager&) { Staging::SetRecord(1200); });
    EndDayWith(440, 10);
    Tap("BtnConfirm");
    WaitFor("CloseText");
    Wait(1);
    Shot("grade-up-bronze");
    EXPECT_EQ(TextOf("GradeStep"), "Skilled > Bronze");
    driver->Tap(Vec2{0, 100});
    EXPECT_TRUE(IsUp<RewardEffectPopup>());
    WaitForMorning();
    EXPECT_EQ(Game().GetRestaurantGradeComleteCount(), 1);
}

TEST_F(ReportPopupTest, TheFirstDayOffersNoSharingAndMovesTheTutorialOn) {
    StartStage();
    Game().SetTutorialType(eTutorialType::Report);
    Game().reportData().AddSales(Game().dayCount(), 10);
    PopupManager::Instance().Show<ReportPopup>()->Init(eRestaurantGradeType::None, 40, 0);
    WaitFor("BtnConfirm");
    EXPECT_FALSE(Shows("BtnShare"));
    Tap("BtnConfirm");
    EXPECT_EQ(Game().tutorialType(), eTutorialType::NextDay);
}

TEST_F(ReportPopupTest, TheTallyKeepsItsRhythmAndARecordAndAGradeLengthenIt) {
    // Each of the tally's thirty-odd waits may end a frame late.
    constexpr float kStep = 0.05F;
    constexpr float kFramesLate = 0.5F;
    StartStage();
    Game().SetTutorialType(eTutorialType::AllFinish);
    // Measures in steps of kStep how long the tally runs until BtnConfirm shows, giving up at
    // kPatience. The report is closed and gone before the lambda returns, so the next run cannot
    // find the buttons of the last one.
    const auto secondsToButtons = [this](int sales) {
        Game().ResetRestart();
        Game().reportData().AddSales(Game().dayCount(), sales);
        PopupManager::Instance().Show<ReportPopup>()->Init(eRestaurantGradeType::None, 4 * sales, 0);
        float seconds = 0;
        for (; !Shows("BtnConfirm") && seconds < kPatience; seconds += kStep) Wait(kStep);
        EXPECT_EQ(Shows("HighScore"), sales > 0);
        EXPECT_EQ(Shows("TargetSuccess"), 4 * sales >= Game().GetNextAchievmentCount(eRestaurantGradeType::None));
        PopupManager::Instance().Close<ReportPopup>();
        WaitUntil([] { return !IsUp<ReportPopup>(); }, "the report to close");
        return seconds;
    };

    // The panel slides in, then the rows, the takings and their multiples come.
    const float plain = secondsToButtons(0);
    EXPECT_GE(plain, 0.8F + 8);
    EXPECT_LE(plain, 0.8F + 8 + kFramesLate);
    // 4 * 10 = 40 stays under the first target of 100 and adds just the second for a record. 4 *
    // 30 = 120 reaches it and adds 2.6 seconds more. Both times are counted in whole steps, hence
    // a tolerance of a few steps.
    EXPECT_NEAR(secondsToButtons(10) - plain, 1, 2 * kStep) << "a record";
    EXPECT_NEAR(secondsToButtons(30) - plain, 1 + 2.6F, 3 * kStep) << "a record and a grade";
}

TEST_F(ReportPopupTest, TheCelebrationIsConfirmedOnce) {
    StartInRestaurant();
    const int popups = PopupManager::Instance().GetPopupListCount();
    Celebrate();
    driver->Tap(Vec2{0, 700});
    EXPECT_FALSE(IsUp<RewardEffectPopup>()) << "the background is locked at first";

    Tap("BtnRewardBox");
    // Calls the handler once more right after the tap. The count grows by two, the celebration and
    // a single reward effect, so the second call has opened nothing.
    PopupManager::Instance().Get<RestaurantGradeUpgradePopup>()->OnClickConfirm();
    EXPECT_EQ(PopupManager::Instance().GetPopupListCount(), popups + 2);
    driver->Back();
    EXPECT_EQ(closings, 0);
    Wait(6);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(PopupManager::Instance().GetPopupListCount(), popups);
}

TEST_F(ReportPopupTest, LeavingTheCelebrationDuringAShareClosesTheWaitingPopup) {
    StartInRestaurant();
    Celebrate();
    Tap("BtnEtc");
    WaitUntil([] { return IsUp<LoadingPopup>(); }, "the waiting popup");
    driver->Back();
    EXPECT_EQ(closings, 0) << "nothing closes under the wait";
    // Closes the celebration from code while the share is still under way. The post must still
    // arrive, and the waiting popup must not be left behind.
    PopupManager::Instance().Close<RestaurantGradeUpgradePopup>();
    Wait(1);
    EXPECT_TRUE(platform.sharing.posts.contains(ShareTarget::Sheet));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsUp<LoadingPopup>());
}

TEST_F(ReportPopupTest, AChartBarShowsItsValueForAMoment) {
    Instantiate<ReportPopupItem>(StartStage(), "Item").Init(240, "Mon");
    // The value is still up 1.9 seconds after the tap and gone by 2.9. The second round proves
    // that the bar can be tapped again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(Shows("Value"));
        Tap("Bar");
        Wait(1.9F);
        EXPECT_EQ(TextOf("Value"), "240");
        Wait(1);
    }
}

}  // namespace
}  // namespace solvarra
