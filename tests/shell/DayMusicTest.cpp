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

/// Whether the fever is over before the business hours end, or still runs.
class FeverDayMusicTest : public GuestScenario, public testing::WithParamInterface<bool> {};

TEST_P(FeverDayMusicTest, TheClosingTuneFollowsADayWithAFever) {
    StartWith(1, [](GameManager&) { Staging::SetSpecialDay(eSpecialDayType::CheearingUp); });
    Open();
    WaitFor("PinkCat");
    EXPECT_EQ(Track(), eBGMType::FeverTime);
    const bool isOver = GetParam();
    if (isOver) {
        WaitUntil([] { return !State().myCharacterFeverTime(); }, "the fever's end", State().pinkCatCheeringTime());
        Wait(1.5F);
        EXPECT_EQ(Track(), eBGMType::RestaurantOpen);
    }

    // The pink cat came first.
    CallGuest();
    Serve(1);
    driver->TakeSounds();
    EndHours();
    EXPECT_FALSE(State().myCharacterFeverTime());
    WaitUntilGone("CharacterMessagePopup");
    EXPECT_EQ(Track(), eBGMType::RestaurantClose);
    TakePayment(1);
    WaitFor("ReportPopup");
    EXPECT_EQ(Track(), eBGMType::Report);
    EXPECT_FALSE(Played("RestaurantOpen"));
}

INSTANTIATE_TEST_SUITE_P(Fevers, FeverDayMusicTest, testing::Bool(), [](const auto& isOver) {
    return isOver.param ? "OverBeforeTheClosing" : "RunningAtTheClosing";
});

}  // namespace
}  // namespace solvarra
