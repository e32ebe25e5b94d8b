/*
 * Plays whole days of service and checks the money, the seats and the way each day ends. Most
 * tests stock a known number of dishes, open, call guests with fixed rolls and let WorkUntil serve
 * them. Passing false for takesPayments holds guests at the counter, so that a queue can be
 * examined before money moves. Expected sales come from PriceOfStock, read before opening, and the
 * stock is sized to fit the guests called. Some tests instead send messages or set the status by
 * hand, to reach situations that play would not offer.
 */
#include "floor/RestaurantTest.h"
#include "framework/PopupManager.h"
#include "screens/tutorial/TutorialPopup.h"

namespace solvarra {

namespace {

using Service = RestaurantTest;
using enum eMessageType;

// Adds up one price for each item in the inventory. The sum equals a day's sales only when each
// item is sold once at its plain price.
int PriceOfStock(eFoodCategoryType category) {
    const GameManager& game = GameManager::Instance();
    int sum = 0;
    for (int seq = 0; seq < game.GetInventoryCount(category); ++seq)
        sum += game.GetFoodItemData_AtInventory(category, seq)->price();
    return sum;
}

TEST_F(Service, AFullHouseIsServedByTapsThroughToTheReport) {
    // Guests, dishes, drinks and desserts all number eight, so everything sells exactly once and
    // the stock runs out with the last order.
    constexpr int kSeats = 8;
    StartInRestaurant([](GameManager& game) {
        for (const eUpgradeType type :
             {eUpgradeType::Restaurant_Seat, eUpgradeType::Restaurant_Decoration, eUpgradeType::Restaurant_OpeningHours,
              eUpgradeType::Restaurant_FoodInventory, eUpgradeType::Restaurant_DrinkInventory,
              eUpgradeType::Restaurant_DessertInventory}) {
            Buy(game, type, kAllLevels);
        }
        Stock(game, kSeats, kSeats);
        // The first stage of serving below waits for a tip, which this day brings.
        game.dayTimeData().SetSpecialDay(game.dayTimeData().day(), eSpecialDayType::TipDay);
        game.SetRestaurantGradeCount(3000);
    });
    const int day = State().dayCount();
    const int food = PriceOfStock(eFoodCategoryType::Food);
    const int drinks = PriceOfStock(eFoodCategoryType::Drink);
    const int desserts = PriceOfStock(eFoodCategoryType::Dessert);
    const ReportData& report = State().reportData();
    Shot("floor-large-morning");

    Open();
    // All are called before any is waited for, so they arrive while others are still on their way.
    for (int guest = 0; guest < kSeats; ++guest) CallGuest();
    Shot("floor-large-arriving");
    for (int guest = 0; guest < kSeats; ++guest) WaitForGuest(guest, eCustomerType::InOrder);
    EXPECT_FALSE(Floor().Seats().CheckEmptySeat());
    EXPECT_EQ(TextOf("SoldOutText"), "Sold out");
    Shot("floor-large-full");

    // Nobody is let pay until the counter line is full and the others wait in their seats.
    CustomerController& guests = Guests();
    // With no payments taken, the takings can hold nothing but the tip, which is what the next
    // check compares.
    WorkUntil([&] { return report.GetTip(day) > 0; }, "a tip", false);
    WaitUntilGone("TipEffectPopup");
    WaitFor("Takings");
    EXPECT_EQ(TextOf("Takings/Gold"), std::to_string(report.GetTip(day)));
    Shot("floor-large-eating");
    // The counter line holds three, so 8 - 3 = 5 guests are left waiting in their seats.
    WorkUntil([&] { return guests.GetWaitingGoToPaymentListCount() == kSeats - 3; }, "all to have eaten", false);
    // Eating alone books nothing: sales start with the first payment.
    EXPECT_EQ(Sales(), 0);
    Shot("floor-large-queue");
    WorkUntil([&] { return guests.GetEnterCustomerCount() <= 4; }, "half to have paid");
    Shot("floor-large-paying");
    WorkUntil([&] { return !guests.CheckRemainEnterCustomer(); }, "all to have paid");

    // The hours are never run out here. The day ends by itself once the stock is sold and the last
    // guest has paid.
    WaitUntil([&] { return State().gameStatusType() == eGameStatusType::Report; }, "the end of the day");
    EXPECT_EQ(report.GetNumberOfCustomer(day), kSeats);
    EXPECT_EQ(report.GetSales_Food(day), food);
    EXPECT_EQ(report.GetSales_Drink(day), drinks);
    EXPECT_EQ(report.GetSales_Dessert(day), desserts);
    EXPECT_EQ(Sales(), food + drinks + desserts);
    // The total is filled in a little after the status changes, so it gets a wait of its own.
    WaitUntil([&] { return report.GetTotalSales(day) > 0; }, "the report", 2);
    // Tips are multiplied along with the sales: sales of 100 and a tip of 5 make 420.
    EXPECT_EQ(report.GetTotalSales(day), 4 * (food + drinks + desserts + report.GetTip(day)));
}

TEST_F(Service, OneChairServesGuestAfterGuestAndTheLastPayerEndsALateDay) {
    // Six dishes for two guests leave stock over, so running out cannot be what ends this day.
    StartInRestaurant([](GameManager& game) { Stock(game, 6); });
    Shot("floor-small-morning");
    Open();
    CallGuest();
    // The first guest has to be seated before the second is called, because the line has room for
    // one.
    WaitForGuest(0, eCustomerType::InOrder);
    CallGuest();
    WaitForGuest(1, eCustomerType::Waiting_Enter);

    // The line is full, so the button only says so.
    EXPECT_FALSE(driver->TapPoint("BtnCall"));
    Tap("BtnCallBlock");
    EXPECT_EQ(TextOf("WaitingCount"), "1/1");
    ASSERT_TRUE(TapGuest(eCustomerType::Waiting_Enter));
    EXPECT_EQ(TextOf("AlertText"), "Waiting for a free seat...");
    Shot("floor-small-waiting");

    CustomerController& guests = Guests();
    // The second guest leaves the line only when the one chair is free again, so an empty line
    // shows that the seat was cleared.
    WorkUntil([&] { return guests.GetWaitingCustomerCount() == 0; }, "the seat to be cleared");
    EXPECT_EQ(guests.GetSeatSeq(1), 0);
    // The hours end with both guests still inside. The first payment must then leave the day
    // closing, and the second must finish it.
    EndHours();
    WorkUntil([&] { return guests.GetEnterCustomerCount() == 1; }, "the first payment");
    EXPECT_EQ(State().gameStatusType(), eGameStatusType::FinishRestaurant);
    WorkUntil([&] { return !guests.CheckRemainEnterCustomer(); }, "the last payment");
    // Checked without a wait: the last payment itself moves the day on to the report.
    EXPECT_EQ(State().gameStatusType(), eGameStatusType::Report);
    const int day = State().dayCount();
    WaitUntil([&] { return State().reportData().GetTotalSales(day) > 0; }, "the report", 2);
}

TEST_F(Service, AHungryDayBringsSecondsAndARichGuestPaysDouble) {
    StartInRestaurant([](GameManager& game) {
        Stock(game, 2);
        game.dayTimeData().SetSpecialDay(game.dayTimeData().day(), eSpecialDayType::EatFoodMany);
    });
    // This covers both dishes, as the hungry guest eats the whole stock. Dishes at 10 and 12 give
    // a price of 22 and, paid double, sales of 44.
    const int price = PriceOfStock(eFoodCategoryType::Food);
    Open();
    CallGuest(kRichGuest);
    // The first sales seen must already be the full sum, so the meal has to be booked in one
    // payment.
    WorkUntil([&] { return Sales() > 0; }, "the payment");
    EXPECT_EQ(Sales(), 2 * price);
    EXPECT_EQ(State().reportData().GetSales_Food(State().dayCount()), 2 * price);
    WaitFor("Takings");
    EXPECT_EQ(TextOf("Takings/Gold"), std::to_string(2 * price));
}

TEST_F(Service, GuestsPassBehindTheCounterAndPayInFrontOfIt) {
    StartInRestaurant([](GameManager& game) {
        Buy(game, eUpgradeType::Restaurant_Seat, kFourChairs);
        Stock(game, 2);
    });
    Open();
    CallGuest();
    CallGuest();
    const Node& counter = WaitFor("Counter");
    // The same node is kept for both checks, since it is its place among its siblings that
    // changes.
    const Node& guest = WaitFor("FrontCounter/Customer01");
    WaitUntil([&] { return guest.LocalPosition().x > 120; }, "the guest to pass the counter");
    // Siblings with a lower index are drawn first, so the guest is hidden behind the counter here
    // and stands in front of it once queued.
    EXPECT_LT(guest.SiblingIndex(), counter.SiblingIndex());

    CustomerController& guests = Guests();
    // Payments are held back so that both guests are still standing in the queue when the order is
    // checked.
    WorkUntil([&] { return guests.GetCounterCustomerListCount() == 2; }, "both to queue", false);
    EXPECT_GT(guest.SiblingIndex(), counter.SiblingIndex());
}

TEST_F(Service, TheGuidedDayLeadsThroughTwoGuestsAndThenCloses) {
    // Four dishes for two guests: the guided day has to close with two still in stock.
    StartInRestaurant([](GameManager& game) { Stock(game, 4); });
    GameManager& game = State();
    game.SetTutorialType(eTutorialType::OpenRestaurant);
    PopupManager::Instance().Show<TutorialPopup>();
    // The step is captured by value, because the returned condition outlives the call that made
    // it.
    const auto isAt = [&game](eTutorialType step) { return [&game, step] { return game.tutorialType() == step; }; };
    Open();
    CallGuest();
    EXPECT_EQ(game.tutorialType(), eTutorialType::EnterCustomer);

    // No second guest can be called until the first has paid.
    WaitForGuest(0, eCustomerType::InOrder);
    // The first guest has already left the line for a seat, so a waiting count other than 0 could
    // only come from these taps.
    for (int taps = 0; taps < 10; ++taps) TapOver("BtnCall");
    EXPECT_EQ(Guests().GetWaitingCustomerCount(), 0);
    WorkUntil(isAt(eTutorialType::FirstProcessComplete), "the first payment");
    WaitUntil(
        [&] {
            // Tapped on each poll, so it does not matter how many messages come before the awaited
            // step.
            driver->Tap("BtnMessage");
            return game.tutorialType() == eTutorialType::ContinueBusiness_CallCustomer;
        },
        "the hint to call again");

    CallGuest();
    WorkUntil([&] { return game.gameStatusType() == eGameStatusType::Report; }, "the end of the day");
    EXPECT_EQ(game.tutorialType(), eTutorialType::Report);
    EXPECT_EQ(game.reportData().GetNumberOfFoodSold(game.dayCount()), 2);
}

TEST_F(Service, NobodyIsLetInOnceTheBooksAreClosed) {
    StartInRestaurant([](GameManager& game) { Stock(game, 3); });
    Open();
    CallGuest();
    // The books are closed while the guest is still walking up, so the guest gets as far as the
    // line and no further.
    State().SetGameStatusType(eGameStatusType::Report);
    WaitForGuest(0, eCustomerType::Waiting_Enter);
    // Sent by hand, as if the guest's turn had come. The floor itself has to refuse it and leave
    // seat 0 empty.
    Tell(UIMyRestaurant_PlayCustomerEnterRestaurant, 0);
    EXPECT_EQ(Floor().GetEnterCustomerCount(), 0);
    EXPECT_TRUE(Floor().Seats().CheckEmptySeat(0));
}

TEST_F(Service, AnEmptyCounterAndBrokenMessagesChangeNothing) {
    StartInRestaurant([](GameManager& game) { Stock(game, 3); });
    Open();
    // This test calls no guest, so the payment finds nobody at the counter and index 1 below
    // stands for no one.
    Tell(UIMyRestaurant_PlayPaymentFood);
    Tell(UIMyRestaurant_AddGoldCounter, 50);
    for (const eMessageType type :
         {UIMyRestaurant_CustomerGetFood, UIMyRestaurant_StartCleanPlate, UIMyRestaurant_FanCustomerHeart})
        Tell(type, 1);
    Wait(1);
    EXPECT_EQ(TextOf("Takings/Gold"), "0");
    // Gives anything the messages may have set off with a delay time to show in the sales or the
    // status.
    Wait(5);
    EXPECT_EQ(Sales(), 0);
    EXPECT_EQ(State().gameStatusType(), eGameStatusType::OpenRestaurant);
}

TEST_F(Service, TheDoorsShutBehindAGuest) {
    StartInRestaurant([](GameManager& game) { Stock(game, 3); });
    // Each call takes the sounds gathered since the last one, keeps those of the doors and cuts
    // off what stands before "Door", so that the comparison rests on the names alone.
    const auto doorSounds = [&] {
        std::vector<std::string> sounds = driver->TakeSounds();
        std::erase_if(sounds, [](const std::string& sound) { return sound.find("Door") == std::string::npos; });
        for (std::string& sound : sounds) sound.erase(0, sound.find("Door"));
        return sounds;
    };
    const std::vector<std::string> openAndShut{"DoorOpen", "DoorClose"};
    Wait(1);
    // This also empties the record of the morning's sounds, so the next check sees the guest's
    // entry alone.
    EXPECT_EQ(doorSounds().back(), "DoorClose");
    Open();
    CallGuest();
    WaitForGuest(0, eCustomerType::InOrder);
    EXPECT_EQ(doorSounds(), openAndShut);
    CustomerController& guests = Guests();
    WorkUntil([&] { return !guests.CheckRemainEnterCustomer(); }, "the payment");
    // The doors may still be moving when the last guest is gone. Checking sooner could miss the
    // closing sound.
    Wait(3);
    EXPECT_EQ(doorSounds(), openAndShut);
}

}  // namespace

}  // namespace solvarra
