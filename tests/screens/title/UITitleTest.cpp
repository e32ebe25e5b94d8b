/*
 * Plays through the title screen: the logo, the cat that starts the game, the chest with the
 * credits, the mailbox with the notice and the people passing by. Most tests save a game first and
 * start from it; the one for a new player starts without saving, and the one for the street runs
 * its controller alone on a stage. Several results are read from the sounds played.
 */
#include <algorithm>

#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "screens/title/UITitleCustomerController.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class UITitleTest : public GameTest {
protected:
    // The game has to be saved before Start, which would otherwise begin as for a new player.
    void StartAtTitle(const Prepare& prepare = {}) {
        SaveGame(prepare);
        Start();
        WaitFor("BtnStart");
        Wait(1);
    }

    void CloseByBackKey(std::string_view popup) {
        WaitFor(popup, 3);
        Wait(1);
        driver->Back();
        WaitUntilGone(popup, 3);
    }
};

TEST_F(UITitleTest, EachLogoIsCompleteBeforeTheGameCanStart) {
    // German shows the English logo, whose last piece is the third; the Korean one has eleven.
    for (const auto& [language, lastPiece] : {std::pair{eLanguageType::German, "UITitleEnglish/Piece03"},
                                              {eLanguageType::Korean, "UITitleKorean/Piece11"}}) {
        SaveGame();
        Start();
        LocalizeManager::Instance().SetCurrLanguage(language);
        WaitFor("Piece01");
        // Tapped while the logo is still being put together. The cat must not wake, which the
        // missing sound shows.
        driver->Tap(Vec2{0, -490});
        WaitFor(lastPiece, 2);
        EXPECT_FALSE(Played("WakeUp"));
        Wait(7);
        Shot(Format("title-{0}", language));
    }
}

TEST_F(UITitleTest, TheCatWakesLeavesAndShutsItsDoor) {
    StartAtTitle();
    Tap("BtnStart");
    Wait(0.8F);
    Shot("title-waking");
    // A second tap while the cat is already waking. Each sound is counted below and must have come
    // once, so this tap may not start the sequence again.
    driver->Tap(Vec2{0, -490});
    WaitUntil([&] { return driver->Find("UITitle/Cat")->LocalPosition().y < -280; }, "the cat to come out", 3);
    Shot("title-leaving");
    WaitUntilGone("UITitle", 3);
    const std::vector<std::string> sounds = driver->TakeSounds();
    for (const char* sound : {"WakeUp", "DoorOpen", "DoorClose"})
        EXPECT_EQ(std::ranges::count(sounds, sound), 1) << sound;
}

TEST_F(UITitleTest, TheChestHoldsTheCreditsAndSilencesTheStartButton) {
    StartAtTitle();
    for (int visit = 0; visit < 2; ++visit) {
        Tap("BtnBox");
        Wait(0.6F);
        Shot("title-chest");
        WaitFor("CreditsPopup", 2);
        // The result is dropped on purpose: it clears earlier sounds, so that the next check
        // covers only the time with the credits open.
        driver->TakeSounds();
        Wait(3);
        EXPECT_FALSE(Played("TutorialClick"));
        CloseByBackKey("CreditsPopup");
        Wait(3);
        EXPECT_TRUE(Played("TutorialClick"));
        EXPECT_EQ(SoundManager::Instance().CurrentBGMType(), eBGMType::GameMain);
    }
}

TEST_F(UITitleTest, TheMailBoxHoldsTheNotice) {
    StartAtTitle();
    for (int visit = 0; visit < 2; ++visit) {
        Tap("BtnMailBox");
        // Taps again while the notice is on its way; this must not leave a second popup behind
        // once the first is closed.
        TapOver("BtnMailBox");
        CloseByBackKey("NotiPopup");
        Wait(1);
        EXPECT_FALSE(Shows("NotiPopup_1"));
    }
}

TEST_F(UITitleTest, ANewPlayerHasNoMailAndNoPassersBy) {
    platform.reachability = Reachability::NotReachable;
    Start();
    WaitFor("BtnStart");
    Wait(1);
    TapOver("BtnMailBox");
    Wait(7);
    EXPECT_FALSE(Shows("NotiPopup"));
    EXPECT_FALSE(Shows("Customer00"));
    Tap("BtnStart");
    EXPECT_EQ(GameManager::Instance().tutorialType(), eTutorialType::GoToSolvarra);
}

TEST_F(UITitleTest, PassersByAreReusedAndDrawnFromBackToFront) {
    auto& street = Instantiate<UITitleCustomerController>(StartStage(), "Street");
    const auto heights = [&] {
        // Gathers the heights of active walkers in child order, so the sorting check below is
        // about the order in the node tree: the higher a walker stands, the earlier it comes.
        std::vector<float> found;
        for (int i = 0; i < street.GetNode().ChildCount(); ++i) {
            const Node& walker = street.GetNode().Child(i);
            if (walker.IsActiveSelf()) found.push_back(walker.LocalPosition().y);
        }
        return found;
    };
    for (int crowd = 0; crowd < 2; ++crowd) {
        for (int i = 0; i < 5; ++i) street.PlayAppearCustomer_WalkAway();
        EXPECT_EQ(heights().size(), 5U);
        EXPECT_TRUE(std::ranges::is_sorted(heights(), std::greater()));
        WaitUntil([&] { return heights().empty(); }, "an empty street");
    }
    // Ten walkers have passed in two crowds of five, yet there are only five nodes, so the second
    // crowd reused those of the first.
    EXPECT_EQ(street.GetNode().ChildCount(), 5);

    // At the weekend the opening brings two at once.
    while (GameManager::Instance().GetSpecialDay_Holiday_PasserByTime() == 0) GameManager::Instance().Test_AddDay();
    street.Init();
    street.StartCustomerTimer_OpenRestaurant();
    Wait(1.1F);
    EXPECT_TRUE(Shows("Customer00") && Shows("Customer01"));
    street.StopCustomerTimer();
    street.Init();
    // With the timer stopped, nobody new may turn up, however long the wait.
    Wait(10);
    EXPECT_TRUE(heights().empty());
}

}  // namespace
}  // namespace solvarra
