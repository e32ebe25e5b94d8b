#pragma once

#include <string>
#include <string_view>

#include "state/items/ItemTypes.h"

namespace solvarra {

/// An item that the player has had in one grade, and the reward for discovering it.
class RecipeBookData {
public:
    RecipeBookData() = default;
    /// A fresh discovery, with its reward waiting.
    RecipeBookData(eFoodItemType itemType, eFoodGradeType foodGradeType)
        : m_itemType(itemType), m_foodGradeType(foodGradeType), m_isReward(true) {}

    /// For a dish, its dish number.
    eFoodItemType itemType() const { return m_itemType; }
    eFoodGradeType foodGradeType() const { return m_foodGradeType; }
    bool isReward() const { return m_isReward; }
    bool isRewardComplete() const { return m_isRewardComplete; }

    void SetFoodRewardComplete();

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    eFoodItemType m_itemType = eFoodItemType::Food;
    eFoodGradeType m_foodGradeType = eFoodGradeType::None;
    bool m_isReward = false;
    bool m_isRewardComplete = false;
};

}  // namespace solvarra
