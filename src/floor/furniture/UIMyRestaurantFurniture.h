#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

/// One piece of furniture. It answers a tap with a sound.
class UIMyRestaurantFurniture : public Component {
public:
    void Build(Node& root, std::string_view art, Vec2 position);

private:
    void OnClickBtnInfomation();
};

}  // namespace solvarra
