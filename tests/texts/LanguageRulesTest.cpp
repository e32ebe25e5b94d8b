#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/LocalizeManager.h"

namespace solvarra {
namespace {

/// The game has its own tables of how each language writes numbers and which form a word takes after one; ICU, which
/// only the tests link, holds them to Unicode CLDR. Whole numbers of zero and more only: the game writes no other.
std::vector<std::int64_t> Numbers() {
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 0; n <= 2000; ++n) numbers.push_back(n);
    for (std::int64_t n = 2001; n < 1'000'000'000'000; n = n * 3 + 17) numbers.push_back(n);
    for (const std::int64_t n : {10'000, 12'345, 100'000, 1'000'000, 1'000'001, 2'000'000, 21'000'000, 1'000'000'000}) {
        numbers.push_back(n);
    }
    return numbers;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// The one thing the game writes otherwise, on purpose: CLDR puts Arabic's percent sign between marks of direction,
/// and the game's texts, which the layout orders, hold none.
std::string WithoutDirectionMarks(std::string text) {
    for (const char* mark : {"\u200E", "\u200F", "\u061C"}) text = ReplaceAll(text, mark, "");
    return text;
}

TEST(LanguageRules, HoldToUnicodeCldrInEveryLanguage) {
    const std::vector<std::int64_t> numbers = Numbers();
    for (const eLanguageType language : EnumValues<eLanguageType>()) {
        const std::string tag(LocalizeManager::LanguageTag(language));
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = icu::Locale::forLanguageTag(tag + "-u-nu-latn", status);
        const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
        // Grouping as the locale's own rule says, its minimum grouping digits included.
        const auto whole = icu::number::NumberFormatter::withLocale(locale);
        const auto percent = whole.unit(icu::NoUnit::percent());
        ASSERT_TRUE(U_SUCCESS(status)) << tag << ": " << u_errorName(status);
        const std::optional<NumberWriting> writing = NumberWritingOf(tag);
        ASSERT_TRUE(writing) << tag;
        SetNumberWriting(*writing);

        std::vector<std::string> faults;
        for (const std::int64_t n : numbers) {
            const std::string form = Utf8(rules->select(static_cast<double>(n)));
            const std::string grouped = Utf8(whole.formatInt(n, status).toString(status));
            const std::string percentage = WithoutDirectionMarks(Utf8(percent.formatInt(n, status).toString(status)));
            ASSERT_TRUE(U_SUCCESS(status)) << tag << ": " << u_errorName(status);
            const auto compare = [&](std::string_view what, const std::string& game, const std::string& icu) {
                if (game != icu) faults.push_back(Format("{0} {1}: the game {2}, ICU {3}", what, n, game, icu));
            };
            compare("form of", std::string(PluralFormName(PluralFormOf(tag, n))), form);
            compare("digits of", Format("{0:n0}", n), grouped);
            compare("percentage of", Format("{0:percent}", n), percentage);
        }
        const std::size_t count = faults.size();
        faults.resize(std::min<std::size_t>(count, 5));
        EXPECT_EQ(faults, std::vector<std::string>{}) << tag << ": " << count << " numbers differ";
    }
    SetNumberWriting({});
}

}  // namespace
}  // namespace solvarra
