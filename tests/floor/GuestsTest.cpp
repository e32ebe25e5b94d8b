/*
 * Plays guests' visits in the whole game, from the call at the door to the payment, and checks
 * what the player sees as well as what is booked. The steps of GuestScenario wait for one phase,
 * tap, and wait for the next, so each test can stop between two phases and look. Some tests call
 * the guests' manager directly to make events overlap that taps could hardly time. Chance is
 * switched off by StartWith, so special days, special guests and rolls are set by the test itself.
 */
#include "floor/GuestScenario.h"
#include "framework/PopupManager.h"
#include "popups/effects/PaymentEffectPopup.h"

namespace solvarra {
namespace {

using GuestsTest = GuestScenario;
using Course = eFoodCategoryType;
using Effect = eUpgradeRewardType;
using Phase = eCustomerType;

// Buys upgrades until the wanted numbers are reached, so the arguments are totals and not
// additions.
void BuySeats(int chairs, int waitingPlaces = 1) {
    Staging::BuyUntil(eUpgradeType::Restaurant_Seat, Effect::Chair, static_cast<float>(chairs));
    Staging::BuyUntil(eUpgradeType::Restaurant_Seat, Effect::WaitingLine, static_cast<float>(waitingPlaces));
}

TEST_F(GuestsTest, AGuestEatsThreeCoursesTipsAndPays) {
    // One dish for each course, so the order takes all there is, and the stock is already 0 before
    // the guest has eaten anything.
    StartWith(1, [](GameManager&) {
        Staging::Stock(eFoodItemType::Cola, 1, eFoodGradeType::Rare);
        Staging::Stock(eFoodItemType::Cake, 1, eFoodGradeType::SuperRare);
    });
    Staging::SetSpecialDay(eSpecialDayType::TipDay);
    Open();
    CallGuest();
    Wait(2.2F);
    Shot("guest-called");
    WaitForGuest(0, Phase::Waiting_Order);
    EXPECT_EQ(Guests().GetCustomerPosition(0), Vec2(-100, 280));
    EXPECT_EQ(State().GetTodayItemListCount(), 0) << "the whole order is taken at the door";
    Wait(1);
    Shot("guest-choosing");

    // `plates` counts the finished courses, so the plates are expected at heights 270, 280 and
    // 290.
    for (int plates = 0; const Course course : CustomerOrder::kCourses) {
        WaitForGuest(0, Phase::InOrder);
        EXPECT_EQ(Guests().GetCourseType(0), course);
        Wait(0.5F);
        Shot(Format("guest-orders-{0}", EnumName(course)));
        Serve(0);
        const Vec2 onStack{-40, 270 + 10 * plates++};
        // The plate may still be moving when it first shows, so the test waits for the place
        // instead of reading it once.
        WaitUntil([&] { return WaitFor("Food00").LocalPosition() == onStack; }, "the plate on top of the others");
        Wait(1.2F);
        Shot(Format("guest-eats-{0}", EnumName(course)));
    }

    WaitFor("Food00/OnPlate/Tip");
    EXPECT_TRUE(Shows("CustomerTipItem00"));
    Wait(0.6F);
    Shot("guest-tips");
    Tap("Food00/BtnCleanPlate");
    // The tip is booked at the tap, while its coins are still flying.
    EXPECT_EQ(Report().GetTip(State().dayCount()), State().GetCustomerFoodTip());
    Wait(0.5F);
    Shot("guest-tip-coins");
    WaitUntilGone("TipEffectPopup");
    EXPECT_TRUE(Shows("Food00/AlertBox/Icon")) << "the first tap only takes the tip";
    Tap("Food00/AlertBox");
    WaitUntilGone("Food00");

    Shot("guest-waits-to-pay");
    TakePayment(0);
    Wait(0.4F);
    Shot("guest-pays");
    EXPECT_EQ(Sales(), PriceOfSold(Course::Food) + PriceOfSold(Course::Drink) + PriceOfSold(Course::Dessert));
    // Checked a second time after the payment, which must not add the tip again.
    EXPECT_EQ(Report().GetTip(State().dayCount()), State().GetCustomerFoodTip());
}

TEST_F(GuestsTest, ATipReachesTheTakingsOnceWhileAPaymentIsOnItsWay) {
    StartWith(1);
    Staging::SetSpecialDay(eSpecialDayType::TipDay);
    Open();
    CallGuest();
    Serve(0);
    WaitFor("Food00/OnPlate/Tip");
    WaitForGuest(0, Phase::Waiting_Payment);
    Tap(NameOf(0) + "/AlertBox");
    // The bill is booked before its coins arrive. Between the two, the sales and the number on the
    // screen differ, and that is the moment this test needs.
    WaitUntil([] { return Sales() > 0; }, "the bill to be booked");
    const int tip = State().GetCustomerFoodTip();
    Tap("Food00/BtnCleanPlate");
    WaitUntilGone("TipEffectPopup");
    Wait(0.3F);
    // If the payment had already ended, the next check would no longer show that the display
    // leaves the bill out. The test stops in that case.
    ASSERT_TRUE(Guests().GetCustomerType(0) != Phase::ExitRestaurant || Shows("PaymentEffectPopup"))
        << "the payment is still on its way";
    Shot("takings-tip");
    EXPECT_EQ(TextOf("Takings/Gold"), std::to_string(tip));
    WaitForGuest(0, Phase::ExitRestaurant);
    WaitUntilGone("PaymentEffectPopup");
    // Now both amounts have arrived, and each has been added once.
    EXPECT_EQ(TextOf("Takings/Gold"), std::to_string(tip + Sales()));
}

TEST_F(GuestsTest, AHungryGuestOrdersOneMoreAndPaysForBoth) {
    StartWith(2);
    Staging::SetSpecialDay(eSpecialDayType::EatFoodMany);
    Open();
    CallGuest();
    Serve(0);
    WaitFor("OneMoreFoodItem00");
    // The plate can't be cleared between the two dishes, as the guest goes on eating.
    EXPECT_FALSE(Shows("Food00/BtnCleanPlate"));
    Wait(0.4F);
    Shot("guest-one-more");
    Serve(0);
    TakePayment(0);
    EXPECT_EQ(Sales(), 2 * PriceOfSold(Course::Food));
}

TEST_F(GuestsTest, TheThirdCallOfDayEightBringsARichGuestWhoPaysDouble) {
    StartWith(3, [](GameManager&) {
        BuySeats(3, 3);
        SkipToDay(8);
    });
    Open();
    for (int guest = 0; guest < 3; ++guest) CallGuest();
    WaitUntil([&] { return Guests().GetEnterCustomerCount() == 3; }, "all three to enter");
    // Percent rolls are lost in this scenario, so luck doesn't make the third guest rich. Guests
    // are counted from 0, which makes the third one number 2.
    EXPECT_FALSE(Guests().CheckCustomerRich(1));
    ASSERT_TRUE(Guests().CheckCustomerRich(2));
    WaitForGuest(2, Phase::InOrder);
    EXPECT_TRUE(Shows("Sparkles/Sparkle"));
    EXPECT_TRUE(Shows("Customer02/Flash"));
    Shot("rich-seated");

    Serve(2);
    TakePayment(2);
    EXPECT_TRUE(Shows("DoubleItem"));
    EXPECT_FALSE(Shows("Customer02/Flash"));
    Wait(0.25F);
    Shot("rich-pays");
    // One dish at twice its price. The other two guests haven't paid, so nothing else is in the
    // day's sales.
    EXPECT_EQ(Report().GetSales(8), 2 * PriceOfSold(Course::Food));
    Wait(1.5F);
    EXPECT_FALSE(Shows("Sparkles/Sparkle"));
}

TEST_F(GuestsTest, OneRollDecidesBetweenTheSpecialGuests) {
    using enum eCustomerSpecialType;
    StartWith(1, [](GameManager&) { Staging::BuyEverything(); });
    const int pink = static_cast<int>(State().pinkCatPercent());
    const int rich = State().richCustomerPercnet();
    ASSERT_TRUE(pink > 0 && rich > 0);
    Guests().Init();
    // Feeds in exactly one roll and sets the pink cat's flag anew, so a result doesn't depend on
    // the flag that the call before left.
    const auto decide = [&](int roll, bool pinkCatPending) {
        State().SetCheckPinkCat(pinkCatPending);
        platform.random.nextInts = {roll};
        return Guests().CheckSpecialCustomer();
    };
    // The lowest rolls belong to the pink cat, the next ones to the rich guest and the rest to
    // nobody. With 5 and 10 percent, 0 to 4 would be pink, 5 to 14 rich, and 15 and above none.
    EXPECT_EQ(decide(pink - 1, false), PinkCat);
    EXPECT_TRUE(State().checkPinkCat());
    EXPECT_EQ(decide(pink + rich, false), None);
    EXPECT_EQ(decide(pink, false), RichCustomer);
    EXPECT_EQ(decide(pink + rich - 1, false), RichCustomer);
    // While a pink cat is pending, its rolls fall to the rich guest. This is the third one, so the
    // order of these calls matters for the check below.
    EXPECT_EQ(decide(0, true), RichCustomer);
    EXPECT_EQ(decide(pink, false), None) << "three rich guests are a day's most";
    State().SetTutorialType(eTutorialType::ContinueBusiness);
    // The limit on rich guests would not stop a roll of 0 from bringing a pink cat. Only the
    // tutorial can be the reason for None here.
    EXPECT_EQ(decide(0, false), None);
}

TEST_F(GuestsTest, FansWaitBeforeOpeningAndAnswerATapWithAHeart) {
    StartWith(5, [](GameManager&) {
        BuySeats(3, 3);
        Staging::BuyUntil(eUpgradeType::Restaurant_Promote, Effect::FanCustomer, 3);
    });
    Wait(1);
    ASSERT_EQ(Guests().GetWaitingCustomerCount(), 3);
    Tap("Customer02/BtnBody");
    const Node& heart = WaitFor("Heart/Picture");
    EXPECT_EQ(heart.LocalPosition(), Vec2(-165, -60));
    Wait(0.5F);
    Shot("fans");
    Wait(1.75F);
    // The heart has risen from where it started but is still there. It has half a second left to
    // go.
    EXPECT_GT(heart.LocalPosition().y, -60);
    WaitUntilGone("Heart", 0.5F);

    Open();
    WaitForGuest(2, Phase::Waiting_Order);
    EXPECT_EQ(Guests().GetEnterCustomerCount(), 3) << "they come in without a call";
}

TEST_F(GuestsTest, AGuestWhoFindsTheLineFullTurnsAway) {
    StartWith(5);
    Open();
    const int places = State().waitingLineCount();
    // One call more than there are places, all in the same frame, so nobody can enter and free a
    // place in between. The guest with the number `places` is the one too many.
    for (int call = 0; call <= places; ++call) Guests().PlayMoveAnimation_CustomerCall();
    EXPECT_EQ(Guests().GetWaitingCustomerCount(), places);
    WaitFor(NameOf(places) + "/AlertBox");
    Wait(0.6F);
    Shot("line-full");
    WaitForGuest(places, Phase::WalkAway_TimeOver);
    WaitUntilGone("Customers/" + NameOf(places));
}

TEST_F(GuestsTest, TwoBreakAwaysAtOnceSendTheLineHome) {
    StartWith(9, [](GameManager&) { BuySeats(1, 4); });
    Open();
    const int chairs = State().chairCount();
    while (Guests().GetEnterCustomerCount() + Guests().GetWaitingCustomerCount() < chairs + 4) CallGuest();
    // The last in line has to have arrived, or the break-away would meet guests who are still
    // walking in.
    WaitForGuest(chairs + 3, Phase::Waiting_Enter);
    Wait(2);

    Floor().PlayMoveAllCustomer_BreakAway();
    Wait(0.3F);
    // Starts while the first wave is still under way. The line is sent home and pulled forward at
    // once, and nobody may end up in it again.
    Guests().PlayMoveAllCustomer_WalkAway_LackOfFood();
    Guests().PlayPullWaitingLineAnimation();
    Wait(1);
    Shot("break-away");
    EXPECT_EQ(Guests().GetWaitingCustomerCount(), 0);
    for (int guest = chairs; guest < chairs + 4; ++guest)
        EXPECT_EQ(Guests().GetCustomerType(guest), Phase::WalkAway_TimeOver);
    for (int guest = chairs; guest < chairs + 4; ++guest) WaitUntilGone("Customers/" + NameOf(guest));
    EXPECT_EQ(State().gameStatusType(), eGameStatusType::OpenRestaurant);
}

TEST_F(GuestsTest, AtClosingTheLineLeavesFromItsEndOneByOneAndOnlyOneLooksSad) {
    constexpr int kLine = 4;
    StartWith(9, [](GameManager&) { BuySeats(1, kLine); });
    Open();
    const int first = State().chairCount();
    while (Guests().GetEnterCustomerCount() + Guests().GetWaitingCustomerCount() < first + kLine) CallGuest();
    WaitForGuest(first + kLine - 1, Phase::Waiting_Enter);
    Wait(2);

    EndHours();
    // The step at which each of the line set off, and the one at which the line was let go.
    std::vector<int> setOff(kLine, -1);
    int cleared = -1;
    for (int step = 0; cleared < 0; ++step) {
        // Ends the test after 30 seconds of frames, as the loop would otherwise run on if the line
        // never cleared.
        ASSERT_LT(step, 60 * 30) << "the line never left";
        for (int place = 0; place < kLine; ++place) {
            // Records only the first step at which a guest is seen walking away, one frame at a
            // time. A longer wait would blur the pauses.
            if (setOff[place] < 0 && Guests().GetCustomerType(first + place) == Phase::WalkAway_TimeOver)
                setOff[place] = step;
        }
        if (setOff[0] >= 0 && Guests().GetWaitingCustomerCount() == 0) cleared = step;
        driver->Step();
    }
    // Frames of 1/60 s: a pause of 0.15 to 0.25 s lasts 9 to 15 of them, give or take the one it ends in.
    const auto isPause = [](int frames) { return frames >= 9 && frames <= 16; };
    // The guest behind sets off earlier, so the difference is positive. Steps 40, 28, 14 and 2
    // from head to end would give pauses of 12, 14 and 12 frames.
    for (int place = 0; place + 1 < kLine; ++place)
        EXPECT_TRUE(isPause(setOff[place] - setOff[place + 1])) << "place " << place;
    EXPECT_TRUE(isPause(cleared - setOff[0])) << "the head has its pause too";
    EXPECT_EQ(State().gameStatusType(), eGameStatusType::FinishRestaurant) << "a guest is still inside";

    Wait(0.5F);
    int sad = 0;
    // Counted once all of them are walking, as the alert box over a guest is what shows its mood.
    for (int place = 0; place < kLine; ++place) sad += Shows(NameOf(first + place) + "/AlertBox") ? 1 : 0;
    EXPECT_EQ(sad, 1);
    Shot("closing-line");
}

TEST_F(GuestsTest, TheFourthWaitsSeatedAndAQuickPayerDoesNotTurnPayableAgain) {
    StartWith(4, [](GameManager&) {
        BuySeats(4);
        Staging::Buy(eUpgradeType::MyCharacter_Payment,
                     State().GetUpgradeDataListCount(eUpgradeType::MyCharacter_Payment));
    });
    Open();
    for (int guest = 0; guest < 4; ++guest) CallGuest();
    WaitUntil([&] { return Guests().GetEnterCustomerCount() == 4; }, "all four to enter");
    WaitForGuest(3, Phase::InOrder);
    Shot("four-orders");
    Staging::SetSpecialDay(eSpecialDayType::TipDay);
    for (int guest = 0; guest < 4; ++guest) Serve(guest);
    // Three guests fill the counter, so the fourth keeps its seat until a place is free.
    WaitUntil([&] { return Guests().GetWaitingGoToPaymentListCount() == 1; }, "one to stay seated");
    WaitUntil([&] { return Guests().GetCounterCustomerListCount() == 3; }, "three at the counter");
    Wait(0.6F);
    Shot("counter-full");

    // The second leaves while its step forward is still to come, and the third in the middle of its own.
    for (const float pause : {0.1F, 0.55F, 1.0F}) {
        // The payer is asked for anew in each round, because every guest who leaves changes the
        // list.
        const int payer = Guests().GetCharacterIndex_FromCounterCustomerList();
        Guests().PlayMoveAnimation_ExitRestaurant(payer);
        Wait(pause);
    }
    int leaving = 0;
    for (int guest = 0; guest < 4; ++guest) {
        // A guest whose late step forward had turned it payable again would not be counted here,
        // and the sum would fall short of three.
        if (Guests().GetCustomerType(guest) != Phase::ExitRestaurant) continue;
        ++leaving;
        EXPECT_NEAR(Guests().GetCustomerPosition(guest).x, 165, 5) << "it goes through the door";
    }
    EXPECT_EQ(leaving, 3);
    const int last = Guests().GetCharacterIndex_FromCounterCustomerList();
    WaitForGuest(last, Phase::Waiting_Payment);
    Wait(1);
    // The fourth has moved up to the counter after the others left.
    EXPECT_EQ(Guests().GetCustomerPosition(last), Vec2(165, 110));
    Tap(NameOf(last) + "/BtnBody");
    WaitForGuest(last, Phase::ExitRestaurant);
    // The first three were sent off directly and not by a tap, so only the last guest's bill is in
    // the sales.
    EXPECT_EQ(Sales(), PriceOfSold(Course::Food));
}

TEST_F(GuestsTest, APaymentShowsACoinForEachPieceOfGoldAndAlwaysEnds) {
    // Listens in place of the restaurant's display and keeps the amounts it is told, in order.
    struct Counter : Tracked, IMessageable {
        void OnMessage(eMessageType type, std::string_view value) override {
            if (type == eMessageType::UIMyRestaurant_AddGoldCounter) told.emplace_back(value);
        }
        std::vector<std::string> told;
    } counter;
    StartStage();
    MessageManager::Instance().AttachListener(eMessageReceiver::UIMyRestaurant, &counter);
    // Up to ten coins are shown: 3 gold gives 3 coins, 500 gives 10, and 0 gives none.
    for (const auto& [amount, coins] : {std::pair{3, 3}, {500, 10}, {0, 0}}) {
        PopupManager::Instance().Show<PaymentEffectPopup>()->Init(0, eRewardType::Gold, amount);
        // The back key must not close the popup, or its coins could not be counted right after.
        driver->Back();
        const auto isCoin = [](const Node* node) { return PathEndsWith(*node, "PaymentEffectPopup/Group/Coin"); };
        EXPECT_EQ(std::ranges::count_if(driver->VisibleNodes(), isCoin), coins);
        WaitUntilGone("PaymentEffectPopup", 3);
    }
    // Each payment reports its amount once, even the one of 0 without a coin.
    EXPECT_EQ(counter.told, (std::vector<std::string>{"3", "500", "0"}));
}

}  // namespace

}  // namespace solvarra
