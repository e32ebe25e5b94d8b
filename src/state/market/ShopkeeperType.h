#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// Who stands at a place of the market: the number of the place plus one.
NAMED_ENUM(eShopkeeperType, None, FoodMaterial, Drink, Dessert, Special, BlackCat, Count);

}  // namespace solvarra
