#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace solvarra {

/// The index of the baked atlases.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const std::string&) {}

    /// By resource path, such as "Images/Icon/IconGold"; null if there is none.
    const Sprite* Find(std::string_view) const { return nullptr; }
};

}  // namespace solvarra
