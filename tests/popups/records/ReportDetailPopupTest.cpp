/*
 * Opens the statistics popup twice in one game, first with the figures of a new restaurant and
 * then after sales, upgrades and a record were added. The second opening must show the new
 * figures, so nothing from the first may be kept.
 */
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

using ReportDetailPopupTest = GameTest;

TEST_F(ReportDetailPopupTest, ShowsTheFiguresAsTheyAreAtEachOpening) {
    StartInRestaurant();
    Tap("BtnDayCount");
    WaitFor("CloseText");
    Shot("statistics-start");
    EXPECT_EQ(TextOf("DayCount/Value"), "Day 2");
    EXPECT_EQ(TextOf("SaleFood/Value"), "0");
    EXPECT_EQ(TextOf("Grade/Value"), "Unranked");
    driver->Tap(Vec2{0, 720});
    WaitUntilGone("ReportDetailPopup");

    GameManager& game = GameManager::Instance();
    ReportData& report = game.reportData();
    report.AddFoodSold(1, 4321);
    report.AddDrinkSold(1, 2100);
    report.AddCustomer(1, 3650);
    report.AddSales(1, 1200000);
    report.AddTip(1, 34567);
    Staging::BuyEverything();
    Staging::SetRecord(20000);
    Tap("BtnDayCount");
    WaitFor("CloseText");
    Shot("statistics-end");
    EXPECT_EQ(TextOf("SaleFood/Value"), "4,321");
    EXPECT_EQ(TextOf("SaleDrink/Value"), "2,100");
    // Sales and tips are added up: 1,200,000 and 34,567 make 1,234,567.
    EXPECT_EQ(TextOf("TotalHighSales/Value"), "1,234,567");
    EXPECT_EQ(TextOf("HighSales/Value"), "20,000");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Legend");
    // Taken from the game, since buying everything decides the percentage.
    EXPECT_EQ(TextOf("TipPercent/Value"), Format("{0}%", game.tipPercent()));

    Tap("BtnTutorial");
    WaitFor("TutorialReplayPopup");
    Wait(1);
    driver->Back();
    WaitUntilGone("TutorialReplayPopup");
    // The back key closed only the replay on top. The statistics need a second press.
    EXPECT_TRUE(Shows("ReportDetailPopup"));
    driver->Back();
    WaitUntilGone("ReportDetailPopup");
}

}  // namespace
}  // namespace solvarra
