/*
 * Walks a test through a day on the restaurant floor. Buy and Stock write straight to the
 * GameManager they are given and suit the preparation step, while the other steps need a running
 * floor, which they drive by taps and watch by polling. Open has to come before CallGuest, because
 * the call button can be tapped only once the day is open. WorkUntil then alternates short waits
 * with the robot's serving until the caller's condition holds.
 */
#include "floor/RestaurantTest.h"

#include "floor/customer/Customer.h"

namespace solvarra {

void RestaurantTest::Buy(GameManager& game, eUpgradeType type, int levels) {
    for (; levels > 0; --levels) game.AddUpgrade(type, false);
    // A single refresh after the loop covers the whole batch of levels.
    game.RefreshUpgradeData();
}

void RestaurantTest::Stock(GameManager& game, int dishes, int extras) {
    game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
    game.restaurantData().SetCheckAlreadyInvite_Cook(true);
    game.SetCheckTutorial_PinkCat();
    game.SetCheckTutorial_RichCustomer();
    // Dishes are numbered from 1, so three dishes add 1, 2 and 3.
    for (int seq = 0; seq < dishes; ++seq) game.AddFood(eFoodCategoryType::Food, eFoodGradeType::Normal, 1 + seq);
    for (int seq = 0; seq < extras; ++seq) {
        game.AddFoodItem(eFoodCategoryType::Drink, eFoodItemType{201 + seq}, eFoodGradeType::Normal);
        game.AddFoodItem(eFoodCategoryType::Dessert, eFoodItemType{301 + seq}, eFoodGradeType::Normal);
    }
}

void RestaurantTest::Open() {
    Tap("BtnOpenRestaurant");
    WaitUntil(
        [&] {
            // The result is ignored, because the confirm button may not be there yet or may
            // already be gone.
            driver->Tap("BtnConfirm");
            return State().gameStatusType() == eGameStatusType::OpenRestaurant;
        },
        "the opening");
    // Either button will do: the blocked one stands in when the line is full.
    WaitUntil([&] { return driver->TapPoint("BtnCall") || driver->TapPoint("BtnCallBlock"); }, "the call button");
}

void RestaurantTest::CallGuest(int roll) {
    WaitUntil([&] { return driver->TapPoint("BtnCall").has_value(); }, "room in the line");
    do {
        // The roll is put back before each tap, so whatever an earlier tap drew, the next one
        // starts from the same single value.
        platform.random.nextInts = {roll};
    } while (driver->Tap("BtnCall"));
    // A roll left unused would otherwise decide some later draw.
    platform.random.nextInts.clear();
}

void RestaurantTest::WaitForGuest(int customerIndex, eCustomerType state) {
    CustomerController& guests = Guests();
    WaitUntil([&] { return guests.GetCustomerType(customerIndex) == state; }, EnumName(state));
}

bool RestaurantTest::TapGuest(eCustomerType state) {
    for (const Node* node : driver->VisibleNodes()) {
        const Customer* guest = node->Get<Customer>();
        if (!guest || guest->CustomerType() != state) continue;
        // A guest in the right state whose body no tap can reach is passed over for the next one.
        if (const auto point = driver->TapPoint(*node->Find("BtnBody"))) {
            driver->Tap(*point);
            return true;
        }
    }
    return false;
}

void RestaurantTest::WorkUntil(const std::function<bool()>& isDone, std::string_view what, bool takesPayments) {
    constexpr int kMostTaps = 2000;
    constexpr float kBetweenTaps = 0.3F;
    // The condition is tested before the first tap. At 0.3 seconds a round, 2000 rounds give about
    // 600 seconds before the abort.
    for (int taps = 0; !driver->WaitUntil(isDone, kBetweenTaps); ++taps) {
        if (taps == kMostTaps) Abort(Format("worked in vain for {0}", what));
        // While a next status is still counted, the round just waits, but it uses up the limit all
        // the same.
        if (State().GetMyCharacterNextStatusTypeCount() == 0) driver->GetRobot().Serve(takesPayments);
    }
}

}  // namespace solvarra
