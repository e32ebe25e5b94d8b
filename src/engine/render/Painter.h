#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Viewport.h"
#include "engine/text/TextRequest.h"

namespace solvarra {

class TextEngine;

/// Draws frames with a renderer. Without a graphics card every pixel filled costs time, so it first works out, front
/// to back, what can be seen, and then draws that in the cheapest way that looks the same.
class Painter {
public:
    Painter(SDL_Renderer& renderer, const SpriteLibrary& sprites, TextEngine& text);

    void Paint(const DrawList& frame, const Viewport& viewport, Color backdrop);

private:
    /// A command worked out in the window's pixels, y down.
    struct Quad {
        Rect rect;
        /// From `rect` into pixels.
        Transform transform;
        Rect clip;
        /// Where the corners of `rect` lie on the texture.
        Vec2 textureMin;
        Vec2 textureMax;
        /// Premultiplied.
        Color color;
        /// A text has its texture already; a sprite's page is loaded once it is known to be seen.
        SDL_Texture* texture = nullptr;
        std::optional<std::pair<std::uint32_t, Density>> page;
        /// The pixels that it hides.
        Rect covered;
        bool blends = true;
    };

    struct RequestHash {
        std::size_t operator()(const TextRequest& request) const { return std::hash<std::string>()(request.text); }
    };

    /// Fills `m_quads`, front to back.
    void Gather(const DrawList& frame, const Viewport& viewport);
    /// These complete a quad that has its transform, clip and colour, and say whether there is anything to draw.
    bool Shape(const DrawCommand& command, Quad& quad);
    bool ShapeSprite(const DrawCommand& command, Quad& quad) const;
    bool ShapeText(const DrawCommand& command, Quad& quad);
    bool ShapeBitmap(const DrawCommand& command, Quad& quad);
    bool IsHidden(const Rect& pixels) const;
    static bool IsFarOutside(const DrawCommand& command, const Quad& quad);
    Density ChooseDensity(const DrawCommand& command, const Transform& toPixels) const;

    SDL_Texture* PageTexture(std::uint32_t page, Density density);
    void Submit(const Quad& quad);

    SDL_Renderer& m_renderer;
    const SpriteLibrary& m_sprites;
    TextEngine& m_text;

    TextureCache<std::uint32_t> m_pages;
    TextureCache<TextRequest, RequestHash> m_labels;
    TextureCache<std::shared_ptr<const Bitmap>> m_bitmaps;
    /// What the cached labels were drawn for.
    float m_pixelsPerUnit = 0;
    std::string m_language;

    std::vector<Quad> m_quads;
    std::vector<Rect> m_covers;
};

}  // namespace solvarra
