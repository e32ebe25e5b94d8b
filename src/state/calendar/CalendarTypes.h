#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

NAMED_ENUM(eSeasonType, None, Spring, Summer, Fall, Winter, Count);
NAMED_ENUM(eMonthType, None, January, February, March, April, May, June, July, August, September, October, November,
           December, Count);
/// The row of the month's calendar.
NAMED_ENUM(eWeekType, None, Week1, Week2, Week3, Week4, Week5, Week6, Count);
NAMED_ENUM(eDayOfWeekType, None, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Count);

/// What is different about a day: the market's stock, the guests' habits or the opening hours.
NAMED_ENUM(eSpecialDayType, None, FoodMaterialCountUp, FoodMaterialDiscount, FoodMaterialGradeUp, DrinkCountUp,
           DrinkDiscount, DrinkGradeUp, DessertCountUp, DessertDiscount, DessertGradeUp, TipDay, EatFoodFast,
           EatFoodSlow, EatFoodMany, EatDrinkMany, EatDessertMany, OverTimeDay, EarlyTimeDay, CheearingUp, Count);

}  // namespace solvarra
