#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/text/TextRequest.h"

namespace solvarra {

struct TextMetrics {
    /// The size that best fit settled on.
    int fontSize = 0;
    /// In canvas units.
    Vec2 size;
    bool fits = true;
};

struct TextPicture {
    Bitmap bitmap;
    /// Where the bitmap lies, in canvas units from the centre of the request's box.
    Rect rect;
};

/// Shapes, fits and draws text with the game's own fonts.
class TextEngine {
public:
    explicit TextEngine(const std::string& assetFolder);
    ~TextEngine();

    /// By resource path, such as "Font/FontDefault"; null if there is none.
    const Font* FindFont(std::string_view path) const;

    /// A tag such as "ja" or "zh-TW". It chooses glyph forms, line breaking and the direction of paragraphs.
    void SetLanguage(std::string_view tag);
    const std::string& Language() const;

    TextMetrics Measure(const TextRequest& request);
    TextPicture Draw(const TextRequest& request, float pixelsPerUnit);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace solvarra
