/*
 * Cuts, replaces and parses text byte by byte; only the lowering of a first letter decodes UTF-8,
 * through GLib. `Trim` and `Split` give views into the caller's text, which must outlive them,
 * while the functions that change text build a new string.
 */
#include "engine/core/Strings.h"

#include <glib.h>

#include <charconv>
#include <cmath>

namespace solvarra {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use, so "12px" leaves `end` short and
    // gives nothing. Empty text and numbers out of range fail too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // The search goes on behind each match, so what `with` puts in is not searched again.
    for (std::size_t at; (at = text.find(what)) != std::string_view::npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string LowerFirstLetter(std::string_view text) {
    // Dutch writes its IJ as one letter.
    if (text.starts_with("IJ")) return "ij" + std::string(text.substr(2));
    if (text.empty() || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        return std::string(text);
    }
    const gunichar first = g_utf8_get_char(text.data());
    const auto firstSize = static_cast<std::size_t>(g_utf8_next_char(text.data()) - text.data());
    // Six bytes are the most GLib writes. Both sizes are needed because a letter's two cases may
    // differ in length.
    char lower[6];
    const auto lowerSize = static_cast<std::size_t>(g_unichar_to_utf8(g_unichar_tolower(first), lower));
    return std::string(lower, lowerSize).append(text.substr(firstSize));
}

}  // namespace solvarra
