#pragma once

#include <optional>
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

/// Decodes UTF-8 and, with `markup`, obeys `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<size=N>`.
///
/// It takes anything: a bad byte becomes the replacement character, a control character is dropped, a tag that makes
/// no sense is shown, a closing tag too many is ignored and an unclosed one lasts to the end.
std::vector<StyledCharacter> ParseText(std::string_view text, bool markup);

}  // namespace solvarra
