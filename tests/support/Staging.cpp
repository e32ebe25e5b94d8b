/*
 * Changes the one GameManager through its own setters, purchases and stores, each call acting at
 * once on what the earlier ones left. Nothing is kept here. A purchase ends with a refresh of the
 * upgrade data, and one from the market then seats the shopkeepers. SaveMorning() also stores the
 * game.
 */
#include "support/Staging.h"

namespace solvarra::Staging {
namespace {

GameManager& Game() {
    return GameManager::Instance();
}

// Levels count from 0: with three rows, a next level of 2 can still be bought and 3 is past the
// end.
bool HasNextLevel(eUpgradeType type) {
    return Game().GetUpgradeNextSeq(type) < std::ssize(Game().UpgradeRows(type));
}

void OpenStalls() {
    constexpr eUpgradeType kStalls[] = {eUpgradeType::Market_FoodMaterial, eUpgradeType::Market_Drink,
                                        eUpgradeType::Market_Dessert, eUpgradeType::Market_Special};
    for (int seat = 0; seat < ShopkeeperData::kStallCount; ++seat) {
        // The seat is also the index into kStalls, so the order of that list decides who sits
        // where.
        if (Game().GetUpgradeSeq(kStalls[seat]) >= 0) Game().AddShopkeeper(seat, kStalls[seat]);
    }
    Game().RefreshShopkeeperData();
    Game().blackCatData().RefreshFreeFoodData();
}

}  // namespace

void SetGold(int gold) {
    Game().savedGame().gold = gold;
}

void FinishTutorial() {
    GameManager& game = Game();
    game.SetTutorialType(eTutorialType::AllFinish);
    game.SetCheckTutorial_FirstDrink();
    game.SetCheckTutorial_PinkCat();
    game.SetCheckTutorial_RichCustomer();
    game.SetCheckTutorial_DrinkFurniture();
    game.SetCheckTutorial_DessertFurniture();
    game.SetCheckTutorial_RareFood();
    game.SetCheckTutorial_Review();
}

void SetSpecialDay(eSpecialDayType type) {
    DayTimeData& calendar = Game().dayTimeData();
    calendar.SetSpecialDay(calendar.day(), type);
    Game().RefreshUpgradeData();
}

void Buy(eUpgradeType type, int levels) {
    // Stops at the last level, so a count above the levels left buys just those.
    for (; levels > 0 && HasNextLevel(type); --levels) Game().AddUpgrade(type, false);
    Game().RefreshUpgradeData();
    if (UpgradeGroupOf(type) == eUpgradeType::Market) OpenStalls();
}

// The effect is read anew after each level. If the levels run out first, the value stays below the
// one asked for.
void BuyUntil(eUpgradeType type, eUpgradeRewardType effect, float value) {
    while (Game().GetUpgradeValue(type, effect) < value && HasNextLevel(type)) Buy(type);
}

void BuyEverything() {
    for (const eUpgradeType type : EnumValues<eUpgradeType>())
        Buy(type, static_cast<int>(Game().UpgradeRows(type).size()));
}

void Stock(eFoodItemType item, int count, eFoodGradeType grade) {
    const eFoodCategoryType category = GameManager::ConvertItemTypeToFoodCategoryType(item);
    for (int unit = 0; unit < count; ++unit) {
        if (category == eFoodCategoryType::None) {
            Game().AddFood(eFoodCategoryType::Food, grade, ToInt(item));
        } else {
            Game().AddFoodItem(category, item, grade);
        }
    }
}

void SetRecord(int totalSales) {
    Game().reportData().SetTotalSales(Game().dayCount(), totalSales);
    Game().reportData().SetHighTotalSales(Game().dayCount(), totalSales);
    Game().SetRestaurantGradeCount(totalSales);
}

void SaveMorning(const std::function<void(GameManager&)>& prepare) {
    GameManager& game = Game();
    if (!game.IsTutorialFinished()) {
        game.SetTutorialType(eTutorialType::AllFinish);
        game.ResetRestart();
        game.dayTimeData().SetSpecialDay(game.dayTimeData().day(), eSpecialDayType::None);
        game.SetPrevGameVersion();
    }
    // Runs after the tutorial is put aside, so it can still choose another kind of day, and before
    // the refreshes, so that they take in its changes.
    if (prepare) prepare(game);
    game.RefreshUpgradeData();
    game.restaurantData().RefreshSaleTime();
    // Whoever has drinks or desserts in the morning has long had the shelves for them.
    if (game.GetDrinkListCount() > 0) game.SetCheckTutorial_DrinkFurniture();
    if (game.GetDessertListCount() > 0) game.SetCheckTutorial_DessertFurniture();
    game.SaveData_ToLocal();
}

}  // namespace solvarra::Staging
