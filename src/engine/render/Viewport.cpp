/*
 * Fits the game's area into the middle of a window, and maps window pixels, y down, to canvas
 * units, y up from the centre.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace solvarra {

Viewport Viewport::Fit(int windowWidth, int windowHeight) {
    const Vec2 window{std::max(windowWidth, 1), std::max(windowHeight, 1)};
    const float scale = std::min(window.x / kReferenceSize.x, window.y / kReferenceSize.y);
    // A window of 1000 by 1480 has scale 1, so the width stops at 832 and 84 pixels stay free on
    // either side.
    const int width = std::max(1, static_cast<int>(std::min(window.x, kLargestCanvas.x * scale)));
    const int height = std::max(1, static_cast<int>(std::min(window.y, kLargestCanvas.y * scale)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height, scale};
}

Vec2 Viewport::ToCanvas(Vec2 pixel) const {
    const Vec2 centre = Vec2{x, y} + Vec2{width, height} / 2;
    return Vec2{pixel.x - centre.x, centre.y - pixel.y} / pixelsPerUnit;
}

}  // namespace solvarra
