/*
 * Checks the events that interrupt or reshape the floor: the fever of a cheering day, explanations
 * that stop time, purchases, the expansion and the pointing finger. State is prepared through the
 * StartInRestaurant callback or bought later, and messages sent with Tell or Send take the place
 * of the play that would normally raise them. Many checks depend on exact waits, which place them
 * before or after a timed change, so a change to the game's timings can call for new numbers here.
 */
#include "engine/scene/Time.h"
#include "floor/RestaurantTest.h"

namespace solvarra {

namespace {

using FloorEvents = RestaurantTest;
using enum eMessageType;

void CheeringDay(GameManager& game) {
    // Marks the current day, so this has to run before the day opens.
    game.dayTimeData().SetSpecialDay(game.dayTimeData().day(), eSpecialDayType::CheearingUp);
}

TEST_F(FloorEvents, ThePinkCatStartsAFeverThatEndsByItself) {
    StartInRestaurant([](GameManager& game) {
        Buy(game, eUpgradeType::Restaurant_Seat, kFourChairs);
        Buy(game, eUpgradeType::Restaurant_Decoration, 5);
        Buy(game, eUpgradeType::Restaurant_Promote, 3);
        Stock(game, 5, 2);
        CheeringDay(game);
    });
    // Read before opening, as the fever raises the speed. The same value later shows that the
    // speed comes back exactly.
    const float calmSpeed = State().myCharacterMoveSpeed();
    Wait(1);
    Shot("floor-small-fans");
    Open();
    EXPECT_TRUE(State().myCharacterFeverTime());
    EXPECT_GT(State().myCharacterMoveSpeed(), calmSpeed);
    CallGuest();
    CallGuest();
    Wait(2.5F);
    Shot("floor-fever");

    WaitUntilGone("Fever");
    EXPECT_FALSE(State().myCharacterFeverTime());
    EXPECT_EQ(State().myCharacterMoveSpeed(), calmSpeed);
    // The fever ends first and the cat leaves after it, hence the two separate waits.
    WaitUntilGone("PinkCat");
    Shot("floor-small-full");
}

TEST_F(FloorEvents, TheBandDoesNotOutliveItsDay) {
    StartInRestaurant([](GameManager& game) {
        Buy(game, eUpgradeType::Restaurant_Promote, 1);
        Stock(game, 3);
        CheeringDay(game);
    });
    Open();
    // The day is cut short while the band is still playing, which leaves its ending to fall in the
    // next day.
    Floor().FinishDayTime();
    State().dayTimeData().AddDay();
    // This must follow AddDay, since day() then names the new day. Marking it as None keeps a
    // second band from hiding what the first one left behind.
    State().dayTimeData().SetSpecialDay(State().dayTimeData().day(), eSpecialDayType::None);
    State().SetGameStatusType(eGameStatusType::StnadBy);
    platform.random.nextInts = {kOrdinaryGuest};
    Floor().ResetRestart();
    EXPECT_FALSE(Shows("PinkCat"));
    EXPECT_EQ(State().pinkCatCustomerIndex(), -1);

    // The new day's fan has the index that the pink cat had.
    Wait(State().pinkCatCheeringTime() + 2);
    EXPECT_EQ(Guests().GetWaitingCustomerCount(), 1);
    EXPECT_NE(Guests().GetCustomerType(0), eCustomerType::WalkAway_TimeOver);
}

TEST_F(FloorEvents, AnExplanationHoldsTimeOnlyWhileItIsOpen) {
    StartInRestaurant([](GameManager& game) {
        Stock(game, 3);
        // Stock marks both explanations as seen, so the flags are cleared after it. In the other
        // order no explanation would open.
        game.savedGame().checkTutorial_RichCustomer = false;
        game.savedGame().checkTutorial_PinkCat = false;
    });
    Open();
    Tell(UIMyRestaurant_ShowAlertAppearText, ToInt(eCustomerSpecialType::RichCustomer));
    Wait(1);
    EXPECT_EQ(TextOf("BannerText"), "!! A rich guest is coming !!");
    Shot("floor-banner");
    WaitFor("TutorialPopup_RichCustomer");
    Wait(2);
    EXPECT_EQ(Time::TimeScale(), 0);
    driver->Tap(Vec2{0, -700});
    // Time runs again at once on the tap, before the popup has finished closing.
    EXPECT_EQ(Time::TimeScale(), 1);
    WaitUntilGone("TutorialPopup_RichCustomer");

    // Dismissed before time has stopped.
    Tell(UIMyRestaurant_ShowAlertAppearText, ToInt(eCustomerSpecialType::PinkCat));
    WaitFor("TutorialPopup_PinkCat");
    Wait(0.4F);
    driver->Back();
    // Long enough for a stop still pending from the opening to take effect, which would show as a
    // scale of 0.
    Wait(2);
    EXPECT_FALSE(Shows("TutorialPopup_PinkCat"));
    EXPECT_EQ(Time::TimeScale(), 1);

    // The rich guest was explained above, so the same message must not open the explanation again.
    Tell(UIMyRestaurant_ShowAlertAppearText, ToInt(eCustomerSpecialType::RichCustomer));
    Wait(5);
    EXPECT_FALSE(Shows("TutorialPopup_RichCustomer"));
}

TEST_F(FloorEvents, AddButtonsOfferWhatComesNextAndPurchasesShow) {
    StartInRestaurant();
    const auto buySeatLevel = [&](eMessageType message) {
        // The level is bought before the message goes out, so the floor already finds the new
        // level when it reacts.
        Buy(State(), eUpgradeType::Restaurant_Seat, 1);
        Tell(message);
        Wait(2);
    };
    EXPECT_EQ(WaitFor("BtnAddChair").LocalPosition(), Vec2(105, 265));
    EXPECT_EQ(WaitFor("BtnAddFurniture").LocalPosition(), Vec2(-165, 105));
    EXPECT_FALSE(Shows("BtnAddWaitingLine"));

    buySeatLevel(UIMyRestaurant_PurchaseChair);
    EXPECT_TRUE(Shows("Chair01"));
    EXPECT_TRUE(Floor().Seats().CheckEmptySeat(1));
    EXPECT_FALSE(Shows("Vase"));

    // Two levels go by with one message here: this one silently, the next through buySeatLevel.
    // The floor has to catch up with both.
    Buy(State(), eUpgradeType::Restaurant_Seat, 1);
    buySeatLevel(UIMyRestaurant_PurchaseWaitingLine);
    EXPECT_EQ(WaitFor("Carpet").Size(), Vec2(100, 120));
    buySeatLevel(UIMyRestaurant_RefreshChair);
    EXPECT_EQ(WaitFor("Chair00").LocalPosition(), Vec2(-105, 310));
    EXPECT_EQ(WaitFor("BtnAddWaitingLine").LocalPosition(), Vec2(-165, -200));
    Shot("floor-offers");
}

TEST_F(FloorEvents, TheExpansionMovesTheLineAndTheMatsAtOnce) {
    StartInRestaurant([](GameManager& game) {
        Buy(game, eUpgradeType::Restaurant_Seat, kFourChairs);
        Buy(game, eUpgradeType::Restaurant_Decoration, 5);
    });
    EXPECT_FALSE(Shows("BtnAddFurniture"));
    // One purchase beyond the seven of kFourChairs, which is the one that the expansion message
    // below belongs to.
    Buy(State(), eUpgradeType::Restaurant_Seat, 1);
    Send(eMessageReceiver::GameMain, GameMain_PlayMyRestaurantExpension);
    Wait(3);
    // All four pieces must end at the same x. One left behind is named in the failure.
    for (const char* name : {"Entrance", "Carpet", "BlockLine", "Decoration00"})
        EXPECT_EQ(WaitFor(name).ScreenPosition().x, -280) << name;
    EXPECT_TRUE(Shows("BtnAddChair"));
    EXPECT_TRUE(Shows("BtnAddFurniture"));
    Shot("floor-expanded");
}

TEST_F(FloorEvents, AFingerPointsAtWhatAHesitatingPlayerShouldTap) {
    StartInRestaurant([](GameManager& game) { Stock(game, 3); });
    Open();
    // The finger waits for hesitation: it is absent after 2 seconds and due within the next 5.
    Wait(2);
    EXPECT_FALSE(Shows("FingerDown"));
    // The first hint points low on the screen and the later one high up, so the heights tell the
    // call button's hint from the one for the guest's order.
    EXPECT_LT(WaitFor("FingerDown", 5).ScreenPosition().y, -400);
    CallGuest();
    WaitUntilGone("FingerDown", 1);
    WaitForGuest(0, eCustomerType::InOrder);
    EXPECT_GT(WaitFor("FingerRight", 6).ScreenPosition().y, 250);
    Shot("floor-hint");
}

}  // namespace

}  // namespace solvarra
