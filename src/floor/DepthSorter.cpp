#include "floor/DepthSorter.h"

#include "engine/scene/Node.h"

namespace solvarra {

void DepthSorter::Update() {
    // Walkers never land exactly on a row, and a few units must not shuffle a queue.
    constexpr float kLevel = 8;
    const Node& layer = GetNode();
    for (int index = 1; index < layer.ChildCount(); ++index) {
        Node& child = layer.Child(index);
        int place = index;
        while (place > 0 && layer.Child(place - 1).LocalPosition().y < child.LocalPosition().y - kLevel) --place;
        if (place != index) child.SetSiblingIndex(place);
    }
}

}  // namespace solvarra
