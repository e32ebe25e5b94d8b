#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/text/TextRequest.h"

namespace solvarra {

struct TextMetrics {
    /// The size that best fit settled on.
    int fontSize = 0;
    /// In canvas units.
    Vec2 size;
    /// Around all the letters, outline aside, in canvas units from the centre of the box, y up.
    Rect ink;
    /// False if the text overflows its box at the smallest size, or a word had to be broken.
    bool fits = true;
    /// True if a text from outside the game gave way in its middle to fit.
    bool shortened = false;
    int lineCount = 0;
};

struct TextPicture {
    Bitmap bitmap;
    /// Where the bitmap lies, in canvas units from the centre of the request's box.
    Rect rect;
};

/// Shapes, fits and draws text with the game's own fonts.
class TextEngine {
public:
    /// Throws `FatalError` if a font is missing. The fonts are opened when the first text needs them.
    explicit TextEngine(const std::string& assetFolder);
    ~TextEngine();

    /// By resource path, such as "Font/FontDefault"; null if there is none.
    const Font* FindFont(std::string_view path) const;

    /// A tag such as "ja" or "zh-TW". It chooses glyph forms, line breaking and the direction of paragraphs.
    void SetLanguage(std::string_view tag);
    const std::string& Language() const;
    /// Whether the language reads from the right, as Arabic, Persian and Hebrew do.
    bool ReadsRightToLeft() const;
    /// Names that no line breaks inside, such as the game's own, which the language's line breaker may not know. Lines
    /// still break at their spaces and hyphens, and a box too narrow for one of their words still breaks it rather
    /// than let it overflow.
    void SetNames(const std::vector<std::string>& names);

    /// Whether the request's font can draw every character of its text. The others are drawn as a question mark.
    bool HasInk(const TextRequest& request) const;

    TextMetrics Measure(const TextRequest& request);
    /// A text without ink gives an empty bitmap.
    TextPicture Draw(const TextRequest& request, float pixelsPerUnit);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace solvarra
