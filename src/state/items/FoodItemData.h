#pragma once

#include <string>
#include <string_view>

#include "state/items/ItemTypes.h"

namespace solvarra {

/// Either a row of the food material, drink or dessert table, or one unit in an inventory.
class FoodItemData {
public:
    FoodItemData() = default;
    /// A table row. Food materials have no selling price and no eating speed.
    FoodItemData(int index, int priceMin, int priceMax, int price = 0,
                 eFoodEatSpeedType eatSpeedType = eFoodEatSpeedType::None);

    /// Makes it an inventory unit.
    void Init(int index, eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade, int price);

    /// The item number, or the dish number of a dish.
    int index() const { return m_index; }
    /// What a guest pays.
    int price() const { return m_price; }

    // Of a table row.
    int priceMin() const { return m_priceMin; }
    int priceMax() const { return m_priceMax; }
    eFoodEatSpeedType eatSpeedType() const { return m_eatSpeedType; }
    std::string GetFoodEatSpeedName() const;

    // Of a unit. The item type of every dish is `Food`.
    eFoodCategoryType foodCategoryType() const { return m_foodCategoryType; }
    eFoodItemType foodItemType() const { return m_foodItemType; }
    eFoodGradeType foodGradeType() const { return m_foodGradeType; }

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    int m_index = 0;
    int m_priceMin = 0;
    int m_priceMax = 0;
    eFoodEatSpeedType m_eatSpeedType = eFoodEatSpeedType::None;
    eFoodCategoryType m_foodCategoryType = eFoodCategoryType::None;
    eFoodItemType m_foodItemType = eFoodItemType::None;
    eFoodGradeType m_foodGradeType = eFoodGradeType::None;
    int m_price = 0;
};

}  // namespace solvarra
