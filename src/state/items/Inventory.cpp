/*
 * Gives bounds-checked reads of the category lists and appends copies of units to them.
 */
#include "state/items/Inventory.h"

#include "state/items/FoodItemData.h"

namespace solvarra {

int Inventories::Count(eFoodCategoryType category) const {
    // Must come before the indexing: None would give index -1 and Count index 4, both outside the
    // four lists.
    const bool exists = category > eFoodCategoryType::None && category < eFoodCategoryType::Count;
    return exists ? static_cast<int>((*this)[category].size()) : 0;
}

const FoodItemData* Inventories::At(eFoodCategoryType category, int seq) const {
    return seq >= 0 && seq < Count(category) ? (*this)[category][seq].get() : nullptr;
}

void Inventories::Add(eFoodCategoryType list, const FoodItemData& unit) {
    (*this)[list].push_back(std::make_shared<FoodItemData>(unit));
}

}  // namespace solvarra
