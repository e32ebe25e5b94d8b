#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/TextEngine.h"

namespace solvarra {
namespace {

/// How many pixels of texture may stay in memory while they are not shown, at one pixel to the unit. The pages of a
/// full restaurant in a fever must fit, or they are dropped and loaded again frame after frame.
constexpr std::size_t kPageBudget = 16'000'000;
constexpr std::size_t kLabelBudget = 1'500'000;

/// Smaller things hide too little to be worth testing everything behind them against.
constexpr float kLeastCoverPixels = 200 * 200;
/// On a screen of normal density, a sprite may grow this much, as in a bounce, before its fine page is loaded.
constexpr float kLargestStretch = 1.4F;
constexpr float kTolerance = 0.001F;
/// In canvas units.
constexpr float kTextSpill = 100;

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool IsAxisAligned(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

Vec2 Round(Vec2 point) {
    return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)};
}

Rect Round(const Rect& rect) {
    return {Round(rect.min), Round(rect.max)};
}

/// The whole pixels inside `rect`.
Rect RoundInwards(const Rect& rect) {
    return {{std::ceil(rect.min.x - kTolerance), std::ceil(rect.min.y - kTolerance)},
            {std::floor(rect.max.x + kTolerance), std::floor(rect.max.y + kTolerance)}};
}

/// The point that lies in `to` as `point` lies in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    const auto along = [](float at, float fromMin, float fromMax, float toMin, float toMax) {
        return fromMin == fromMax ? toMin : std::lerp(toMin, toMax, (at - fromMin) / (fromMax - fromMin));
    };
    return {along(point.x, from.min.x, from.max.x, to.min.x, to.max.x),
            along(point.y, from.min.y, from.max.y, to.min.y, to.max.y)};
}

/// Where `region` of the command's sprite goes, as far as the command shows it. The middle of a sliced sprite may be
/// a part without width, which is stretched over the whole rectangle.
Rect Destination(const DrawCommand& command, const Rect& region) {
    const Rect& part = command.part;
    if (!region.Overlaps(part)) return {};
    const Vec2 min = Remap(region.min, part, command.rect);
    const Vec2 max = Remap(region.max, part, command.rect);
    return {{region.min.x > part.min.x ? min.x : command.rect.min.x,
             region.min.y > part.min.y ? min.y : command.rect.min.y},
            {region.max.x < part.max.x ? max.x : command.rect.max.x,
             region.max.y < part.max.y ? max.y : command.rect.max.y}};
}

Color Premultiply(Color color) {
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha};
}

