#pragma once

#include <string_view>

namespace solvarra {

/// The length of a text in UTF-16 units: one for each letter, two for the rare ones such as emoji.
constexpr int Utf16Length(std::string_view utf8) {
    int length = 0;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool continues = (byte & 0xC0U) == 0x80U;
        const bool needsPair = byte >= 0xF0U;
        if (!continues) length += needsPair ? 2 : 1;
    }
    return length;
}

}  // namespace solvarra
