#pragma once

#include <cstdint>
#include <vector>

namespace solvarra {

/// A picture in memory: rows from the top, each pixel 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace solvarra
