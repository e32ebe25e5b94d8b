#pragma once

#include <cmath>
#include <cstdint>

#include "engine/text/TextEngine.h"

namespace solvarra {

/// The mean x of the pixels of exactly that colour, from the centre of the box; NaN if there are none.
inline float MiddleOf(const TextPicture& picture, std::uint32_t color) {
    float sum = 0;
    float count = 0;
    for (std::size_t i = 0; i < picture.bitmap.pixels.size(); ++i) {
        if (picture.bitmap.pixels[i] != color) continue;
        sum += static_cast<float>(i % static_cast<std::size_t>(picture.bitmap.width));
        ++count;
    }
    return count > 0 ? picture.rect.min.x + sum / count : NAN;
}

}  // namespace solvarra
