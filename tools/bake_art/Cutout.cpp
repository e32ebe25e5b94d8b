/*
 * Renders a drawing's SVG into a bitmap, refuses one that is cut off at the edge, and trims it to
 * its ink along with the measurements for its entry. The drawing is rendered once, and the white
 * silhouette is derived from the same pixels after the picture has been trimmed from them. Boxes
 * count from the top left, first in pixels and then in canvas units; only Fractions turns them
 * into shares that count from the bottom. Problems are thrown through the drawing, so that the
 * message names its file.
 */
#include "Cutout.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Drawing.h"
#include "engine/render/Resample.h"

namespace solvarra::bake {
namespace {

constexpr std::uint32_t kOpaque = 255;
constexpr std::uint32_t kHalfOpaque = 128;

/// Whole pixels or units from the top left; right and bottom are just outside.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

std::uint32_t AlphaAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] >> 24;
}

Bitmap Render(const Drawing& drawing) {
    // Rounded up to whole units before scaling, so that Trim can divide by kFine without a
    // remainder: 10.5 units become 11, and so 22 pixels.
    const auto pixels = [](float units) { return static_cast<int>(std::ceil(units)) * kFine; };
    Bitmap bitmap{pixels(drawing.size.x), pixels(drawing.size.y)};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

    // The surface draws straight into the bitmap's own memory, so the pixels must not be resized
    // while it lives.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    // A size that is not whole is stretched a little to fill the rounded bitmap: 22 pixels for
    // 10.5 units is a scale of about 2.1 instead of 2.
    cairo_scale(cairo.get(), bitmap.width / double{drawing.size.x}, bitmap.height / double{drawing.size.y});

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
    if (!svg || !rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw drawing.Error(error->message);
    }
    // Pending drawing must reach the memory before the pixels are read without cairo.
    cairo_surface_flush(surface.get());
    return bitmap;
}

/// What is at least half opaque turns white, fading in from there so that the outline stays smooth.
Bitmap Silhouette(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // The factor copies the new alpha into all four channels, which is premultiplied white.
        // Alpha 128 gives 1, 191 gives 127 and 255 stays 255; the test before it keeps the
        // unsigned subtraction from wrapping.
        pixel = alpha < kHalfOpaque ? 0 : (2 * alpha - kOpaque) * 0x01010101;
    }
    return bitmap;
}

Box InkBounds(const Bitmap& bitmap) {
    // Starts inside out, so that the first row with ink sets every side. Without any ink it stays
    // that way and counts as empty.
    Box ink{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        int left = 0;
        int right = bitmap.width;
        while (left < right && AlphaAt(bitmap, left, y) == 0) ++left;
        while (left < right && AlphaAt(bitmap, right - 1, y) == 0) --right;
        if (left < right) ink = {std::min(ink.left, left), std::min(ink.top, y), std::max(ink.right, right), y + 1};
    }
    return ink;
}

/// Faint pixels are let pass: a glow may fade out right at the edge.
bool TouchesEdge(const Bitmap& bitmap) {
    for (int x = 0; x < bitmap.width; ++x) {
        if (std::max(AlphaAt(bitmap, x, 0), AlphaAt(bitmap, x, bitmap.height - 1)) >= kHalfOpaque) return true;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        if (std::max(AlphaAt(bitmap, 0, y), AlphaAt(bitmap, bitmap.width - 1, y)) >= kHalfOpaque) return true;
    }
    return false;
}

