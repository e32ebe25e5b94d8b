#pragma once

#include "engine/core/Callback.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

/// Opens the restaurant's upgrades with this one pointed out. `onClosed` runs when the player has left them.
void ShowRestaurantUpgrade(eUpgradeType highlight, Action onClosed = nullptr);

}  // namespace solvarra
