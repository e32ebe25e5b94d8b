/*
 * Names the quests and the restaurant grades; the grades stand in rising order, which comparisons
 * such as `>= Bronze` need.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

NAMED_ENUM(eQuestType, None, Connect, PurchaseFoodItem, CookFood, CookFoodRare, OpenRestaurant, GetFreeItem, Customer,
           Upgrade, PinkCat, Count = 11);

NAMED_ENUM(eRestaurantGradeType, None, Chick, Starter, Normal, Skilled, Bronze, Silver, Gold, Platinum, Diamond, Legend,
           Count);

}  // namespace solvarra
