#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// What can be upgraded. `MyCharacter`, `Restaurant` and `Market` also stand for their groups.
NAMED_ENUM(eUpgradeType, None, MyCharacter = 10, MyCharacter_MoveSpeed, MyCharacter_PinkCat, MyCharacter_DishWashing,
           MyCharacter_CleanSeat, MyCharacter_TakeOutFood, MyCharacter_Payment, MyCharacter_Serve, MyCharacter_Count,
           Restaurant = 30, Restaurant_Decoration, Restaurant_Seat, Restaurant_OpeningHours,
           Restaurant_FoodMaterialInventory, Restaurant_FoodInventory, Restaurant_DrinkInventory,
           Restaurant_DessertInventory, Restaurant_Promote, Restaurant_Count, Market = 50, Market_FoodMaterial,
           Market_Drink, Market_Dessert, Market_BlackCat, Market_Special, Market_Count, Count);

/// The effect of one level of an upgrade.
NAMED_ENUM(eUpgradeRewardType, None, Market = 100, OpenMarket, AddNewItem, UpgradePercent, IncreaseSlotOfItem,
           IncreaseSlotOfFoodMaterial, IncreaseSlotOfDrink, IncreaseSlotOfDessert, IncreaseCountOfItem,
           IncreaseCountOfFoodMaterial, IncreaseCountOfDrink, IncreaseCountOfDessert, MarketCount, MyCharacter = 200,
           MoveSpeedUp, AppearPercent, CheeringTimeUp, SpeedUp, MyCharacterCount, Restaurant = 300, TipPercent, Chair,
           WaitingLine, Expension, OpeningHoursUp, InventoryCountUp, FanCustomer, CounterTopSlotUp,
           RichCustomerPercentUp, RestaurantCount, Count);

/// `MyCharacter`, `Restaurant` or `Market`; `None` for a number of no group.
constexpr eUpgradeType UpgradeGroupOf(eUpgradeType type) {
    using enum eUpgradeType;
    if (type >= MyCharacter && type <= MyCharacter_Count) return MyCharacter;
    if (type >= Restaurant && type <= Restaurant_Count) return Restaurant;
    if (type >= Market && type <= Market_Count) return Market;
    return None;
}

/// These effects have a least and a greatest value instead of a single one.
constexpr bool IsRangeEffect(eUpgradeRewardType effect) {
    return effect >= eUpgradeRewardType::IncreaseCountOfItem && effect <= eUpgradeRewardType::IncreaseCountOfDessert;
}

}  // namespace solvarra
