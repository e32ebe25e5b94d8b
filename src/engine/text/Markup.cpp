#include "engine/text/Markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/Strings.h"
#include "engine/text/Characters.h"

namespace solvarra {
namespace {

constexpr std::string_view kColorTag = "color=#";
constexpr std::string_view kSizeTag = "size=";
constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
constexpr int kLargestSize = 500;

std::optional<Color> ParseColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(static_cast<std::int32_t>(value));
    if (digits.size() != 8) return std::nullopt;
    return Color::Hex(static_cast<std::int32_t>(value >> 8)).WithAlpha(static_cast<float>(value & 0xFF) / 255);
}

/// The values of the open tags of one kind.
template <class T>
class TagStack {
public:
    bool Open(std::optional<T> value) {
        if (value) m_values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        if (!m_values.empty()) m_values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const { return m_values.empty() ? std::nullopt : std::optional(m_values.back()); }

private:
    std::vector<T> m_values;
};

struct OpenTags {
    TagStack<Color> colors;
    TagStack<int> sizes;

    /// `tag` is what stands between the angle brackets. Returns whether it is one.
    bool Obey(std::string_view tag) {
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return sizes.Close();
        if (tag.starts_with(kColorTag)) return colors.Open(ParseColor(tag.substr(kColorTag.size())));
        if (!tag.starts_with(kSizeTag)) return false;
        const int size = ParseInt(tag.substr(kSizeTag.size())).value_or(0);
        return size > 0 && size <= kLargestSize && sizes.Open(size);
    }
};

char32_t TakeCharacter(std::string_view& text) {
    const gunichar code = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = g_unichar_validate(code);
    text.remove_prefix(valid ? static_cast<std::size_t>(g_unichar_to_utf8(code, nullptr)) : 1);
    return valid ? code : kReplacementCharacter;
}

/// The variation selectors ask for colour emoji, which no face has.
bool IsDropped(char32_t code) {
    return (code != '\n' && g_unichar_iscntrl(code)) || (code >= 0xFE00 && code <= 0xFE0F);
}

constexpr char32_t kWordJoiner = 0x2060;
constexpr char32_t kBreakChance = 0x200B;
constexpr char32_t kEllipsis = 0x2026;
/// Letters and digits in a row before a line may break between them.
constexpr int kLongestUnbroken = 10;
/// What a line of a folder or a file's name may break after, before it breaks inside a run of letters or digits:
/// "picture-" / "20261229-" / "161721.jpg".
constexpr std::u32string_view kBreaksAfter = U"/\\-_.";

bool IsMarkOfDirection(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= kLeftToRightIsolate && code <= kEndOfIsolate);
}

/// The isolate's marks as they stand in UTF-8.
constexpr std::string_view kIsolateOpening = "\u2066";
constexpr std::string_view kIsolateClosing = "\u2069";

/// Its characters, with each control character replaced and the invisible ones left out: marks of direction, and the
/// joiners and chances to break that a plain text is given.
std::u32string Visible(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (IsMarkOfDirection(code) || code == kWordJoiner || code == kBreakChance) continue;
        characters += g_unichar_iscntrl(code) ? kReplacementCharacter : code;
    }
    return characters;
}

/// Its head and its tail, with an ellipsis between them; the foot of the path says most.
std::u32string Shortened(std::u32string characters, std::size_t longest) {
    if (characters.size() <= longest) return characters;
    const std::size_t kept = longest > 0 ? longest - 1 : 0;
    std::size_t headEnd = kept * 2 / 5;
    std::size_t tailStart = characters.size() - (kept - headEnd);
    // A mark goes with the letter before it.
    while (headEnd > 0 && g_unichar_ismark(characters[headEnd])) --headEnd;
    while (tailStart < characters.size() && g_unichar_ismark(characters[tailStart])) ++tailStart;
    return characters.substr(0, headEnd) + kEllipsis + characters.substr(tailStart);
}

/// What stands between the marks around each plain text in `text`, by byte.
std::vector<std::pair<std::size_t, std::size_t>> PlainTexts(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t start = text.find(kIsolateOpening); start != std::string_view::npos;
         start = text.find(kIsolateOpening, start)) {
        start += kIsolateOpening.size();
        const std::size_t end = text.find(kIsolateClosing, start);
        if (end == std::string_view::npos) break;
        spans.emplace_back(start, end);
    }
    return spans;
}

}  // namespace

std::string PlainText(std::string_view text, std::size_t longest) {
    std::string plain;
    AppendUtf8(plain, kLeftToRightIsolate);
    const std::u32string characters = Shortened(Visible(text), longest);
    int unbroken = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i];
        AppendUtf8(plain, code);
        if (code == '<') AppendUtf8(plain, kWordJoiner);
        unbroken = g_unichar_isspace(code) ? 0 : unbroken + 1;
        // Inside a long run, only between two of its letters or digits.
        const bool inWord =
            i + 1 < characters.size() && g_unichar_isalnum(code) && g_unichar_isalnum(characters[i + 1]);
        if (IsOneOf(code, kBreaksAfter) || (unbroken >= kLongestUnbroken && inWord)) {
            AppendUtf8(plain, kBreakChance);
            unbroken = 0;
        }
    }
    AppendUtf8(plain, kEndOfIsolate);
    return plain;
}

std::size_t LongestPlainText(std::string_view text) {
    std::size_t longest = 0;
    for (const auto& [start, end] : PlainTexts(text)) {
        longest = std::max(longest, Visible(text.substr(start, end - start)).size());
    }
    return longest;
}

std::string ShortenPlainTexts(std::string_view text, std::size_t longest) {
    std::string shorter;
    std::size_t done = 0;
    for (const auto& [start, end] : PlainTexts(text)) {
        const std::size_t opening = start - kIsolateOpening.size();
        shorter += text.substr(done, opening - done);
        shorter += PlainText(text.substr(start, end - start), longest);
        done = end + kIsolateClosing.size();
    }
    return shorter += text.substr(done);
}

std::vector<StyledCharacter> ParseText(std::string_view text, bool markup) {
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    while (!text.empty()) {
        if (markup && text.front() == '<') {
            const std::size_t end = text.substr(0, kLongestTag).find('>');
            if (end != std::string_view::npos && tags.Obey(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        const char32_t code = TakeCharacter(text);
        if (code == '\t' || !IsDropped(code)) {
            characters.push_back({code == '\t' ? U' ' : code, tags.colors.Innermost(), tags.sizes.Innermost()});
        }
    }
    return characters;
}

}  // namespace solvarra
