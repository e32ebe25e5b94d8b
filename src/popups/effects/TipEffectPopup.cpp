/*
 * Turns a tip into a burst of gold coins from the given point.
 */
#include "popups/effects/TipEffectPopup.h"

namespace solvarra {

void TipEffectPopup::Init(Vec2 startPos, int /*customerIndex*/, int rewardCount) {
    PlayCoins(startPos, eRewardType::Gold, rewardCount);
}

}  // namespace solvarra
