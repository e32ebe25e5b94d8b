#pragma once

#include "engine/core/Weak.h"
#include "state/items/ItemTypes.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

// How the stalls and the black cat point the player to an upgrade.

/// Opens the market's upgrades with this one highlighted.
void OfferMarketUpgrade(eUpgradeType highlight);

/// Says that the basket has no room for the category. Unless `isAtMaximum`, the upgrade that makes room follows.
void TellBasketIsFull(Tracked& teller, eFoodCategoryType category, bool isAtMaximum);

}  // namespace solvarra
