#pragma once

#include "floor/effects/FloatingWords.h"

namespace solvarra {

/// The call of a guest who wants a second helping. It stands at the floor's origin, in the effects' layer.
class OneMoreFood : public FloatingWords {
public:
    /// Is told the guest's index.
    using OnFinishedCallback = Callback<int>;

    void Build(Node& root);
    void Init() { HideWords(); }
    /// The size of the order, `count`, is not shown.
    void PlayOneMoreFoodAnimation(int customerIndex, int count, Vec2 position, OnFinishedCallback callback);
};

}  // namespace solvarra
