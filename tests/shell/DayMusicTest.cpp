#include "floor/GuestScenario.h"
#include "framework/SoundManager.h"

namespace solvarra {
namespace {

using DayMusicTest = GuestScenario;

eBGMType Track() {
    return SoundManager::Instance().CurrentBGMType();
}

TEST_F(DayMusicTest, TheMusicFollowsTheDayFromOpeningToTheNextMorning) {
    StartWith(1);
    EXPECT_EQ(Track(), eBGMType::GameMain);
    Open();
    EXPECT_EQ(Track(), eBGMType::RestaurantOpen);

    CallGuest();
    Serve(0);
    driver->TakeSounds();
    EndHours();
    EXPECT_TRUE(Played("FinishDayTime"));
    // A guest still eating calls for the closing tune once the cat has said it is closing time.
    WaitUntilGone("CharacterMessagePopup");
    EXPECT_EQ(Track(), eBGMType::RestaurantClose);

    TakePayment(0);
    WaitFor("ReportPopup");
    EXPECT_EQ(Track(), eBGMType::Report);
    Tap("BtnConfirm");
    WaitUntilGone("ReportPopup");
    // The day's takings earn the first grade, which is celebrated before the morning comes.
    WaitFor("RestaurantGradeUpgradePopup");
    Wait(1);
    driver->Tap(Vec2{0, -600});
    WaitFor("TodayNewsPopup");
    EXPECT_EQ(Track(), eBGMType::TodayNews);
}

}  // namespace
}  // namespace solvarra
