#pragma once

#include <pango/pango.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/Owned.h"

namespace solvarra {

/// One font file, and what makes it look like a sibling of the others. Lengths are fractions of the font size.
struct Face {
    const char* file;
    const char* family;
    PangoWeight weight;
    float scale;
    /// Drawn around each letter in its own colour, which makes a thin face bolder and any face rounder.
    float fattening;
    float lineHeight;
    /// For a face whose letters hang below the baseline.
    float lift = 0;
    /// Characters that it draws as another sign, as the Korean face draws its currency sign for the backslash. They are
    /// taken from a later face.
    std::u32string_view drawnOtherwise;
};

/// A resource such as "Font/FontDefault": faces in order of preference.
struct Font {
    std::string_view path;
    std::span<const Face* const> faces;
};

/// The game's font files, opened. The fonts of the system play no part.
class FontBook {
public:
    /// Null if no font has that path.
    static const Font* FindFont(std::string_view path);
    static const Font& DefaultFont();

    /// Throws `FatalError` if a file is missing. It opens none.
    static void CheckFiles(const std::string& folder);
    /// Opened on first use and kept for the process, since that takes longer than a frame. Throws `FatalError` if a
    /// file is damaged.
    static FontBook& Of(const std::string& folder);

    explicit FontBook(const std::string& folder);

    PangoContext* Context() const { return m_context.get(); }
    /// Some faces claim characters that they draw as blanks, so this looks at the glyph itself. False too for what the
    /// face draws otherwise.
    bool HasInk(const Face& face, char32_t character) const;

private:
    std::map<const Face*, Owned<hb_font_t, hb_font_destroy>> m_glyphs;
    Owned<PangoContext, g_object_unref> m_context;
};

}  // namespace solvarra
