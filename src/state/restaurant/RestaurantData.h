#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

/// The restaurant's running record.
class RestaurantData {
public:
    RestaurantData();

    /// As in a new game.
    void Init();

    /// The day of the game, from 1. It keys the day's statistics.
    int dayCount() const { return m_dayCount; }
    /// On how many real days the game was started.
    int continueDayCount() const { return m_continueDayCount; }
    DateTime lastConnectTime() const { return m_lastConnectTime; }
    /// Today's opening hours, in seconds.
    int saleTime() const { return m_saleTime; }
    eRestaurantGradeType restaurantGradeType() const { return m_restaurantGradeType; }
    // Whether the player has been to the market and to the kitchen today.
    bool checkAlreadyInvite_Solvarra() const { return m_checkAlreadyInvite_Solvarra; }
    bool checkAlreadyInvite_Cook() const { return m_checkAlreadyInvite_Cook; }

    void AddDayCount(int days = 1);
    void AddContinueDayCount();
    /// To now.
    void SetLastConnectTime();
    void RefreshSaleTime();
    void SetRestaurantGradeType(eRestaurantGradeType grade) { m_restaurantGradeType = grade; }
    void SetCheckAlreadyInvite_Solvarra(bool invited) { m_checkAlreadyInvite_Solvarra = invited; }
    void SetCheckAlreadyInvite_Cook(bool invited) { m_checkAlreadyInvite_Cook = invited; }

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    int m_dayCount = 0;
    int m_continueDayCount = 0;
    DateTime m_lastConnectTime;
    int m_saleTime = 0;
    eRestaurantGradeType m_restaurantGradeType = eRestaurantGradeType::None;
    bool m_checkAlreadyInvite_Solvarra = false;
    bool m_checkAlreadyInvite_Cook = false;
};

}  // namespace solvarra