/// Row by row, the largest rectangle under the columns of opaque pixels that end in that row.
Box LargestOpaqueBox(const Bitmap& bitmap) {
    Box best;
    // The extra last column always has height 0, which closes every rectangle still open at the
    // end of a row.
    std::vector<int> heights(bitmap.width + 1);
    // Columns whose heights strictly rise from left to right; each waits for a lower or equal one
    // to end its rectangle.
    std::vector<int> rising;
    for (int y = 0; y < bitmap.height; ++y) {
        rising.clear();
        for (int x = 0; x <= bitmap.width; ++x) {
            heights[x] = x < bitmap.width && AlphaAt(bitmap, x, y) == kOpaque ? heights[x] + 1 : 0;
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                // Heights 2, 3, 1 in row 4: at x = 2 column 1 is closed first, as 1 wide and 3
                // high, then column 0, as 2 wide and 2 high, from row 3 to 5. The area of 4 wins.
                const Box box{rising.empty() ? 0 : rising.back() + 1, y + 1 - height, x, y + 1};
                if (box.Width() * box.Height() > best.Width() * best.Height()) best = box;
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// Moves those sides inwards that do not lie on the edge of `whole`, out of the reach of filtering.
Box AwayFromSoftEdges(const Box& box, const Box& whole) {
    // A box of up to six units between two soft sides vanishes: 10 to 15 becomes 13 to 12, which
    // Fractions takes as empty.
    const auto inset = [](int side, int edge) { return side == edge ? 0 : kGutter + 1; };
    return {box.left + inset(box.left, whole.left), box.top + inset(box.top, whole.top),
            box.right - inset(box.right, whole.right), box.bottom - inset(box.bottom, whole.bottom)};
}

// `whole` must start at 0, as its right and bottom serve as width and height. In a height of 100,
// rows 10 to 30 from the top become 0.7 to 0.9 from the bottom.
Rect Fractions(const Box& box, const Box& whole) {
    if (box.IsEmpty()) return {};
    const auto share = [](int part, int all) { return static_cast<float>(part) / static_cast<float>(all); };
    return {{share(box.left, whole.right), share(whole.bottom - box.bottom, whole.bottom)},
            {share(box.right, whole.right), share(whole.bottom - box.top, whole.bottom)}};
}

Cutout Trim(const Drawing& drawing, const std::string& path, const Bitmap& bitmap) {
    const Box pixels = InkBounds(bitmap);
    if (pixels.IsEmpty()) throw drawing.Error(path + " is empty");

    // One clear unit is kept around the ink for its edge to fade into.
    const Box whole{0, 0, bitmap.width / kFine, bitmap.height / kFine};
    // Pixel 7 lies in unit 3, so the ink starts at unit 2. If right is 20, the last pixel is 19,
    // in unit 9, and the ink ends at 11, one unit past that one's end.
    const Box ink{std::max(pixels.left / kFine - 1, 0), std::max(pixels.top / kFine - 1, 0),
                  std::min((pixels.right - 1) / kFine + 2, whole.right),
                  std::min((pixels.bottom - 1) / kFine + 2, whole.bottom)};
    // An odd side gains a unit, then both gutters: 9 units make a cell of 14, or 28 pixels, while
    // inkSize stays 9.
    const auto cellSide = [](int units) { return (units + units % 2 + 2 * kGutter) * kFine; };
    // Each pixel is compared with the one before it. A drawing that is clear all over has been
    // refused above, so a plainPixel of 0 can only mean that it is not plain.
    const bool isPlain = std::equal(bitmap.pixels.begin() + 1, bitmap.pixels.end(), bitmap.pixels.begin());
    return {.entry = {.path = atlas::ToFixedText(path),
                      .size = drawing.size,
                      .slice = drawing.slice,
                      .outline = drawing.outline,
                      .ink = Fractions(ink, whole),
                      .opaque = Fractions(AwayFromSoftEdges(LargestOpaqueBox(Halve(bitmap)), whole), whole),
                      .plainPixel = isPlain ? bitmap.pixels.front() : 0,
                      .points = drawing.points},
            .cell = Crop(bitmap, (ink.left - kGutter) * kFine, (ink.top - kGutter) * kFine, cellSide(ink.Width()),
                         cellSide(ink.Height())),
            .inkSize = {ink.Width(), ink.Height()}};
}

}  // namespace

Cutouts CutOut(const Drawing& drawing) {
    Bitmap bitmap = Render(drawing);
    if (!drawing.mayTouchEdge && TouchesEdge(bitmap)) {
        throw drawing.Error("it is cut off at the edge of its viewBox; if that is meant, give it data-bleed");
    }
    Cutouts cutouts{Trim(drawing, drawing.path, bitmap)};
    // This gives the pixels away, so it has to follow the picture's trimming. The edge needs no
    // second check, as the silhouette drops the same faint pixels that TouchesEdge lets pass.
    if (!drawing.whitePath.empty()) cutouts.white = Trim(drawing, drawing.whitePath, Silhouette(std::move(bitmap)));
    return cutouts;
}

}  // namespace solvarra::bake
