/*
 * Drives the developer shortcuts, by tapping their buttons and by calling UITest directly, and
 * reads the outcome back from the one GameManager instance the game itself uses. With
 * SOLVARRA_DEVELOPMENT defined, two tests check the shortcuts; without it, a single test checks
 * that the started game has no node named UITest.
 */
#include "devtools/UITest.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using TestPanel = GameTest;

#ifdef SOLVARRA_DEVELOPMENT

TEST_F(TestPanel, ItsShortcutsChangeTheGame) {
    StartInRestaurant();
    const GameManager& game = GameManager::Instance();
    const int gold = game.gold();
    Tap("TestGroup");
    Shot("test-panel");
    for (const char* button : {"TestAddGold", "TestAddWeek", "TestAddSales210", "TestAddFood", "TestAddDrink",
                               "TestFinishUpgrade", "TestFinishUpgrade", "TestRefreshFloor"}) {
        Tap(button);
    }
    EXPECT_EQ(game.gold(), gold + 1000000);
    EXPECT_EQ(game.dayCount(), 9);
    EXPECT_EQ(game.reportData().GetSales(9), 210);
    EXPECT_EQ(game.GetDrinkListCount(), 1);
    EXPECT_EQ(game.chairCount(), 8);
    EXPECT_EQ(game.GetShopKepperCount(), 4);

    Tap("TestReport");
    EXPECT_TRUE(Shows("ReportPopup"));
    // The base is still the gold read before the first tap, so the million added above no longer
    // counts once the report is up, and the day is back at 2.
    EXPECT_EQ(game.dayCount(), 2);
    EXPECT_EQ(game.gold(), gold + 2010);
    EXPECT_TRUE(game.showRestaurantGradeStarAnimation());
}

TEST_F(TestPanel, AReportScenarioPaysItsOwnTotalAndAddsToTheDay) {
    StartInRestaurant();
    GameManager& game = GameManager::Instance();
    const ReportData& report = game.reportData();
    const int day = game.dayCount();
    struct Case {
        const UITest::ReportScenario& scenario;
        int total;
    };
    const Case cases[] = {{UITest::NoScore_NoAchievement, 160},          {UITest::NewScore_NextAchievement, 820},
                          {UITest::NewScore_NoAchievement, 604},         {UITest::NoScore_CompleteAchievement, 48800},
                          {UITest::NewScore_CompleteAchievement, 56800}, {UITest::NewScore_CompleteAchievement, 56800}};
    // Runs on over the rounds while gold is read afresh in each: a report pays its own total, but
    // its sales pile up on the same day.
    int sales = 0;
    for (const auto& [scenario, total] : cases) {
        const int gold = game.gold();
        UITest::ShowReport(scenario);
        sales += scenario.sales;
        EXPECT_EQ(game.gold(), gold + total);
        EXPECT_EQ(report.GetSales(day), sales) << "the day keeps what it had";
    }
    // The record is the largest single total, not the sum of the six, which would be 163984.
    EXPECT_EQ(report.highTotalSales(), 56800);
    EXPECT_EQ(game.dayCount(), day);
    EXPECT_TRUE(Shows("ReportPopup"));
}

#else

TEST_F(TestPanel, IsNotInThePlayersGame) {
    Start();
    EXPECT_EQ(driver->Root().Find("UITest"), nullptr);
}

#endif

}  // namespace
}  // namespace solvarra
