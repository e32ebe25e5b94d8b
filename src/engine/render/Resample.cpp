/*
 * Shrinks and cuts bitmaps of 32-bit pixels on the processor, each time into a new bitmap and
 * without touching the source. Both functions write their output from start to end in row order,
 * so its size must match the loops exactly.
 */
#include "engine/render/Resample.h"

#include <algorithm>

namespace solvarra {
namespace {

/// Works on two channels at once, each with a spare byte to carry into.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kEveryOther = 0x00FF00FF;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto average = [&](int shift) {
        // Four bytes and the rounding add up to at most 4 * 255 + 2 = 1022, so a sum spills into
        // its spare byte but never into the next channel. The bytes 10, 11, 11, 11 give (43 + 2)
        // >> 2 = 11.
        const auto pair = [&](std::uint32_t pixel) { return (pixel >> shift) & kEveryOther; };
        return (((pair(a) + pair(b) + pair(c) + pair(d) + kRounding) >> 2) & kEveryOther) << shift;
    };
    return average(0) | average(8);
}

}  // namespace

Bitmap Halve(const Bitmap& bitmap) {
    Bitmap half{bitmap.width / 2, bitmap.height / 2, std::vector<std::uint32_t>(bitmap.pixels.size() / 4)};
    std::uint32_t* out = half.pixels.data();
    for (std::ptrdiff_t y = 0; y < bitmap.height; y += 2) {
        const std::uint32_t* upper = bitmap.pixels.data() + y * bitmap.width;
        const std::uint32_t* lower = upper + bitmap.width;
        for (int x = 0; x < bitmap.width; x += 2) *out++ = Average(upper[x], upper[x + 1], lower[x], lower[x + 1]);
    }
    return half;
}

Bitmap Crop(const Bitmap& bitmap, int left, int top, int width, int height) {
    Bitmap cropped{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    std::uint32_t* out = cropped.pixels.data();
    for (int y = top; y < top + height; ++y) {
        // Rows and columns are clamped separately, so corners repeat the corner pixel. With `left`
        // -2 the columns read are 0, 0, 0, 1 and so on. The bitmap needs at least one pixel.
        const std::ptrdiff_t nearestRow = std::clamp(y, 0, bitmap.height - 1);
        const std::uint32_t* row = bitmap.pixels.data() + nearestRow * bitmap.width;
        for (int x = left; x < left + width; ++x) *out++ = row[std::clamp(x, 0, bitmap.width - 1)];
    }
    return cropped;
}

}  // namespace solvarra
