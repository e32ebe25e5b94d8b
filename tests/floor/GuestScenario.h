#pragma once

#include "floor/RestaurantTest.h"
#include "support/Staging.h"

namespace solvarra {

/// The whole game, with the steps of a guest's visit as the player sees them.
class GuestScenario : public RestaurantTest {
protected:
    static ReportData& Report() { return State().reportData(); }
    static std::string NameOf(int guest) { return Format("Customer{0:00}", guest); }

    /// A morning with dishes in stock and no explanation still to come. Nothing special happens by chance.
    void StartWith(int dishes, const Prepare& prepare = {}) {
        platform.random.losesPercentRolls = true;
        StartInRestaurant([&](GameManager& game) {
            Staging::FinishTutorial();
            game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
            game.restaurantData().SetCheckAlreadyInvite_Cook(true);
            Staging::Stock(eFoodItemType::Hamburger, dishes);
            if (prepare) prepare(game);
        });
    }

    void Serve(int guest) {
        WaitForGuest(guest, eCustomerType::InOrder);
        Tap(NameOf(guest) + "/AlertBox");
        WaitForGuest(guest, eCustomerType::Eating);
    }

    void TakePayment(int guest) {
        WaitForGuest(guest, eCustomerType::Waiting_Payment);
        Tap(NameOf(guest) + "/AlertBox");
        WaitForGuest(guest, eCustomerType::ExitRestaurant);
    }

    static void SkipToDay(int day) { State().restaurantData().AddDayCount(day - State().dayCount()); }
    static int PriceOfSold(eFoodCategoryType course, int seq = 0) {
        return State().GetUsedTodayItemData(course, seq)->price();
    }
};

}  // namespace solvarra
