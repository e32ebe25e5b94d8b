#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Owned.h"
#include "engine/text/TextEngine.h"

namespace solvarra {

class FontBook;

/// What a language asks of every text.
struct Typography {
    /// A tag such as "ja" or "zh-TW".
    std::string language = "en";
    /// Never broken inside, wherever they stand. In byte order.
    std::vector<std::string> wholeWords;
};

/// A text wrapped, fitted and placed in its box.
///
/// Every text is shaped at one size and then scaled, so trying a size means only wrapping at another width, and each
/// face is loaded once. Positions are in those layout units, from the centre of the box, y down.
struct TextLayout {
    struct Glyph {
        cairo_glyph_t shape;
        /// In reading order.
        int grapheme;
        /// From markup.
        std::optional<Color> color;
    };

    struct Run {
        Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font;
        float fattening;
        std::vector<Glyph> glyphs;
    };

    /// The request's colours, outline and `revealed` play no part.
    static TextLayout Make(const TextRequest& request, const Typography& typography, const FontBook& book);

    TextMetrics metrics;
    /// Canvas units to the layout unit.
    float scale = 1;
    std::vector<Run> runs;
    int graphemeCount = 0;
    /// Around all the letters.
    Rect ink;
};

}  // namespace solvarra
