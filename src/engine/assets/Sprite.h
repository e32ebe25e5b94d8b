#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace solvarra {

/// One baked picture. Sprites belong to `Resources` and last as long as it does; their pixels are loaded when drawn.
struct Sprite {
    /// Canvas units to one unit of native size.
    static constexpr float kArtUnit = 5;

    /// Without its group: "IconGold".
    std::string name;
    /// The size it was drawn for, in canvas units.
    Vec2 size;
    /// The edges that keep their width when a sliced image stretches it, in canvas units.
    Borders slice;
    /// How far in from its edges its rim reaches, in canvas units: what is written on it keeps inside that.
    float outline = 0;
    /// It points left or right, as a chevron or a back arrow does, so it is mirrored where the language reads from the
    /// right.
    bool points = false;
    /// Its place in the sprite library, which knows where its pixels are.
    int index = 0;

    Vec2 NativeSize() const { return size / kArtUnit; }
};

}  // namespace solvarra
