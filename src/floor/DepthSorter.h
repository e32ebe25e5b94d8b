#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

/// Keeps its node's children in the order of their depth: the lower one stands on the screen, the nearer it is. Those
/// that stand level keep their order.
class DepthSorter : public Component {
public:
    DepthSorter() { SetUpdates(Updates::WhileActive); }

private:
    void Update() override;
};

}  // namespace solvarra