Color Multiply(Color color, std::uint32_t pixel) {
    const auto channel = [&](int shift) { return static_cast<float>((pixel >> shift) & 255) / 255; };
    return {color.r * channel(16), color.g * channel(8), color.b * channel(0), color.a * channel(24)};
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float part) { return static_cast<Uint8>(std::lround(part * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const SpriteLibrary& sprites, TextEngine& text)
    : m_renderer(renderer), m_sprites(sprites), m_text(text) {}

void Painter::Paint(const DrawList& frame, const Viewport& viewport, Color backdrop) {
    if (m_pixelsPerUnit != viewport.pixelsPerUnit || m_language != m_text.Language()) {
        m_labels.Clear();
        m_pixelsPerUnit = viewport.pixelsPerUnit;
        m_language = m_text.Language();
    }
    Gather(frame, viewport);

    const SDL_Color clear = ToBytes(backdrop);
    SDL_SetRenderDrawColor(&m_renderer, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&m_renderer);
    std::for_each(m_quads.rbegin(), m_quads.rend(), [this](const Quad& quad) { Submit(quad); });

    const std::size_t budgetFactor = m_pixelsPerUnit > 1 ? 4 : 1;
    m_pages.EndFrame(kPageBudget * budgetFactor);
    m_labels.EndFrame(kLabelBudget * budgetFactor);
    m_bitmaps.EndFrame(0);
}

void Painter::Gather(const DrawList& frame, const Viewport& viewport) {
    const Vec2 corner{viewport.x, viewport.y};
    const Rect screen{corner, corner + Vec2{viewport.width, viewport.height}};
    const Transform canvasToPixels{{m_pixelsPerUnit, 0}, {0, -m_pixelsPerUnit}, screen.Centre()};

    m_quads.clear();
    m_covers.clear();
    for (auto command = frame.commands.rbegin(); command != frame.commands.rend(); ++command) {
        Quad quad{.transform = canvasToPixels * command->transform,
                  .clip = Round(canvasToPixels.Bounds(command->clip)).Intersection(screen),
                  .color = Premultiply(command->tint)};
        if (quad.clip.IsEmpty() || IsHidden(quad.clip)) continue;
        if (command->text && IsFarOutside(*command, quad)) continue;
        if (!Shape(*command, quad)) continue;

        const Rect bounds = quad.transform.Bounds(quad.rect).Intersection(quad.clip);
        if (bounds.IsEmpty() || IsHidden(bounds)) continue;
        const Vec2 covered = quad.covered.Size();
        if (!quad.covered.IsEmpty() && covered.x * covered.y >= kLeastCoverPixels) m_covers.push_back(quad.covered);
        m_quads.push_back(quad);
    }
}

// Drawing a text for the first time costs far more than a sprite, and a long list holds most of its rows out of sight.
// A text may spill over its box, as an outline does, but never by as much again as the box and a little more.
bool Painter::IsFarOutside(const DrawCommand& command, const Quad& quad) {
    const Vec2 margin = command.rect.Size() + Vec2{kTextSpill, kTextSpill};
    const Rect reach{command.rect.min - margin, command.rect.max + margin};
    return !quad.transform.Bounds(reach).Overlaps(quad.clip);
}

bool Painter::IsHidden(const Rect& pixels) const {
    return std::any_of(m_covers.begin(), m_covers.end(), [&](const Rect& cover) { return Encloses(cover, pixels); });
}

bool Painter::Shape(const DrawCommand& command, Quad& quad) {
    if (command.sprite) return ShapeSprite(command, quad);
    return command.text ? ShapeText(command, quad) : ShapeBitmap(command, quad);
}

bool Painter::ShapeSprite(const DrawCommand& command, Quad& quad) const {
    const atlas::Entry& entry = m_sprites.EntryOf(*command.sprite);
    quad.rect = Destination(command, entry.ink);
    if (quad.rect.IsEmpty()) return false;

    const Rect shown = command.part.Intersection(entry.ink);
    if (entry.plainPixel != 0) {
        quad.color = Multiply(quad.color, entry.plainPixel);
    } else {
        const Rect onPage{entry.inkMinOnPage, entry.inkMaxOnPage};
        quad.textureMin = Remap(shown.min, entry.ink, onPage);
        quad.textureMax = Remap(shown.max, entry.ink, onPage);
        quad.page = {entry.page, ChooseDensity(command, quad.transform)};
    }

    if (quad.color.a == 1 && !entry.opaque.IsEmpty()) {
        quad.blends = !Encloses(entry.opaque, shown);
        const Rect opaque = Destination(command, entry.opaque);
        if (!opaque.IsEmpty() && IsAxisAligned(quad.transform)) {
            quad.covered = RoundInwards(quad.transform.Bounds(opaque)).Intersection(quad.clip);
        }
    }
    return true;
}

Density Painter::ChooseDensity(const DrawCommand& command, const Transform& toPixels) const {
    Vec2 scale{toPixels.xAxis.Length(), toPixels.yAxis.Length()};
    // However far its middle is stretched, a sliced sprite is as sharp as its corners.
    if (command.sprite->slice == Borders()) {
        const Vec2 units = command.part.Size() * command.sprite->size;
        scale = scale * Vec2{command.rect.Size().x / units.x, command.rect.Size().y / units.y};
    }
    if (std::max(scale.x, scale.y) < 0.5F - kTolerance) return Density::Coarse;
    const float limit = m_pixelsPerUnit > 1 ? 1 : kLargestStretch;
    return std::min(scale.x, scale.y) > limit + kTolerance ? Density::Fine : Density::Normal;
}

bool Painter::ShapeText(const DrawCommand& command, Quad& quad) {
    const CachedTexture& label = m_labels.Get(*command.text, [&] {
        const TextPicture picture = m_text.Draw(*command.text, m_pixelsPerUnit);
        if (picture.bitmap.pixels.empty()) return CachedTexture();
        return CachedTexture{MakeTexture(m_renderer, picture.bitmap), picture.bitmap.pixels.size(), picture.rect};
    });
    if (!label.handle) return false;

    quad.texture = label.handle.get();
    quad.rect = {label.rect.min + command.rect.Centre(), label.rect.max + command.rect.Centre()};
    quad.textureMin = {0, 1};
    quad.textureMax = {1, 0};
    // Letters are only crisp on whole pixels. A label that is being scaled is left alone, or it would tremble.
    const Vec2 scale{std::abs(command.transform.xAxis.x), std::abs(command.transform.yAxis.y)};
    if (IsAxisAligned(quad.transform) && (scale - Vec2{1, 1}).Length() < kTolerance) {
        const Vec2 corner = quad.transform.Apply(quad.rect.min);
        quad.transform.origin += Round(corner) - corner;
    }
    return true;
}

bool Painter::ShapeBitmap(const DrawCommand& command, Quad& quad) {
    const Bitmap& bitmap = *command.bitmap;
    const auto load = [&] { return CachedTexture{MakeTexture(m_renderer, bitmap), bitmap.pixels.size()}; };
    quad.texture = m_bitmaps.Get(command.bitmap, load).handle.get();
    quad.rect = command.rect;
    quad.textureMin = {0, 1};
    quad.textureMax = {1, 0};
    return quad.texture != nullptr;
}

SDL_Texture* Painter::PageTexture(std::uint32_t page, Density density) {
    const auto load = [&] {
        const Bitmap bitmap = m_sprites.LoadPage(page, density);
        return CachedTexture{MakeTexture(m_renderer, bitmap), bitmap.pixels.size()};
    };
    return m_pages.Get(page << 2 | static_cast<std::uint32_t>(density), load).handle.get();
}

// SDL joins consecutive quads of one texture, blend mode and clip into one batch.
void Painter::Submit(const Quad& quad) {
    SDL_Texture* texture = quad.page ? PageTexture(quad.page->first, quad.page->second) : quad.texture;
    const SDL_BlendMode blending = quad.blends ? PremultipliedBlending() : SDL_BLENDMODE_NONE;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(&m_renderer, blending);
    }
    const SDL_Rect clip{static_cast<int>(quad.clip.min.x), static_cast<int>(quad.clip.min.y),
                        static_cast<int>(quad.clip.Size().x), static_cast<int>(quad.clip.Size().y)};
    SDL_RenderSetClipRect(&m_renderer, &clip);

    const SDL_Color color = ToBytes(quad.color);
    const auto vertex = [&](bool right, bool top) {
        const Vec2 at = quad.transform.Apply({(right ? quad.rect.max : quad.rect.min).x,  //
                                              (top ? quad.rect.max : quad.rect.min).y});
        return SDL_Vertex{{at.x, at.y},
                          color,
                          {(right ? quad.textureMax : quad.textureMin).x, (top ? quad.textureMax : quad.textureMin).y}};
    };
    const std::array vertices{vertex(false, true), vertex(true, true), vertex(true, false), vertex(false, false)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&m_renderer, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

}  // namespace solvarra
