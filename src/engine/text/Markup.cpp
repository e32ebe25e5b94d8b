#include "engine/text/Markup.h"

#include <glib.h>

#include <charconv>
#include <cstdint>

#include "engine/core/Strings.h"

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

}  // namespace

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
