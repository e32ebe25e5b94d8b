/*
 * Defines the font faces, the order in which each font prefers them, and the book that opens their
 * files from a folder. `Of` keeps one book per folder, whose constructor loads each file twice
 * over: into HarfBuzz, to look at single glyphs, and into a private Fontconfig configuration, from
 * which Pango lays out text. `CheckFiles` only looks whether the files exist, so it can come
 * before the slow opening. Faces are constants known by their address, which is also the key to
 * their glyphs.
 */
#include "engine/text/FontBook.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <filesystem>

#include "engine/core/FatalError.h"

#ifdef SOLVARRA_SANITIZE
// Fontconfig links its data by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace solvarra {
namespace {

constexpr PangoWeight kRegular = PANGO_WEIGHT_NORMAL;
constexpr PangoWeight kBold = PANGO_WEIGHT_BOLD;

// cmake/BakeText.cmake copies these files.
constexpr Face kKorean{"BMJUA_ttf.ttf", "BM JUA_TTF", kRegular, 1, 0, 1.2F, 0.06F, U"\\"};
// After the weight come scale, fattening and line height. At a font size of 100, this fattening is
// 0.9 and this line height 120.
constexpr Face kLatin{"Quicksand-Bold.ttf", "Quicksand", kBold, 0.94F, 0.009F, 1.2F};
constexpr Face kGreekAndCyrillic{"Comfortaa-Bold.ttf", "Comfortaa", kBold, 0.86F, 0.016F, 1.2F};
constexpr Face kArabic{"NotoSansArabic-Bold.ttf", "Noto Sans Arabic", kBold, 0.94F, 0.004F, 1.4F};
constexpr Face kHebrew{"NotoSansHebrew-Bold.ttf", "Noto Sans Hebrew", kBold, 0.94F, 0.004F, 1.2F};
constexpr Face kThai{"NotoSansThai-Bold.ttf", "Noto Sans Thai", kBold, 0.94F, 0, 1.4F};
constexpr Face kHindi{"NotoSansDevanagari-Bold.ttf", "Noto Sans Devanagari", kBold, 0.94F, 0, 1.35F};
constexpr Face kJapanese{"MTLmr3m.ttf", "MotoyaLMaru", kRegular, 0.92F, 0.018F, 1.2F};
constexpr Face kChinese{"wqy-microhei.ttc", "WenQuanYi Micro Hei", kRegular, 0.92F, 0.015F, 1.2F};
constexpr Face kSymbols{"DejaVuSans-Bold.ttf", "DejaVu Sans", kBold, 0.88F, 0.004F, 1.2F};

// Every font has every face, since the list of languages and players' names are in any script. A sign that the faces
// of the language lack comes from the symbols before the faces of Chinese, Korean and Japanese, which draw some signs
// of their own in the places of others.
constexpr std::array kDefaultFaces{&kLatin, &kGreekAndCyrillic, &kArabic,  &kHebrew, &kThai,
                                   &kHindi, &kSymbols,          &kChinese, &kKorean, &kJapanese};
// Holds the same ten faces as the default list in another order. That must stay so, since
// `CheckFiles` and the constructor go through the default list alone: for a face that is missing
// there, `HasInk` would throw.
constexpr std::array kKoreanFaces{&kKorean, &kLatin, &kGreekAndCyrillic, &kArabic,  &kHebrew,
                                  &kThai,   &kHindi, &kSymbols,          &kChinese, &kJapanese};
// Japanese comes before Chinese here, so that characters which both faces have take their Japanese
// shapes.
constexpr std::array kJapaneseFaces{&kLatin, &kGreekAndCyrillic, &kJapanese, &kArabic, &kHebrew, &kThai,
                                    &kHindi, &kSymbols,          &kKorean,   &kChinese};

// The first entry is the one that `DefaultFont` returns.
constexpr std::array kFonts{Font{"Font/FontDefault", kDefaultFaces}, Font{"Font/FontKorean", kKoreanFaces},
                            Font{"Font/FontJapanese", kJapaneseFaces}};

std::string FileOf(const std::string& folder, const Face& face) {
    return folder + "/" + face.file;
}

}  // namespace

const Font* FontBook::FindFont(std::string_view path) {
    for (const Font& font : kFonts) {
        if (font.path == path) return &font;
    }
    return nullptr;
}

const Font& FontBook::DefaultFont() {
    return kFonts.front();
}

void FontBook::CheckFiles(const std::string& folder) {
    for (const Face* face : kDefaultFaces) {
        const std::string file = FileOf(folder, *face);
        std::error_code error;
        // With an error code, a failed lookup gives false instead of a filesystem exception, so it
        // ends in the same `FatalError`.
        if (!std::filesystem::is_regular_file(file, error)) throw FatalError("A font is missing: " + file);
    }
}

FontBook& FontBook::Of(const std::string& folder) {
    static std::map<std::string, FontBook> books;
    // The folder is both the key and the constructor's argument. A known folder opens nothing, and
    // if the constructor throws, no book is kept and the next call tries again. References stay
    // valid, since a map doesn't move its entries.
    return books.try_emplace(folder, folder).first->second;
}

FontBook::FontBook(const std::string& folder) {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const Face* face : kDefaultFaces) {
        const std::string file = FileOf(folder, *face);
        const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
        // HarfBuzz gives an empty blob and face for a file it can't read, not null, so a count of
        // 0 glyphs is what shows the failure.
        if (hb_face_get_glyph_count(tables.get()) == 0 ||
            !FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw FatalError("A font is damaged: " + file);
        }
        // The font holds its own reference to the face, and the face to the bytes, so both locals
        // may let go here.
        m_glyphs[face].reset(hb_font_create(tables.get()));
    }
    // Without a current configuration, a new font map would scan all the fonts of the system.
    FcConfigSetCurrent(config.get());
    const Owned<PangoFontMap, g_object_unref> fontMap(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config.get());
    m_context.reset(pango_font_map_create_context(fontMap.get()));

    // Nothing snaps to pixels, so that a layout holds at any scale.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context.get(), options.get());
    pango_context_set_round_glyph_positions(m_context.get(), FALSE);
}

bool FontBook::HasInk(const Face& face, char32_t character) const {
    // Comes first, because such a character does have a glyph with ink, only of the wrong sign.
    if (face.drawnOtherwise.find(character) != std::u32string_view::npos) return false;
    // Looked up by address: a copy of a `Face` isn't found, and `at` throws.
    hb_font_t* font = m_glyphs.at(&face).get();
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    // A space may have a glyph, but its extents are zero, so it counts as having no ink.
    return hb_font_get_nominal_glyph(font, character, &glyph) && hb_font_get_glyph_extents(font, glyph, &extents) &&
           extents.width != 0 && extents.height != 0;
}

}  // namespace solvarra
