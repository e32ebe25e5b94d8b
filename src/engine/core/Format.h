#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// One value to be put into a pattern. It borrows a text, so it lives no longer than the call.
struct FormatArgument {
    enum class Kind { Text, Whole, Real };

    Kind kind = Kind::Text;
    std::string_view text;
    std::int64_t whole = 0;
    float real = 0;

    template <std::convertible_to<std::string_view> T>
    FormatArgument(const T& value) : text(value) {}
    template <std::integral T>
    FormatArgument(T value) : kind(Kind::Whole), whole(static_cast<std::int64_t>(value)) {}
    template <std::floating_point T>
    FormatArgument(T value) : kind(Kind::Real), real(static_cast<float>(value)) {}
    /// A named value is written by its name; use `ToInt` for its number.
    template <NamedEnum E>
    FormatArgument(E value) : text(EnumName(value)), whole(ToInt(value)) {
        if (text.empty()) kind = Kind::Whole;
    }
};

/// How a language writes the numbers that the game fills in: the groups of a whole number's digits, "1,234,567",
/// "1.234.567", "1 234 567", "12,34,567", and a percentage, "95%", "95 %", "%95".
struct NumberWriting {
    std::string_view separator = ",";
    /// The digits of the group next to the ones, and of each group above it.
    int first = 3;
    int rest = 3;
    /// The fewest digits left of the first group for it to be set apart: with 2, "5050" stays whole and 12345 is
    /// "12.345".
    int minimum = 1;
    /// Where a percentage's number stands beside its sign, `{0}` with its digits grouped.
    std::string_view percent = "{0}%";
};

/// For a language tag such as "de" or "pt-BR", with Latin digits; none for a language it does not know.
std::optional<NumberWriting> NumberWritingOf(std::string_view languageTag);
/// The form that a language gives a word after a whole number: "1 Stern", "2 Sterne"; "1 gwiazda", "3 gwiazdy",
/// "5 gwiazd". Each language uses some of them, and Other always.
enum class PluralForm { Zero, One, Two, Few, Many, Other };
/// The form for that number in the language of the tag ("pl", "pt-BR"), by the cardinal rules of Unicode CLDR; Other
/// for a language it does not know.
PluralForm PluralFormOf(std::string_view languageTag, std::int64_t number);
/// "zero", "one", "two", "few", "many", "other", as the texts name the forms.
std::string_view PluralFormName(PluralForm form);
/// Grouped styles and percentages follow it in the whole process from then on; until then they are written the English
/// way.
void SetNumberWriting(NumberWriting writing);

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills `{0}`, `{1}`... of a pattern, which may come from a translation: whatever makes no sense stays as it is.
///
/// Styles: `{0:00}` and `{0:D2}` give a least number of digits, `{0:n0}` and `{0:#,##0}` group thousands as
/// `SetNumberWriting` says, `{0:0.0}` and `{0:F1}` fix the decimals, `{0:0.##}` limits them, and `{0:percent}` writes a
/// whole percentage as the language does. The process's locale plays no part, and the decimal point is always ".".
/// `{0:lower}` writes a text with its first letter in lower case, as a name reads inside a phrase.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {arguments...});
}

}  // namespace solvarra
