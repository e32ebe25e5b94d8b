#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace solvarra {

/// A character, and what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<int> size;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
/// What stands between these runs left to right inside any paragraph.
inline constexpr char32_t kLeftToRightIsolate = 0x2066;
inline constexpr char32_t kEndOfIsolate = 0x2069;

/// Decodes UTF-8 and, with `markup`, obeys `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<size=N>`.
///
/// It takes anything: a bad byte becomes the replacement character, a control character is dropped, a tag that makes
/// no sense is shown, a closing tag too many is ignored and an unclosed one lasts to the end.
std::vector<StyledCharacter> ParseText(std::string_view text, bool markup);

/// A text from outside the game, such as a folder, made fit to stand inside a label's text and be shown as it is:
///
/// - its tags are shown, not obeyed;
/// - a control character shows as the replacement character, and marks of direction, which are invisible, are left out;
/// - past `longest` characters, its middle gives way to an ellipsis;
/// - a line may break after each slash, backslash, hyphen, underscore and full stop, and else only inside a long
///   run of letters or digits;
/// - it runs left to right, as the system writes it, even inside a right-to-left sentence.
///
/// The isolate around it, U+2066 to U+2069, marks it for the layout. Where the box needs it, the layout sets the whole
/// text smaller than the label's smallest size, down to the smallest of any language, and only then shortens it
/// further.
std::string PlainText(std::string_view text, std::size_t longest);
/// The characters of the longest plain text in `text`, 0 if it holds none.
std::size_t LongestPlainText(std::string_view text);
/// `text` with each of its plain texts shortened to `longest` characters.
std::string ShortenPlainTexts(std::string_view text, std::size_t longest);

}  // namespace solvarra
