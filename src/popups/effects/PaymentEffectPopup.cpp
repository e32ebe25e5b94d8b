/*
 * Starts the coins at the counter itself, so their flight target comes out as {0, 0}.
 */
#include "popups/effects/PaymentEffectPopup.h"

#include "state/GameManager.h"

namespace solvarra {

void PaymentEffectPopup::Init(int /*customerIndex*/, eRewardType rewardType, int rewardCount) {
    PlayCoins(GameManager::Instance().GetCounterPosition(), rewardType, rewardCount);
}

}  // namespace solvarra
