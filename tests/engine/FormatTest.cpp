/*
 * Checks how Format fills numbered placeholders, with or without a style after the colon, and how
 * a NAMED_ENUM is looked up by name and number. The grouped and percent styles follow a setting
 * that SetNumberWriting changes for later calls, so the language test puts the default back when
 * it is done.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace solvarra {
namespace {

// Leaves a gap between 0 and 101 and counts on to 102 for Plum. EnumValues lists neither None nor
// Count.
NAMED_ENUM(eFruit, None = -1, Apple, Pear = 101, Plum, Count);

TEST(Format, FillsEveryStyle) {
    // Rounding comes before grouping, so 1999.6 becomes 2,000. An enum value without a name is
    // written as its number, and a digit style leaves text alone.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}/{0}/{1}", 1, "b"), "b/1/b"},
        {Format("{0:00} {1:00} {2:D2} {3:00}", 4, 101, -7, "Cow"), "04 101 -07 Cow"},
        {Format("{0:n0} {1:#,##0} {2:#,##0} {3:n0}", 1234567, -1000, 0, 999), "1,234,567 -1,000 0 999"},
        {Format("{0} {1} {2}", 3.0F, 0.1F, -2.5), "3 0.1 -2.5"},
        {Format("{0:0.0} {0:0.##} {1:F1} {2:n0}", 1.5F, 2, 1999.6F), "1.5 1.5 2.0 2,000"},
        {Format("{0} {1}", eFruit::Plum, static_cast<eFruit>(7)), "Plum 7"},
        {Format("{0:lower} {1:lower} {2:lower} {0}", "Лук", "IJsje", "Ékler"), "лук ijsje ékler Лук"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, WritesNumbersAsTheLanguageDoes) {
    struct Case {
        const char* language;
        const char* expected;
    };
    // The group mark and the percent sign vary, while the decimal mark stays a point throughout.
    // Hindi groups by two beyond the last three digits: 12,34,567.
    const Case kCases[] = {
        {"en", "2,058 -1,234,567 999 12,345.7 95%"},
        {"de", "2.058 -1.234.567 999 12.345.7 95\u00A0%"},
        {"pt-BR", "2.058 -1.234.567 999 12.345.7 95%"},
        {"pt-PT", "2058 -1\u00A0234\u00A0567 999 12\u00A0345.7 95%"},
        {"ru", "2\u00A0058 -1\u00A0234\u00A0567 999 12\u00A0345.7 95\u00A0%"},
        {"fr", "2\u202F058 -1\u202F234\u202F567 999 12\u202F345.7 95\u00A0%"},
        {"hi", "2,058 -12,34,567 999 12,345.7 95%"},
        {"de-AT", "2.058 -1.234.567 999 12.345.7 95\u00A0%"},
        // A number of four digits is left whole where the first group needs two digits beside it.
        {"es", "2058 -1.234.567 999 12.345.7 95\u00A0%"},
        {"tr", "2.058 -1.234.567 999 12.345.7 %95"},
        {"pl", "2058 -1\u00A0234\u00A0567 999 12\u00A0345.7 95%"},
    };
    for (const auto& [language, expected] : kCases) {
        SetNumberWriting(NumberWritingOf(language).value());
        EXPECT_EQ(Format("{0:n0} {1:#,##0} {2:n0} {3:#,##0.0} {4:percent}", 2058, -1234567, 999, 12345.67F, 95),
                  expected)
            << language;
        EXPECT_EQ(Format("{0} {1:0.0} {2:00}", 2058, 1.5F, 7), "2058 1.5 07") << language;
    }
    SetNumberWriting({});
    EXPECT_EQ(NumberWritingOf("tlh"), std::nullopt);
}

TEST(Format, LeavesWhatMakesNoSense) {
    // There is one argument, so index 1 is out of range like -1, and the pattern comes back
    // unchanged.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{x}", "{0", "} {"}) {
        EXPECT_EQ(Format(pattern, 5), pattern);
    }
    // Doubled braces are no escape: the inner {0} is filled and the outer pair stays.
    EXPECT_EQ(Format("{{0}} {0:}", 5), "{5} 5");
}

TEST(NamedEnum, KnowsItsNamesAndNumbers) {
    EXPECT_EQ(FindEnum<eFruit>("Pear"), eFruit::Pear);
    EXPECT_EQ(FindEnum<eFruit>(102), eFruit::Plum);
    EXPECT_EQ(FindEnum<eFruit>(1), std::nullopt);
    EXPECT_EQ(EnumValues<eFruit>(), (std::vector{eFruit::Apple, eFruit::Pear, eFruit::Plum}));
}

}  // namespace
}  // namespace solvarra
