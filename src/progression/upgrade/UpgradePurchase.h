#pragma once

#include <string_view>

#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

class UpgradeData;

/// The rules of buying an upgrade, apart from how it is shown.
namespace UpgradePurchase {

/// The key of the alert that says what must be bought first; empty if the next level can be had.
std::string_view Obstacle(eUpgradeType type);

/// Pays for the next level, which must exist, and makes it count. Returns that level.
const UpgradeData& Buy(eUpgradeType type, int price);

/// Lets the room of a stock show, if the screen that counts it is up.
void TellRoom(eUpgradeType type);

/// Tells the screens of the level. True if the current one puts on a show, for which the list must make way.
bool TellScreens(const UpgradeData& bought);

/// The place at the market of what this upgrade opens.
int ConvertUpgradeTypeToShopkeeperSeq(eUpgradeType type);

}  // namespace UpgradePurchase
}  // namespace solvarra
