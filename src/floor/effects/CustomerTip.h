#pragma once

#include "floor/effects/FloatingWords.h"

namespace solvarra {

/// The praise of a guest who leaves a tip. It stands at the floor's origin, in the effects' layer.
class CustomerTip : public FloatingWords {
public:
    void Build(Node& root);
    void Init() { HideWords(); }
    void PlayCustomerTipAnimation(int customerIndex, Vec2 position);
};

}  // namespace solvarra
