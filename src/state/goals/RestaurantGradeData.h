#pragma once

#include <string>
#include <string_view>

#include "state/goals/Goal.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

/// One of the ten grades: its row of the grade table and the player's progress.
class RestaurantGradeData : public Goal {
public:
    RestaurantGradeData(int index, eRestaurantGradeType restaurantGradeType, int restaurantGradeCount,
                        eRewardType rewardType, int rewardCount, std::string idAndroid, std::string idIPhone);

    eRestaurantGradeType restaurantGradeType() const { return m_restaurantGradeType; }
    /// The total of one day that earns it.
    int restaurantGradeCount() const { return GoalCount(); }
    int rewardCount() const { return BaseReward(); }
    const std::string& restaurantGradeID_AOS() const { return m_restaurantGradeID_AOS; }
    const std::string& restaurantGradeID_IOS() const { return m_restaurantGradeID_IOS; }

    /// As in a new game.
    void InitData() { ClearProgress(); }

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    eRestaurantGradeType m_restaurantGradeType;
    std::string m_restaurantGradeID_AOS;
    std::string m_restaurantGradeID_IOS;
};

}  // namespace solvarra
