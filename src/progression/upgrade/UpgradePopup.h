#pragma once

#include "framework/TapToClosePopup.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

/// Sells the upgrades of the cat, the restaurant and the market.
class UpgradePopup : public TapToClosePopup {
public:
    void Init(eUpgradeType /*menuType*/, eUpgradeType /*highlightType*/) {}
};

}  // namespace solvarra
