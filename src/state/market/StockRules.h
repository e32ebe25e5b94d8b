#pragma once

#include "state/items/ItemTypes.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

// What the stalls and the black cat have in common when they roll their goods.

/// What today's special day does to the goods of one category.
struct MarketDay {
    bool isFullyStocked = false;
    bool isDiscounted = false;
    bool isAllRare = false;

    static MarketDay For(eFoodCategoryType category);
};

/// Both ends included.
int DrawBetween(int least, int most);

/// Rare as often as the upgrade says, otherwise Normal.
eFoodGradeType DrawGrade(eUpgradeType upgrade);

/// How many units are on offer: within the range that the upgrade's `effect` gives, or else within the defaults.
int DrawCount(eUpgradeType upgrade, eUpgradeRewardType effect, int defaultMin, int defaultMax, MarketDay today);

}  // namespace solvarra
