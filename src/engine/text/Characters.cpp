/*
 * Encodes one character through GLib, which writes at most 6 bytes and returns how many it wrote.
 */
#include "engine/text/Characters.h"

#include <glib.h>

#include <array>

namespace solvarra {

void AppendUtf8(std::string& text, char32_t code) {
    std::array<char, 6> bytes{};
    text.append(bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(code, bytes.data())));
}

}  // namespace solvarra
