#pragma once

#include "engine/core/Geometry.h"

namespace solvarra {

/// The part of a window that the game fills, and how its pixels relate to canvas units.
struct Viewport {
    /// Layouts are made for this size, and the canvas is never smaller.
    static constexpr Vec2 kReferenceSize{720, 1480};
    /// Beyond 9:16, or the height that backgrounds cover, the window gets plain bars instead.
    static constexpr Vec2 kLargestCanvas{832.5F, 1720};

    /// In pixels from the window's top left.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1;

    static Viewport Fit(int windowWidth, int windowHeight);

    Vec2 CanvasSize() const { return Vec2{width, height} / pixelsPerUnit; }
    Vec2 ToCanvas(Vec2 pixel) const;
};

}  // namespace solvarra
