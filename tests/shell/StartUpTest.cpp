/*
 * Plays the game from launch through the test driver, looking up popups and texts by name as a
 * player would meet them. Tests that care about start-up write a save first and then call Start,
 * since the save has to exist when the game loads; the others begin in the open restaurant. What
 * the screen cannot tell is read from the GameManager singleton or from the platform.
 */
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "popups/common/CommonPopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, LeadsFromTheLogoThroughTheTitleIntoTheRestaurant) {
    SaveGame([](GameManager& game) { game.savedGame().gold = 12345; });
    Start();
    EXPECT_TRUE(Shows("LogoPopup"));
    EXPECT_EQ(SoundManager::Instance().CurrentBGMType(), eBGMType::GameMain);
    EXPECT_EQ(GameManager::Instance().currentUIType(), eUIType::Title);

    EnterRestaurant();
    Shot("morning");
    EXPECT_FALSE(Shows("UITitle"));
    EXPECT_EQ(GameManager::Instance().currentUIType(), eUIType::MyRestaurant);
    EXPECT_EQ(TextOf("BtnGold/Gold"), "12,345");
    // Empties the record of sounds heard so far, so that the loop below judges only the second
    // that follows.
    driver->TakeSounds();
    Wait(1);
    for (const std::string& sound : driver->TakeSounds()) EXPECT_FALSE(sound.starts_with("Walk")) << "the cat stands";
}

TEST_F(StartUpTest, CountsEachRealDayOnce) {
    SaveGame();
    const int before = GameManager::Instance().restaurantData().continueDayCount();
    const auto daysAfterRestart = [&] {
        GameManager::Instance().SaveData_ToLocal();
        Start();
        return GameManager::Instance().restaurantData().continueDayCount() - before;
    };
    EXPECT_EQ(daysAfterRestart(), 0);
    // Three days pass between two starts, yet the count rises by 1: it counts days on which the
    // game was started, not days elapsed.
    driver->AdvanceClock(TimeSpan::FromDays(3).totalSeconds);
    EXPECT_EQ(daysAfterRestart(), 1);
    EXPECT_TRUE(GameManager::Instance().GetQuestData(eQuestType::Connect)->complete());
    EXPECT_EQ(daysAfterRestart(), 1);
}

TEST_F(StartUpTest, ShowsTheNoticeOfANewVersionUntilItHasBeenRead) {
    SaveGame([](GameManager& game) { game.savedGame().prevGameVersion = "v.0.9"; });
    Start();
    WaitFor("NotiPopup");
    Wait(1);
    // Being on screen for a second does not mark the notice as read; closing it does.
    EXPECT_TRUE(GameManager::Instance().CheckNotiPopop());
    driver->Back();
    WaitUntilGone("NotiPopup");
    EXPECT_FALSE(GameManager::Instance().CheckNotiPopop());
}

TEST_F(StartUpTest, BackClosesPopupsThenAsksThenWarnsThenQuits) {
    StartInRestaurant();
    CommonPopup::Tell("Hello");
    Wait(1);
    driver->Back();
    WaitUntilGone("CommonPopup");
    EXPECT_FALSE(Shows("SelectPopup"));

    driver->Back();
    Wait(1);
    const std::string question = TextOf("Desc");
    Shot("exit");
    driver->Back();
    EXPECT_NE(TextOf("Desc"), question);
    EXPECT_FALSE(platform.QuitRequested());

    // The warning is given only once.
    Tap("BtnCancel");
    WaitUntilGone("SelectPopup");
    // Brings the question back. The next Back quits at once, because the warning was used up
    // before the cancel.
    driver->Back();
    EXPECT_FALSE(platform.QuitRequested());
    driver->Back();
    EXPECT_TRUE(platform.QuitRequested());
}

TEST_F(StartUpTest, TheExitDialogsButtonQuits) {
    StartInRestaurant();
    driver->Back();
    Tap("BtnConfirm");
    WaitUntil([&] { return platform.QuitRequested(); }, "the end", 1);
}

TEST_F(StartUpTest, ATouchLeavesARippleThatFades) {
    StartInRestaurant();
    driver->Tap(Vec2{300, -300});
    // The timeout of 0 demands that the ripple exists right after the tap.
    EXPECT_EQ(WaitFor("Ripple", 0).ScreenPosition(), (Vec2{300, -300}));
    WaitUntilGone("Ripple", 1);
}

TEST_F(StartUpTest, AReloadKeepsTheGameAndNothingOfTheOldScene) {
    StartInRestaurant();
    GameManager& game = GameManager::Instance();
    game.savedGame().gold = 777;
    bool staleActionRan = false;
    // This timer and the popup below are left pending so that the reload has something of the old
    // scene to drop.
    QNTimerController::Instance().PlayTimerAnimation(1, {&game, [&] { staleActionRan = true; }});
    CommonPopup::Tell("Hello");

    Send(eMessageReceiver::GameMain, eMessageType::GameMain_OnFinishedLoadData);
    WaitFor("LoadingCat", 1);
    Wait(0.5F);
    Shot("loading");
    WaitFor("UITitle", 2);
    EXPECT_FALSE(Shows("LogoPopup"));

    EnterRestaurant();
    EXPECT_EQ(TextOf("BtnGold/Gold"), "777");
    EXPECT_FALSE(staleActionRan);
    // A "Hello" popup left over from before the reload would take this Back, and the exit question
    // would not open.
    driver->Back();
    WaitFor("SelectPopup", 1);
}

}  // namespace
}  // namespace solvarra
