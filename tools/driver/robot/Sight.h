#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What the robot can make out on the screen: which things show, their pictures, and figures. It reads no words, so it
/// plays in any language. Null stands for something that is not there, and may be passed on.
namespace solvarra::Sight {

bool Shows(const Node& node);
/// The first showing node of that name below `under`.
Node* See(const Node* under, std::string_view name);
/// The children that show.
std::vector<Node*> Children(const Node* parent);

/// The name of the sprite; empty if there is none.
std::string_view Picture(const Node* node);
/// The digits of a label, as in "1,250" and "x3".
std::optional<int> Number(const Node* label);

/// A label such as "3/5".
struct Filling {
    int count = 0;
    int capacity = 0;

    int Room() const { return capacity - count; }
};
std::optional<Filling> Fraction(const Node* label);

}  // namespace solvarra::Sight
