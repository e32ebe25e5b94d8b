#pragma once

#include <string>
#include <string_view>

namespace solvarra {

/// Whether the character is among these.
inline bool IsOneOf(char32_t code, std::u32string_view codes) {
    return codes.find(code) != std::u32string_view::npos;
}

/// Adds the character to the text in UTF-8.
void AppendUtf8(std::string& text, char32_t code);

}  // namespace solvarra
