#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace solvarra {

/// The front wall, which has one picture for each size of the restaurant.
class UIMyRestaurantWall : public Component {
public:
    void Build(Node& root);
    /// Shows the walls of every size up to the present one.
    void Init();
    /// Shows the wall of the present size alone.
    void RefreshWall();

private:
    void ShowLevels(int first, int last);

    std::array<Node*, 2> m_groupArr{};
};

}  // namespace solvarra
