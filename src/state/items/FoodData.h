#pragma once

#include <span>
#include <string>
#include <vector>

#include "state/items/ItemTypes.h"

namespace solvarra {

/// One recipe.
class FoodData {
public:
    FoodData(int index, std::vector<eFoodItemType> requiredFoodMaterialList, int price, eFoodEatSpeedType eatSpeedType);

    /// The dish number.
    int index() const { return m_index; }
    const std::vector<eFoodItemType>& requiredFoodMaterialList() const { return m_requiredFoodMaterialList; }
    /// At grade Normal.
    int price() const { return m_price; }
    eFoodEatSpeedType eatSpeedType() const { return m_eatSpeedType; }

    /// Whether these materials cook the dish: as many as the recipe has, and of the same kinds, in any order.
    bool CheckFoodMaterial(std::span<const eFoodItemType> materials) const;
    int GetRequiredFoodMaterialCount() const { return static_cast<int>(m_requiredFoodMaterialList.size()); }
    std::string GetFoodMaterialSpriteName(int seq) const;
    std::string GetFoodEatSpeedName() const;
    int GetPrice(eFoodGradeType grade) const;

private:
    int m_index;
    std::vector<eFoodItemType> m_requiredFoodMaterialList;
    int m_price;
    eFoodEatSpeedType m_eatSpeedType;
};

}  // namespace solvarra
