#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextLayout.h"

namespace solvarra {
namespace {

/// A larger picture is drawn coarser, so that it still makes a texture anywhere; in pixels.
constexpr float kLongestSide = 4000;
/// Keeps a share such as 3/7 from rounding down to two graphemes of seven.
constexpr float kRevealTolerance = 0.001F;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

/// Neighbouring glyphs of one face and colour.
struct Shape {
    Owned<cairo_path_t, cairo_path_destroy> path;
    Color color;
    float fattening;
};

/// Traces at the size the fonts were loaded at; any other would load them again.
std::vector<Shape> Trace(const TextLayout& layout, const TextRequest& request) {
    // An unbounded surface, since glyphs beyond the edge of another would be left out.
    const Surface nowhere(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Canvas tracer(cairo_create(nowhere.get()));
    const auto shown =
        static_cast<int>(Clamp01(request.revealed) * static_cast<float>(layout.graphemeCount) + kRevealTolerance);

    std::vector<Shape> shapes;
    for (const TextLayout::Run& run : layout.runs) {
        cairo_set_scaled_font(tracer.get(), run.font.get());
        for (auto glyph = run.glyphs.begin(); glyph != run.glyphs.end();) {
            const std::optional<Color> color = glyph->color;
            cairo_new_path(tracer.get());
            for (; glyph != run.glyphs.end() && glyph->color == color; ++glyph) {
                if (glyph->grapheme < shown) cairo_glyph_path(tracer.get(), &glyph->shape, 1);
            }
            shapes.push_back(
                {decltype(Shape::path)(cairo_copy_path(tracer.get())), color.value_or(request.color), run.fattening});
        }
    }
    return shapes;
}

/// Fills the shape, grown by `margin` all round.
void Fill(cairo_t* canvas, const Shape& shape, Color color, float margin) {
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
    cairo_append_path(canvas, shape.path.get());
    if (margin > 0) {
        cairo_set_line_width(canvas, 2 * margin);
        cairo_stroke_preserve(canvas);
    }
    cairo_fill(canvas);
}

}  // namespace

TextPicture PaintText(const TextLayout& layout, const TextRequest& request, float pixelsPerUnit) {
    if (layout.ink.IsEmpty() || pixelsPerUnit <= 0) return {};
    const float outline = std::max(request.outlineWidth, 0.0F) / layout.scale;
    const Rect ink = Rect::Around(layout.ink.Centre(), layout.ink.Size() + Vec2{outline, outline} * 2);
    const float zoom = std::min(layout.scale * pixelsPerUnit, kLongestSide / std::max(ink.Size().x, ink.Size().y));

    // A clear pixel all round keeps the edges smooth when the picture is scaled or turned.
    const Rect pixels{{std::floor(ink.min.x * zoom) - 1, std::floor(ink.min.y * zoom) - 1},
                      {std::ceil(ink.max.x * zoom) + 1, std::ceil(ink.max.y * zoom) + 1}};
    TextPicture picture;
    const float unitsPerPixel = layout.scale / zoom;
    picture.rect = {Vec2{pixels.min.x, -pixels.max.y} * unitsPerPixel,
                    Vec2{pixels.max.x, -pixels.min.y} * unitsPerPixel};
    Bitmap& bitmap = picture.bitmap;
    bitmap.width = static_cast<int>(pixels.Size().x);
    bitmap.height = static_cast<int>(pixels.Size().y);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));

    const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                              bitmap.width * static_cast<int>(sizeof(std::uint32_t))));
    const Canvas canvas(cairo_create(surface.get()));
    cairo_translate(canvas.get(), -pixels.min.x, -pixels.min.y);
    cairo_scale(canvas.get(), zoom, zoom);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);

    const std::vector<Shape> shapes = Trace(layout, request);
    if (outline > 0) {
        for (const Shape& shape : shapes) Fill(canvas.get(), shape, request.outlineColor, shape.fattening + outline);
    }
    for (const Shape& shape : shapes) Fill(canvas.get(), shape, shape.color, shape.fattening);
    cairo_surface_flush(surface.get());
    return picture;
}

}  // namespace solvarra
