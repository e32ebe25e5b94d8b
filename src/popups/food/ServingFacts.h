#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Label;

/// The three lines that tell what serving something brings: its price, how fast it is eaten, and the chance of seconds.
class ServingFacts : public Component {
public:
    /// `position` is that of the first line.
    void Build(Node& root, Vec2 position);
    void Show(std::string_view price, std::string_view speedName, eFoodGradeType grade);

private:
    Label* m_price = nullptr;
    Label* m_speed = nullptr;
    Label* m_effect = nullptr;
};

}  // namespace solvarra
