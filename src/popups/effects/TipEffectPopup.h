#pragma once

#include "popups/effects/CoinEffectPopup.h"

namespace solvarra {

/// A tip: coins burst out of a plate and fly to the counter.
class TipEffectPopup : public CoinEffectPopup {
public:
    void Init(Vec2 startPos, int customerIndex, int rewardCount);
};

}  // namespace solvarra
