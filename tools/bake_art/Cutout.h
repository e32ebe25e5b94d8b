#pragma once

#include <optional>

#include "engine/assets/AtlasFormat.h"
#include "engine/render/Bitmap.h"

namespace solvarra::bake {

struct Drawing;

/// Pixels to the canvas unit at which everything is drawn. The lesser densities are averaged from it.
inline constexpr int kFine = 2;
/// Units around a sprite that go on as its edge does, so that filtering never picks up a neighbour. Two units are one
/// pixel at the coarsest density.
inline constexpr int kGutter = 2;

/// A sprite, trimmed and ready to be placed on a page.
struct Cutout {
    /// Complete but for its place.
    atlas::Entry entry;
    /// The ink and its gutter at the fine density, an even number of units each way.
    Bitmap cell;
    /// In units.
    Vec2 inkSize;
};

struct Cutouts {
    Cutout picture;
    std::optional<Cutout> white;
};

/// Throws if the drawing cannot be rendered or comes out empty or cut off.
Cutouts CutOut(const Drawing& drawing);

}  // namespace solvarra::bake
