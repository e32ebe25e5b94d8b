/*
 * Plays the start of a new game while the cloud holds another one, and checks when LoadDataPopup
 * offers that game. StoreInCloud stages a day and leaves its save text in the test platform's
 * cloud store; Start then runs the game, with LoadingPopup up while it waits for the answer.
 * Setting platform.answersHeld keeps answers back, so that a test can let them arrive late.
 */
#include "BuildSettings.h"
#include "framework/MessageManager.h"
#include "state/GameManager.h"
#include "state/save/DESEncryption.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class CloudOfferTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }

    /// Puts a game of that day into the cloud, and leaves the device without a save.
    void StoreInCloud(int day) {
        StartStage();
        Game().SetTutorialType(eTutorialType::AllFinish);
        // A new game stands at day 1, so 9 adds 8 and dayCount becomes 9.
        Game().restaurantData().AddDayCount(day - 1);
        Game().savedGame().gold = 4321;
        SetCloudText(Game().GetSaveData());
    }

    void SetCloudText(std::string text) { platform.cloudStore.Set("SolvarraRestaurantSaveData", std::move(text)); }

    void ExpectNoOffer() {
        WaitFor("BtnStart");
        // The pause gives a late offer time to appear; a wait that is still running fails the
        // check too.
        Wait(3);
        EXPECT_FALSE(Shows("LoadDataPopup") || Shows("LoadingPopup"));
    }
};

TEST_F(CloudOfferTest, AGameThatIsAheadIsOfferedAgainOnRequestAndThenApplied) {
    StoreInCloud(9);
    Start();
    WaitFor("LoadDataPopup");
    Wait(1);
    Shot("cloud-offer");
    // The first refusal leads to a question; confirming that one brings the offer back, and only
    // BtnApply takes it.
    Tap("BtnCancel");
    WaitUntilGone("LoadDataPopup");
    Wait(1);
    Shot("cloud-question");
    Tap("BtnConfirm");
    Tap("BtnApply");
    WaitUntilGone("LoadDataPopup");
    Tap("BtnConfirm");

    WaitFor("LoadingCat");
    EnterRestaurant();
    EXPECT_EQ(TextOf("BtnGold/Gold"), "4,321");
    EXPECT_EQ(platform.consent.requests, 2) << "one update and one form, in the first scene only";
    // Starting again shows that the applied game now comes from the device.
    Start();
    EXPECT_EQ(Game().dayCount(), 9);
}

TEST_F(CloudOfferTest, TurnedDownTwiceItLeavesTheNewGameAlone) {
    StoreInCloud(9);
    Start();
    Tap("BtnCancel");
    WaitUntilGone("LoadDataPopup");
    // This cancel answers the question that follows the refused offer.
    Tap("BtnCancel");
    ExpectNoOffer();
    EXPECT_EQ(Game().dayCount(), 1);
    EXPECT_TRUE(Game().firstLoadData());
}

TEST_F(CloudOfferTest, NothingIsOfferedThatIsNotAheadOrCannotBeRead) {
    // Day 1 is level with a new game, and level is not ahead.
    StoreInCloud(1);
    Start();
    ExpectNoOffer();

    // The text breaks off inside the nested restaurantData, after a day 9 that would count as
    // ahead if half a save were believed.
    const std::string cutShort = R"({"gold":"5", "restaurantData":"{\"dayCount\":\"9\")";
    for (const std::string& text : {std::string("no cipher"), DESEncryption::Encrypt(cutShort, build::kSavePassword)}) {
        SetCloudText(text);
        Start();
        ExpectNoOffer();
        EXPECT_TRUE(Game().firstLoadData());
        driver->Log().TakeLines();
    }
}

TEST_F(CloudOfferTest, AFailedSignInEndsTheWait) {
    StoreInCloud(9);
    platform.games.signInError = "refused";
    Start();
    WaitFor("LoadingPopup");
    // The limit is short so that only the failure can end the wait; an unanswered one is given up
    // to 16 seconds below.
    WaitUntilGone("LoadingPopup", 1.5F);
    ExpectNoOffer();
}

TEST_F(CloudOfferTest, ALateAnswerIsOfferedUnlessTheSceneHasBeenReloaded) {
    StoreInCloud(9);
    for (const bool reload : {false, true}) {
        platform.answersHeld = true;
        Start();
        WaitFor("LoadingPopup");
        if (reload) {
            // Reloads the scene while its request is still open, so the answer released below
            // belongs to a scene that is gone.
            Send(eMessageReceiver::GameMain, eMessageType::GameMain_OnFinishedLoadData);
            WaitFor("LoadingCat");
            WaitFor("BtnStart");
        }
        platform.answersHeld = false;
        Wait(2);
        EXPECT_EQ(Shows("LoadDataPopup"), !reload);
    }
}

TEST_F(CloudOfferTest, EachWaitEndsOnItsOwnAnswerEvenIfItHasGivenUp) {
    // The settings' wait for the backup overlaps the new game's for the cloud.
    Start();
    Tap("BtnOption");
    Tap("BtnLoadData");
    WaitFor("LoadingPopup");
    Wait(2);
    // A second popup of the same name gets the suffix _1, so both waits are looked for.
    EXPECT_FALSE(Shows("LoadingPopup") || Shows("LoadingPopup_1"));

    platform.answersHeld = true;
    Start();
    WaitFor("LoadingPopup");
    // No answer can come here, so the wait has to give up by itself before the late answer is let
    // through.
    WaitUntilGone("LoadingPopup", 16);
    platform.answersHeld = false;
    Wait(2);
    EXPECT_FALSE(Shows("LoadingPopup"));
}

}  // namespace
}  // namespace solvarra
