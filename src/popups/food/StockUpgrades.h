#pragma once

#include "engine/core/Callback.h"
#include "state/items/ItemTypes.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

/// The upgrade that makes more room for the category.
eUpgradeType RoomUpgradeOf(eFoodCategoryType category);

/// Opens the restaurant's upgrades with this one pointed out. `onClosed` runs when the player has left them.
void ShowRestaurantUpgrade(eUpgradeType highlight, Action onClosed = nullptr);

}  // namespace solvarra
