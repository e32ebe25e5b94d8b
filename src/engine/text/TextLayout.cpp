#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/text/FontBook.h"
#include "engine/text/Markup.h"
#include "engine/text/Paragraph.h"

namespace solvarra {
namespace {

/// The font size in layout units.
constexpr float kEm = 100;
/// How far above the baseline the eye sees the middle of a line, as a fraction of the font size.
constexpr float kOpticalMiddle = 0.32F;
/// Lets a text fit a box of exactly its measured size; in canvas units.
constexpr float kTolerance = 0.05F;
/// Characters that a text from outside keeps, however small its box.
constexpr std::size_t kShortestPlainText = 12;
/// The smallest size that a text from outside may bring its label down to, below a higher smallest size of the label.
constexpr int kSmallestSizeForPlainText = 20;
/// Wider than any text, and still within Pango's integers.
constexpr float kWidestLine = 1e6F;

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

template <class Visit>
void ForEachRun(const PangoLayoutLine& line, Visit visit) {
    for (const GSList* link = line.runs; link; link = link->next) visit(*static_cast<PangoGlyphItem*>(link->data));
}

/// Finds the size and the line breaks of one text, and then the place of each glyph.
class Typesetter {
public:
    Typesetter(const TextRequest& request, const Typography& typography, const FontBook& book)
        : m_request(request),
          m_largest(std::max(request.size, 1)),
          m_paragraph(request, typography.language, book),
          m_wholeWords(typography.wholeWords) {
        const std::string& language = typography.language;
        PangoContext* context = book.Context();
        pango_context_set_language(context, pango_language_from_string(language.c_str()));
        pango_context_set_base_dir(context, m_paragraph.IsRightToLeft() ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        m_layout.reset(pango_layout_new(context));
        pango_layout_set_auto_dir(m_layout.get(), FALSE);
        pango_layout_set_text(m_layout.get(), m_paragraph.Text().c_str(), -1);
        SetWrapping(PANGO_WRAP_WORD);
    }

    TextLayout Set() {
        TextLayout result;
        result.metrics.fits = FindSize();
        result.metrics.fontSize = m_size;
        result.metrics.size = m_block * Scale();
        result.metrics.lineCount = static_cast<int>(m_lines.size());
        result.scale = Scale();

        const std::vector<int> graphemes = GraphemeOffsets();
        result.graphemeCount = static_cast<int>(graphemes.size());
        const float top = BlockTop();
        for (const Line& line : m_lines) {
            Vec2 pen{LineLeft(line), top + line.baseline};
            result.ink = Union(result.ink, {line.ink.min + pen, line.ink.max + pen});
            ForEachRun(*line.runs, [&](const PangoGlyphItem& run) { Place(run, graphemes, pen, result); });
        }
        result.metrics.ink = {Vec2{result.ink.min.x, -result.ink.max.y} * Scale(),
                              Vec2{result.ink.max.x, -result.ink.min.y} * Scale()};
        return result;
    }

private:
    struct Line {
        PangoLayoutLine* runs;
        float width = 0;
        /// From the top of the block.
        float baseline = 0;
        /// From the left end of the baseline.
        Rect ink;
    };

    float Scale() const { return static_cast<float>(m_size) / kEm; }
    Vec2 Box() const { return m_request.box / Scale(); }
    Vec2 Room() const { return (m_request.box + Vec2{kTolerance, kTolerance}) / Scale(); }

    /// A size from markup shrinks along with the rest under best fit.
    float EmOf(const Paragraph::Character& character) const {
        return kEm * static_cast<float>(character.size.value_or(m_largest)) / static_cast<float>(m_largest);
    }

    /// Pango takes the faces and the places not to break at in one list, so this sets both.
    void SetWrapping(PangoWrapMode mode) {
        pango_layout_set_wrap(m_layout.get(), mode);
        const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
        const auto add = [&list](PangoAttribute* attribute, int start, int end) {
            attribute->start_index = static_cast<guint>(start);
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(list.get(), attribute);
        };
        const int length = static_cast<int>(m_paragraph.Text().size());
        add(pango_attr_fallback_new(FALSE), 0, length);
        add(pango_attr_insert_hyphens_new(FALSE), 0, length);

        const std::vector<Paragraph::Character>& characters = m_paragraph.Characters();
        for (auto first = characters.begin(); first != characters.end();) {
            const auto next = std::find_if(first, characters.end(), [first](const Paragraph::Character& other) {
                return other.face != first->face || other.size != first->size;
            });
            const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
            pango_font_description_set_family(font.get(), first->face->family);
            pango_font_description_set_weight(font.get(), first->face->weight);
            pango_font_description_set_absolute_size(font.get(), EmOf(*first) * first->face->scale * PANGO_SCALE);
            if (first == characters.begin()) pango_layout_set_font_description(m_layout.get(), font.get());
            const int end = next == characters.end() ? length : next->offset;
            add(pango_attr_font_desc_new(font.get()), first->offset, end);
            first = next;
        }
        if (mode == PANGO_WRAP_WORD) {
            for (const auto& [from, to] : m_paragraph.Unbreakable(m_wholeWords)) {
                add(pango_attr_allow_breaks_new(FALSE), from, to);
            }
        }
        pango_layout_set_attributes(m_layout.get(), list.get());
    }

    /// Leaves the lines broken for the size it settles on. Returns whether they fit.
    bool FindSize() {
        if (FitsAt(m_largest)) return true;
        int low = m_request.bestFit ? std::clamp(m_request.minSize, 1, m_largest) : m_largest;
        for (int high = m_largest - 1; low < high;) {
            const int middle = (low + high + 1) / 2;
            if (FitsAt(middle)) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        if (FitsAt(low)) return true;
        if (m_block.x > Room().x) {
            SetWrapping(PANGO_WRAP_WORD_CHAR);
            BreakLines();
        }
        return false;
    }

    bool FitsAt(int size) {
        m_size = size;
        BreakLines();
        const float height = m_lines.size() == 1 ? std::min(m_block.y, m_lines.front().ink.Size().y) : m_block.y;
        return m_block.x <= Room().x && height <= Room().y;
    }

    /// The faces disagree wildly about their own heights, so only the widths are Pango's.
    void BreakLines() {
        const bool wraps = m_request.wrap && m_request.box.x > 0;
        pango_layout_set_width(m_layout.get(), wraps ? pango_units_from_double(std::min(Room().x, kWidestLine)) : -1);

        float lineHeight = 0;
        for (const auto& character : m_paragraph.Characters()) {
            lineHeight = std::max(lineHeight, character.face->lineHeight);
        }
        m_lines.clear();
        m_block = {};
        for (const GSList* link = pango_layout_get_lines_readonly(m_layout.get()); link; link = link->next) {
            Line line{static_cast<PangoLayoutLine*>(link->data)};
            float em = line.runs->runs ? 0 : kEm;
            ForEachRun(*line.runs, [&](const PangoGlyphItem& run) {
                em = std::max(em, EmOf(m_paragraph.At(run.item->offset)));
                Extend(line, run);
            });
            line.baseline = m_block.y + em * (lineHeight / 2 + kOpticalMiddle);
            m_block = {std::max(m_block.x, line.width), m_block.y + em * lineHeight};
            m_lines.push_back(line);
        }
    }

    void Extend(Line& line, const PangoGlyphItem& run) const {
        PangoRectangle ink;
        pango_glyph_string_extents(run.glyphs, run.item->analysis.font, &ink, nullptr);
        if (ink.width > 0) {
            const Paragraph::Character& first = m_paragraph.At(run.item->offset);
            const Vec2 corner{line.width + FromPango(ink.x), FromPango(ink.y) - EmOf(first) * first.face->lift};
            const Vec2 size{FromPango(ink.width), FromPango(ink.height)};
            const Vec2 margin = Vec2{1, 1} * EmOf(first) * first.face->fattening;
            line.ink = Union(line.ink, {corner - margin, corner + size + margin});
        }
        line.width += FromPango(pango_glyph_string_get_width(run.glyphs));
    }

    float BlockTop() const {
        const float half = Box().y / 2;
        if (m_lines.size() == 1 && m_block.y > Box().y) {
            // A single line in a low box is centred, and moved only as far as keeps its ink inside.
            const Line& line = m_lines.front();
            const float highest = -half - line.baseline - line.ink.min.y;
            const float lowest = half - line.baseline - line.ink.max.y;
            return highest <= lowest ? std::clamp(-m_block.y / 2, highest, lowest) : -m_block.y / 2;
        }
        if (m_request.anchor == TextAnchor::Middle) return -m_block.y / 2;
        return m_request.anchor == TextAnchor::Top ? -half : half - m_block.y;
    }

    /// Screens are not mirrored, so a right-to-left block stays at its side of the box; its lines start flush right.
    float LineLeft(const Line& line) const {
        if (m_request.align == TextAlign::Centre) return -line.width / 2;
        if (m_request.align == TextAlign::Right) return Box().x / 2 - line.width;
        return -Box().x / 2 + (m_paragraph.IsRightToLeft() ? m_block.x - line.width : 0);
    }

    std::vector<int> GraphemeOffsets() const {
        int count = 0;
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(m_layout.get(), &count);
        std::vector<int> offsets;
        for (const Paragraph::Character& character : m_paragraph.Characters()) {
            if ((attributes++)->is_cursor_position) offsets.push_back(character.offset);
        }
        return offsets;
    }

    /// Colours go on after shaping, so that a highlight never cuts the joins of a word.
    void Place(const PangoGlyphItem& source, std::span<const int> graphemes, Vec2& pen, TextLayout& result) const {
        const Paragraph::Character& first = m_paragraph.At(source.item->offset);
        TextLayout::Run& run = result.runs.emplace_back();
        run.font.reset(cairo_scaled_font_reference(
            pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(source.item->analysis.font))));
        run.fattening = EmOf(first) * first.face->fattening;
        const float lift = EmOf(first) * first.face->lift;
        for (int i = 0; i < source.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = source.glyphs->glyphs[i];
            const int offset = source.item->offset + source.glyphs->log_clusters[i];
            if (glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                const Vec2 at =
                    pen + Vec2{FromPango(glyph.geometry.x_offset), FromPango(glyph.geometry.y_offset) - lift};
                const auto grapheme = std::ranges::upper_bound(graphemes, offset) - graphemes.begin() - 1;
                run.glyphs.push_back(
                    {{glyph.glyph, at.x, at.y}, static_cast<int>(grapheme), m_paragraph.At(offset).color});
            }
            pen.x += FromPango(glyph.geometry.width);
        }
    }

    const TextRequest& m_request;
    int m_largest;
    Paragraph m_paragraph;
    std::span<const std::string> m_wholeWords;
    Owned<PangoLayout, g_object_unref> m_layout;

    /// The size being tried, with its lines and their extent.
    int m_size = 1;
    std::vector<Line> m_lines;
    Vec2 m_block;
};

}  // namespace

TextLayout TextLayout::Make(const TextRequest& request, const Typography& typography, const FontBook& book) {
    TextLayout layout = Typesetter(request, typography, book).Set();
    const std::size_t longest = layout.metrics.fits ? 0 : LongestPlainText(request.text);
    if (longest == 0) return layout;
    // A folder is no use to the player unless it is whole, so its text shrinks as far as any language's texts may
    // before the folder gives way: a label that keeps a larger smallest size, as those of the dense scripts do, goes
    // below it.
    TextRequest shorter = request;
    if (request.bestFit && request.minSize > kSmallestSizeForPlainText) {
        shorter.minSize = kSmallestSizeForPlainText;
        layout = Typesetter(shorter, typography, book).Set();
        if (layout.metrics.fits) return layout;
    }
    if (longest <= kShortestPlainText) return layout;
    // A folder too long for the box gives way in its middle, as little as the box allows.
    const auto tryLength = [&](std::size_t length) {
        shorter.text = ShortenPlainTexts(request.text, length);
        TextLayout tried = Typesetter(shorter, typography, book).Set();
        tried.metrics.shortened = true;
        return tried;
    };
    std::size_t low = kShortestPlainText;
    TextLayout fitting = tryLength(low);
    for (std::size_t high = longest - 1; low < high;) {
        const std::size_t middle = (low + high + 1) / 2;
        TextLayout tried = tryLength(middle);
        if (tried.metrics.fits) {
            low = middle;
            fitting = std::move(tried);
        } else {
            high = middle - 1;
        }
    }
    return fitting;
}

}  // namespace solvarra
