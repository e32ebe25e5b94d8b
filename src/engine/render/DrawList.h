#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace solvarra {

struct Bitmap;
struct Sprite;
struct TextRequest;

/// One picture or text of a frame.
struct DrawCommand {
    /// A sprite, a text or a bitmap. A label hands out the same request object for as long as it does not change.
    const Sprite* sprite = nullptr;
    std::shared_ptr<const TextRequest> text;
    std::shared_ptr<const Bitmap> bitmap;
    /// Where it goes, in the space of `transform`. A text may spill over it.
    Rect rect;
    /// The part of the sprite that fills `rect`, in fractions of its size, y up.
    Rect part{{0, 0}, {1, 1}};
    /// Into canvas units.
    Transform transform;
    /// Multiplies the pixels.
    Color tint;
    /// Nothing is drawn outside it; in canvas units.
    Rect clip;
};

/// A frame, back to front. It holds nothing of the scene, so it can be drawn after the scene has moved on.
struct DrawList {
    Vec2 canvasSize;
    std::vector<DrawCommand> commands;
};

}  // namespace solvarra
