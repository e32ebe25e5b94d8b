/*
 * Turns text requests into measurements and pictures, with a cache of layouts between the two.
 * Measuring and drawing look up the same cached layout, so a text drawn after it was measured need
 * not be shaped again. The language and the whole words shape each layout but are not part of its
 * key, so a change to either empties the cache.
 */
#include "engine/text/TextEngine.h"

#include <glib.h>

#include <algorithm>
#include <unordered_map>

#include "engine/text/FontBook.h"
#include "engine/text/Paragraph.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace solvarra {
namespace {

/// Several screens' worth. Counters make new texts without end, so a full cache starts afresh.
constexpr std::size_t kCachedLayouts = 512;

// Requests with the same text but another box or size share a hash, and the map's equality tells
// them apart.
struct HashOfText {
    std::size_t operator()(const TextRequest& request) const { return std::hash<std::string>()(request.text); }
};

bool IsPartOfWord(gunichar code) {
    return g_unichar_isalpha(code) || g_unichar_ismark(code);
}

/// Its runs of two letters or more, with their marks: breaks at spaces and hyphens stay allowed.
void AddWords(const std::string& name, std::vector<std::string>& words) {
    // The walk below decodes without checks, so a name that is not valid UTF-8 adds no words.
    if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return;
    const char* end = name.data() + name.size();
    for (const char* at = name.data(); at < end;) {
        const char* start = at;
        int length = 0;
        for (; at < end && IsPartOfWord(g_utf8_get_char(at)); at = g_utf8_next_char(at)) ++length;
        if (length > 1) words.emplace_back(start, at);
        // Steps over a character that starts no word, or the loop would never end. "Ann-B 2"
        // yields only "Ann".
        if (at == start) at = g_utf8_next_char(at);
    }
}

/// The request without what only the painter looks at.
TextRequest LayoutKey(TextRequest request) {
    // Fixed values let a label that fades or reveals its letters keep one layout through all its
    // frames.
    request.color = request.outlineColor = {};
    request.outlineWidth = 0;
    request.revealed = 1;
    return request;
}

}  // namespace

struct TextEngine::State {
    std::string fontFolder;
    Typography typography;
    bool readsRightToLeft = false;
    std::unordered_map<TextRequest, TextLayout, HashOfText> layouts;

    // The reference holds until the cache is next emptied, which a later call may do.
    const TextLayout& LayOut(const TextRequest& request) {
        TextRequest key = LayoutKey(request);
        if (const auto cached = layouts.find(key); cached != layouts.end()) return cached->second;
        if (layouts.size() >= kCachedLayouts) layouts.clear();
        return layouts.emplace(std::move(key), TextLayout::Make(request, typography, FontBook::Of(fontFolder)))
            .first->second;
    }
};

TextEngine::TextEngine(const std::string& assetFolder) : m_state(std::make_unique<State>()) {
    m_state->fontFolder = assetFolder + "/Font";
    FontBook::CheckFiles(m_state->fontFolder);
}

TextEngine::~TextEngine() = default;

const Font* TextEngine::FindFont(std::string_view path) const {
    return FontBook::FindFont(path);
}

void TextEngine::SetLanguage(std::string_view tag) {
    if (tag != m_state->typography.language) m_state->layouts.clear();
    m_state->typography.language = tag;
    m_state->readsRightToLeft = LanguageReadsRightToLeft(m_state->typography.language);
}

const std::string& TextEngine::Language() const {
    return m_state->typography.language;
}

bool TextEngine::ReadsRightToLeft() const {
    return m_state->readsRightToLeft;
}

void TextEngine::SetNames(const std::vector<std::string>& names) {
    std::vector<std::string> words;
    for (const std::string& name : names) AddWords(name, words);
    // `Paragraph::Unbreakable` finds words by binary search, so they must stay in byte order.
    std::ranges::sort(words);
    words.erase(std::unique(words.begin(), words.end()), words.end());
    if (words != m_state->typography.wholeWords) m_state->layouts.clear();
    m_state->typography.wholeWords = std::move(words);
}

bool TextEngine::HasInk(const TextRequest& request) const {
    // Choosing faces is enough to tell, so nothing is shaped or cached here.
    return Paragraph(request, m_state->typography.language, FontBook::Of(m_state->fontFolder)).HasInk();
}

TextMetrics TextEngine::Measure(const TextRequest& request) {
    if (request.text.empty()) return {.fontSize = request.size};
    return m_state->LayOut(request).metrics;
}

TextPicture TextEngine::Draw(const TextRequest& request, float pixelsPerUnit) {
    if (request.text.empty()) return {};
    // The painter gets the full request, since the cached layout may come from one with other
    // colours.
    return PaintText(m_state->LayOut(request), request, pixelsPerUnit);
}

}  // namespace solvarra
