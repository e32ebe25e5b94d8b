#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

/// The small things that keep the room from looking bare.
class UIMyRestaurantInDeco : public Component {
public:
    void Build(Node& root);
    void RefreshBottomDeco();

private:
    /// On the half of the first table at which nobody eats yet.
    Node* m_tableDeco = nullptr;
    /// In the corners of the expanded room.
    Node* m_cornerDeco = nullptr;
};

}  // namespace solvarra
