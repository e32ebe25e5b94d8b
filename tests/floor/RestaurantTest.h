#pragma once

#include "floor/UIMyRestaurant.h"
#include "floor/customer/CustomerController.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {

/// The whole game, with the steps of a day on the restaurant floor.
class RestaurantTest : public GameTest {
protected:
    // Levels of the seat upgrade.
    static constexpr int kFourChairs = 7;
    static constexpr int kEightChairs = 15;
    static constexpr int kAllLevels = 100;

    static constexpr int kRichGuest = 7;
    static constexpr int kOrdinaryGuest = 99;

    static GameManager& State() { return GameManager::Instance(); }
    static void Buy(GameManager& game, eUpgradeType type, int levels);
    /// A practised player, ready to open with so many dishes, and so many each of drinks and desserts.
    static void Stock(GameManager& game, int dishes, int extras = 0);
    static int Sales() { return State().reportData().GetSales(State().dayCount()); }

    UIMyRestaurant& Floor() { return *WaitFor("UIMyRestaurant").Get<UIMyRestaurant>(); }
    CustomerController& Guests() { return Floor().Customers(); }
    template <class... Fields>
    static void Tell(eMessageType type, Fields... fields) {
        Send(eMessageReceiver::UIMyRestaurant, type, fields...);
    }

    void Open();
    /// `roll` decides who comes.
    void CallGuest(int roll = kOrdinaryGuest);
    /// Lets the hours run out now.
    static void EndHours() { Send(eMessageReceiver::GameMain, eMessageType::GameMain_FinishDayTime); }
    void WaitForGuest(int customerIndex, eCustomerType state);
    /// Taps a guest in that state, if a tap reaches one.
    bool TapGuest(eCustomerType state);
    /// Serves, clears and takes payments, by taps, until the condition holds.
    void WorkUntil(const std::function<bool()>& isDone, std::string_view what, bool takesPayments = true);
};

}  // namespace solvarra
