/*
 * Turns the special day and the bought upgrades into random grades and unit counts; the caller
 * gets the day's effects from MarketDay::For first, because DrawCount needs them.
 */
#include "state/market/StockRules.h"

#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {

MarketDay MarketDay::For(eFoodCategoryType category) {
    using enum eSpecialDayType;
    const eSpecialDayType today = GameManager::Instance().dayTimeData().GetSpecialDayType();
    // The day has a single type, so at most one of the three flags is set.
    switch (category) {
        case eFoodCategoryType::FoodMaterial:
            return {today == FoodMaterialCountUp, today == FoodMaterialDiscount, today == FoodMaterialGradeUp};
        case eFoodCategoryType::Drink: return {today == DrinkCountUp, today == DrinkDiscount, today == DrinkGradeUp};
        case eFoodCategoryType::Dessert:
            return {today == DessertCountUp, today == DessertDiscount, today == DessertGradeUp};
        default: return {};
    }
}

int DrawBetween(int least, int most) {
    // Random::Int leaves out its upper end, hence the 1; `most` has to be below INT_MAX.
    return Random::Int(least, most + 1);
}

eFoodGradeType DrawGrade(eUpgradeType upgrade) {
    const int percent = GameManager::Instance().GetWholeUpgradeValue(upgrade, eUpgradeRewardType::UpgradePercent);
    return percent >= 1 && GameManager::GetRandomPercent(percent) ? eFoodGradeType::Rare : eFoodGradeType::Normal;
}

int DrawCount(eUpgradeType upgrade, eUpgradeRewardType effect, int defaultMin, int defaultMax, MarketDay today) {
    const GameManager& game = GameManager::Instance();
    // Each end falls back by itself: with 0 to 6 bought and defaults of 2 to 4 the range is 2 to
    // 6. Fractions are cut off.
    const auto orDefault = [](float bought, int fallback) { return bought >= 1 ? static_cast<int>(bought) : fallback; };
    const int most = orDefault(game.GetUpgradeValueMax(upgrade, effect), defaultMax);
    const int count = DrawBetween(orDefault(game.GetUpgradeValueMin(upgrade, effect), defaultMin), most);
    return today.isFullyStocked ? most : count;
}

}  // namespace solvarra
