#pragma once

#include "popups/effects/CoinEffectPopup.h"

namespace solvarra {

/// A guest's payment: coins burst out of the counter and drop back into it.
class PaymentEffectPopup : public CoinEffectPopup {
public:
    void Init(int customerIndex, eRewardType rewardType, int rewardCount);
};

}  // namespace solvarra
