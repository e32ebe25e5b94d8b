#pragma once

#include <memory>
#include <vector>

#include "state/items/ItemTypes.h"

namespace solvarra {

class FoodItemData;

/// One entry to a unit. Today's menu shares the entries, which is how the day's end tells the cola that was served
/// from its twin that was not.
using Inventory = std::vector<std::shared_ptr<const FoodItemData>>;

/// An inventory for each category.
class Inventories {
public:
    /// `category` is Food, FoodMaterial, Drink or Dessert.
    Inventory& operator[](eFoodCategoryType category) { return m_lists[IndexOf(category)]; }
    const Inventory& operator[](eFoodCategoryType category) const { return m_lists[IndexOf(category)]; }

    // These take any category, and find nothing in one that does not exist.
    int Count(eFoodCategoryType category) const;
    const FoodItemData* At(eFoodCategoryType category, int seq) const;

    void Add(eFoodCategoryType list, const FoodItemData& unit);

private:
    static constexpr int kCategoryCount = 4;
    static constexpr int IndexOf(eFoodCategoryType category) { return ToInt(category) - 1; }

    Inventory m_lists[kCategoryCount];
};

}  // namespace solvarra
