/*
 * Matches materials against a recipe, prices the dish by grade and passes requests for names on to
 * `GameTexts`. The recipe and the base price are set once in the constructor, and the methods here
 * only read them.
 */
#include "state/items/FoodData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/display/GameTexts.h"

namespace solvarra {
namespace {

constexpr int kRareSurcharge = 2;
constexpr int kSuperRareSurcharge = 4;

bool HasEveryKindOf(std::span<const eFoodItemType> materials, std::span<const eFoodItemType> wanted) {
    return std::ranges::all_of(wanted,
                               [materials](eFoodItemType kind) { return std::ranges::count(materials, kind) > 0; });
}

}  // namespace

FoodData::FoodData(int index, std::vector<eFoodItemType> requiredFoodMaterialList, int price,
                   eFoodEatSpeedType eatSpeedType)
    : m_index(index),
      m_requiredFoodMaterialList(std::move(requiredFoodMaterialList)),
      m_price(price),
      m_eatSpeedType(eatSpeedType) {}

bool FoodData::CheckFoodMaterial(std::span<const eFoodItemType> materials) const {
    // Both directions are needed when a recipe repeats a kind: for a recipe of 1, 1, 2 the
    // materials 1, 2, 3 have the right size and hold each wanted kind, and only the second search
    // finds that 3 does not belong.
    return materials.size() == m_requiredFoodMaterialList.size() &&
           HasEveryKindOf(materials, m_requiredFoodMaterialList) &&
           HasEveryKindOf(m_requiredFoodMaterialList, materials);
}

std::string FoodData::GetFoodMaterialSpriteName(int seq) const {
    if (seq < 0 || seq >= GetRequiredFoodMaterialCount()) {
        Log::Warning("FoodData:: GetFoodMaterialName - seq is invalid.");
        return {};
    }
    return GameTexts::GetFoodItemSpriteName(eFoodCategoryType::FoodMaterial, m_requiredFoodMaterialList[seq]);
}

std::string FoodData::GetFoodEatSpeedName() const {
    return GameTexts::GetFoodEatSpeedName(m_eatSpeedType);
}

// The surcharge is a fixed sum, not a share: a dish of 10 costs 12 at Rare, 14 at SuperRare and 10
// at any other grade.
int FoodData::GetPrice(eFoodGradeType grade) const {
    switch (grade) {
        case eFoodGradeType::Rare: return m_price + kRareSurcharge;
        case eFoodGradeType::SuperRare: return m_price + kSuperRareSurcharge;
        default: return m_price;
    }
}

}  // namespace solvarra
