/*
 * Fills patterns with values and writes numbers the way a language does. `FormatList` finds the
 * fields and hands each argument with its style to `Write`, which turns the style into a
 * `NumberStyle` and lets `Styled` build the digits. Grouping and percentages read the process-wide
 * settings that `SetNumberWriting` stores. The plural rules stand apart from these settings and
 * depend only on the tag and number given.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Strings.h"

namespace solvarra {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

struct LanguageNumbers {
    std::string_view tag;
    NumberWriting writing;
};

constexpr std::string_view kSpacedPercent = "{0}\u00A0%";

/// From Unicode CLDR 42, with Latin digits: each language's group separator, group sizes, minimum grouping digits and
/// percent pattern. Arabic sets its sign between marks of direction, which the game's texts never write.
constexpr LanguageNumbers kLanguages[] = {
    {"en", {}},
    {"ko", {}},
    {"el", {"."}},
    {"nl", {"."}},
    {"nb", {kNoBreakSpace, 3, 3, 1, kSpacedPercent}},
    {"da", {".", 3, 3, 1, kSpacedPercent}},
    {"de", {".", 3, 3, 1, kSpacedPercent}},
    {"ru", {kNoBreakSpace, 3, 3, 1, kSpacedPercent}},
    {"ms", {}},
    {"vi", {"."}},
    {"sv", {kNoBreakSpace, 3, 3, 1, kSpacedPercent}},
    {"es", {".", 3, 3, 2, kSpacedPercent}},
    {"ar", {}},
    {"it", {"."}},
    {"id", {"."}},
    {"ja", {}},
    {"zh-CN", {}},
    {"zh-TW", {}},
    {"th", {}},
    {"tr", {".", 3, 3, 1, "%{0}"}},
    {"fa", {}},
    {"pt", {"."}},
    {"pt-BR", {"."}},
    {"pt-PT", {kNoBreakSpace, 3, 3, 2}},
    {"pl", {kNoBreakSpace, 3, 3, 2}},
    {"fr", {kNarrowNoBreakSpace, 3, 3, 1, kSpacedPercent}},
    {"he", {}},
    {"hi", {",", 3, 2}},
};

/// The cardinal rules of Unicode CLDR for whole numbers, by language.
PluralForm WholeNumberForm(std::string_view language, std::int64_t number) {
    using enum PluralForm;
    // Negating as unsigned also works for the lowest 64-bit number, whose magnitude does not fit
    // the signed type.
    const std::uint64_t n = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    // The last digit, and below it the last two: 112 gives 2 and 12.
    const std::uint64_t tens = n % 10;
    const std::uint64_t hundreds = n % 100;
    // Whole multiples of a million only: 2,000,000 counts, 1,500,000 does not.
    const bool millions = n != 0 && n % 1'000'000 == 0;
    // 22 and 104 end this way, but 12 to 14 are left out, and so is 112.
    const bool fewEnding = tens >= 2 && tens <= 4 && (hundreds < 12 || hundreds > 14);
    if (language == "ru") {
        // 21 and 101 take One like 1 does, while 11 falls through to Many.
        if (tens == 1 && hundreds != 11) return One;
        return fewEnding ? Few : Many;
    }
    if (language == "pl") {
        // Unlike Russian, only 1 itself takes One, so 21 is Many.
        if (n == 1) return One;
        return fewEnding ? Few : Many;
    }
    if (language == "ar") {
        if (n <= 2) return n == 0 ? Zero : n == 1 ? One : Two;
        // The last two digits decide from here on: 103 is Few, 111 is Many, and 100 to 102 are
        // Other.
        if (hundreds >= 3 && hundreds <= 10) return Few;
        return hundreds >= 11 ? Many : Other;
    }
    if (language == "he") return n == 1 ? One : n == 2 ? Two : Other;
    if (language == "fa" || language == "hi") return n <= 1 ? One : Other;
    if (language == "fr" || language == "pt" || language == "pt-BR") return n <= 1 ? One : millions ? Many : Other;
    if (language == "es" || language == "it" || language == "pt-PT") return n == 1 ? One : millions ? Many : Other;
    for (const std::string_view oneAndOther : {"en", "de", "nl", "nb", "da", "sv", "el", "tr"}) {
        if (language == oneAndOther) return n == 1 ? One : Other;
    }
    return Other;
}

// After `SetNumberWriting`, its two views point into the strings below, so those must change only
// together with it.
NumberWriting g_writing;
/// Copies, so that a way of writing need not outlive the call that sets it.
std::string g_separator = ",";
std::string g_percent = "{0}%";

struct NumberStyle {
    std::size_t leastDigits = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
};

// `style` must not be empty, since its first character is read and cut off. The letters D, F and N
// take a count after them, 0 if there is none; whatever else comes is read as a picture made of
// `0`, `#`, a comma and a point.
NumberStyle ReadStyle(std::string_view style) {
    constexpr int kMostDigits = 20;
    const auto count = static_cast<std::size_t>(std::clamp(ParseInt(style.substr(1)).value_or(0), 0, kMostDigits));
    switch (style.front()) {
        case 'D':
        case 'd': return {.leastDigits = count};
        case 'F':
        case 'f': return {.leastDecimals = count, .mostDecimals = count};
        case 'N':
        case 'n': return {.leastDecimals = count, .mostDecimals = count, .grouped = true};
        default: break;
    }
    // In "#,##0.0#" the whole part has one zero, so at least one digit; the decimals have one zero
    // in two places, so one to two decimals; and the comma asks for grouping.
    const auto zeros = [](std::string_view text) { return static_cast<std::size_t>(std::ranges::count(text, '0')); };
    const std::string_view whole = style.substr(0, style.find('.'));
    // Without a point, `whole` is the entire style, and the clamp keeps the start within it,
    // leaving no decimals.
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    return {zeros(whole), zeros(decimals), decimals.size(), whole.find(',') != std::string_view::npos};
}

std::string Styled(const FormatArgument& number, const NumberStyle& style) {
    const bool isWhole = number.kind == FormatArgument::Kind::Whole;
    std::string digits =
        isWhole ? fmt::to_string(number.whole) : fmt::format("{:.{}f}", number.real, style.mostDecimals);
    // The sign is taken off first, so that it counts neither as a digit to pad nor as one to
    // group: -5 in style "00" becomes "-05".
    const bool negative = digits.front() == '-';
    if (negative) digits.erase(0, 1);

    std::string decimals;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        decimals = digits.substr(point + 1);
        digits.resize(point);
    }
    while (decimals.ends_with('0')) decimals.pop_back();
    // The trailing zeros are gone by now, and only the required ones come back: 1.50 is "1.5" with
    // "0.##" but "1.50" with "F2". A whole number gets its decimals here too, 5 with "F1" being
    // "5.0".
    decimals.resize(std::max(decimals.size(), style.leastDecimals), '0');

    if (digits.size() < style.leastDigits) digits.insert(0, style.leastDigits - digits.size(), '0');
    if (style.grouped && digits.size() >= static_cast<std::size_t>(g_writing.first + g_writing.minimum)) {
        auto group = static_cast<std::size_t>(g_writing.first);
        // Works from the right, so that an inserted separator never shifts a place still to come.
        // With groups of 3 and then 2, 1234567 becomes "1234,567", then "12,34,567", and stops as
        // only two digits are left.
        for (std::size_t end = digits.size(); end > group; group = static_cast<std::size_t>(g_writing.rest)) {
            end -= group;
            digits.insert(end, g_separator);
        }
    }
    return (negative ? "-" : "") + digits + (decimals.empty() ? "" : "." + decimals);
}

std::string Write(const FormatArgument& argument, std::string_view style) {
    if (argument.kind == FormatArgument::Kind::Text) {
        return style == "lower" ? LowerFirstLetter(argument.text) : std::string(argument.text);
    }
    // No decimals are asked for, so a real number is rounded to a whole one. The digits go in as
    // text, which the inner call copies without styling them again.
    if (style == "percent") return FormatList(g_percent, {Styled(argument, {.grouped = true})});
    if (!style.empty()) return Styled(argument, ReadStyle(style));
    if (argument.kind == FormatArgument::Kind::Whole) return fmt::to_string(argument.whole);
    return fmt::format("{}", argument.real);
}

}  // namespace

std::optional<NumberWriting> NumberWritingOf(std::string_view languageTag) {
    const std::string_view language = languageTag.substr(0, languageTag.find('-'));
    // The full tag goes first, so "pt-PT" gets its own entry, while "de-AT" falls back to "de".
    for (const std::string_view tag : {languageTag, language}) {
        const auto* found = std::ranges::find(kLanguages, tag, &LanguageNumbers::tag);
        if (found != std::end(kLanguages)) return found->writing;
    }
    return std::nullopt;
}

void SetNumberWriting(NumberWriting writing) {
    g_separator = writing.separator;
    g_percent = writing.percent;
    // The views are taken only after both strings are assigned, as assigning may move their
    // characters. Sizes below 1 are raised, because a group of 0 would keep the loop in `Styled`
    // from ever ending.
    g_writing = {g_separator, std::max(writing.first, 1), std::max(writing.rest, 1), std::max(writing.minimum, 1),
                 g_percent};
}

PluralForm PluralFormOf(std::string_view languageTag, std::int64_t number) {
    // Portugal's Portuguese has rules of its own; the other regions speak as their language does.
    if (languageTag == "pt-PT" || languageTag == "pt-BR") return WholeNumberForm(languageTag, number);
    return WholeNumberForm(languageTag.substr(0, languageTag.find('-')), number);
}

std::string_view PluralFormName(PluralForm form) {
    switch (form) {
        case PluralForm::Zero: return "zero";
        case PluralForm::One: return "one";
        case PluralForm::Two: return "two";
        case PluralForm::Few: return "few";
        case PluralForm::Many: return "many";
        case PluralForm::Other: break;
    }
    return "other";
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t close; (close = pattern.find('}')) != std::string_view::npos; pattern.remove_prefix(close + 1)) {
        // The nearest opening brace before the closing one starts the field, so in "{a {0}" only
        // "{0}" is filled and "{a " stays.
        const std::size_t open = pattern.rfind('{', close);
        const std::string_view field = open == std::string_view::npos ? "" : pattern.substr(open + 1, close - open - 1);
        const std::string_view number = field.substr(0, field.find(':'));
        const int index = ParseInt(number).value_or(-1);
        // No number or one without an argument: the text is copied up to and including the brace,
        // and the search goes on behind it.
        if (index < 0 || index >= std::ssize(arguments)) {
            result += pattern.substr(0, close + 1);
            continue;
        }
        result += pattern.substr(0, open);
        // The style is what follows the colon, or empty without one. The written value goes
        // straight to the result, so braces inside it are not taken for fields.
        result += Write(arguments.begin()[index], field.substr(std::min(number.size() + 1, field.size())));
    }
    return result.append(pattern);
}

}  // namespace solvarra
