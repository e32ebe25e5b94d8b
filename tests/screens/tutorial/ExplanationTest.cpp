/*
 * Checks the explanation cards from both sides: one opened directly must answer a single time even
 * with time stopped, and the four replayed from the menu must show their line and leave the
 * PinkCat flag unset.
 */
#include "engine/scene/Time.h"
#include "framework/PopupManager.h"
#include "screens/tutorial/TutorialPopup_PinkCat.h"
#include "screens/tutorial/TutorialReplayPopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using ExplanationTest = GameTest;

TEST_F(ExplanationTest, ATapOrTheBackKeyAnswersOnceEvenWhileTimeIsFrozen) {
    const Node& owner = StartStage();
    for (const bool byTap : {true, false}) {
        int answers = 0;
        PopupManager::Instance().Show<TutorialPopup_PinkCat>()->Init({&owner, [&] {
                                                                          ++answers;
                                                                          // The time scale is shared by the whole game, so the
                                                                          // answer restores it for the wait below and for the
                                                                          // next pass.
                                                                          Time::SetTimeScale(1);
                                                                      }});
        Wait(0.3F);
        Time::SetTimeScale(0);
        // The card opened 0.3 s ago and does not take an answer until CloseText shows, so this tap
        // must be lost.
        driver->Tap(Vec2{});
        EXPECT_EQ(answers, 0);

        WaitFor("CloseText", 0.3F);
        // The second press meets a card that has already answered and must not count again.
        for (int press = 0; press < 2; ++press) byTap ? driver->Tap(Vec2{}) : driver->Back();
        WaitUntilGone("TutorialPopup_PinkCat");
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(ExplanationTest, TheMenuReplaysEachWithoutMarkingItAsGiven) {
    StartStage();
    PopupManager::Instance().Show<TutorialReplayPopup>();
    for (const std::string name : {"FirstDrink", "RareFood", "RichCustomer", "PinkCat"}) {
        Tap("Btn" + name);
        Wait(1.2F);
        Shot("explanation-" + name);
        EXPECT_TRUE(TextOf("Line").starts_with(name == "FirstDrink" ? "5. " : "3. "));
        driver->Tap(Vec2{});
        WaitUntilGone("TutorialPopup_" + name);
    }
    Shot("explanation-menu");
    EXPECT_FALSE(GameManager::Instance().checkTutorial_PinkCat());
}

}  // namespace
}  // namespace solvarra
