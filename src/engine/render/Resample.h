#pragma once

#include "engine/render/Bitmap.h"

namespace solvarra {

/// Averages each square of four pixels into one. Width and height must be even.
Bitmap Halve(const Bitmap& bitmap);

/// The given rectangle of pixels. Where it reaches past the bitmap, the nearest edge is repeated.
Bitmap Crop(const Bitmap& bitmap, int left, int top, int width, int height);

}  // namespace solvarra
