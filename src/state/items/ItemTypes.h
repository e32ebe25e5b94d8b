#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// Every dish, food material, drink and dessert. The tables and the save carry these numbers.
NAMED_ENUM(eFoodItemType, None = -1, Food = 0, OnionRings, VegetableSandwich, TomatoStew, Hamburger, Empanada,
           EggAndOnionSandwich, VegetablePizza, OnionSoup, FrenchFries, VegetableCurry, PotatoBeefTortilla,
           ChickenPotatoStew, EggPotatoSalad, PotatoPizza, PotatoSoup, TomatoSalad, BeefTaco, TomatoChickenCurry,
           EggInHell, TomatoPizza, TomatoPasta, FriedEgg, EggPizza, Pancake, CheeseSandwich, CheesePizza,
           FreshlyBakedBread, Steak, ExtraLargeMeatball, BeefStew, MeatPizza, BeefWellington, GrilledChicken,
           ChickenNuggets, ChickenSoup, FriedChicken, FoodCount, FoodMaterial = 100, Onion, Potato, Tomato, Egg, Cheese,
           Flour, Chicken, Beef, FoodMaterialCount, Drink = 200, Cola, Beer, Coffee, Tea, HotChocolate, MilkShake, Wine,
           Cocktail, DrinkCount, Dessert = 300, Candy, Snack, Pudding, Chocolate, Donut, ChocochipCookie, IceCream,
           Cake, DessertCount, Count);

/// `Food` is a cooked dish.
NAMED_ENUM(eFoodCategoryType, None, Food, FoodMaterial, Drink, Dessert, Count);
NAMED_ENUM(eFoodGradeType, None, Normal, Rare, SuperRare, Count);
NAMED_ENUM(eFoodEatSpeedType, None, Slow, Normal, Fast, Count);
/// Where a market price lies in its item's range.
NAMED_ENUM(eFoodItemPriceType, None, Cheap, Normal, Expensive, Count);
/// What a reward card grants.
NAMED_ENUM(eRewardType, None, Gold, FoodMaterial, Food, SpecialType = 10, Chicken, Cow, Count = 16);
/// What a shop card, a free item or an animal is.
NAMED_ENUM(eShopItemType, None, Gold, FoodMaterial = 3, Food, Drink, Dessert, SpecialType = 10, Chicken, Cow,
           EtcType = 20, FreeGold, Count);

/// A run of item numbers, both ends included.
struct ItemRange {
    int first = 0;
    int last = -1;

    constexpr bool Contains(int number) const { return number >= first && number <= last; }
};

/// The real items of a category, without the values that mark its ends; empty for what is no category.
constexpr ItemRange ItemsOf(eFoodCategoryType category) {
    using enum eFoodItemType;
    switch (category) {
        case eFoodCategoryType::Food: return {ToInt(OnionRings), ToInt(FriedChicken)};
        case eFoodCategoryType::FoodMaterial: return {ToInt(Onion), ToInt(Beef)};
        case eFoodCategoryType::Drink: return {ToInt(Cola), ToInt(Cocktail)};
        case eFoodCategoryType::Dessert: return {ToInt(Candy), ToInt(Cake)};
        default: return {};
    }
}

/// The categories that are bought rather than cooked.
inline constexpr eFoodCategoryType kMarketCategories[] = {eFoodCategoryType::FoodMaterial, eFoodCategoryType::Drink,
                                                          eFoodCategoryType::Dessert};

constexpr bool IsMarketCategory(eFoodCategoryType category) {
    return category >= eFoodCategoryType::FoodMaterial && category <= eFoodCategoryType::Dessert;
}

}  // namespace solvarra
