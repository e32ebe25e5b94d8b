/*
 * Lays out and draws short texts with a real TextEngine and judges the outcome by the metrics or
 * by the coloured pixels of the bitmap. A test builds a TextRequest through the fixture, changes a
 * field or two, and hands it to Measure for sizes and line counts or to Draw for a picture. Colour
 * tags mark the part of a text that matters, and HeightOf, ThirdsOf and MiddleOf find that part
 * again by its exact colour. Language and names are state of the engine, so a test sets them
 * before it measures or draws the text they concern.
 */
#include "engine/text/TextEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/FatalError.h"
#include "engine/text/Markup.h"
#include "support/TextPictures.h"

namespace solvarra {
namespace {

// Alpha comes first, then red, green and blue. The pixel helpers compare for equality, so a pixel
// blended from two colours counts for neither.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// How far apart the highest and the lowest pixel of exactly that colour lie; 0 if there are none.
int HeightOf(const TextPicture& picture, std::uint32_t color) {
    const auto width = static_cast<std::size_t>(picture.bitmap.width);
    std::optional<std::size_t> top;
    std::size_t bottom = 0;
    for (std::size_t i = 0; i < picture.bitmap.pixels.size(); ++i) {
        if (picture.bitmap.pixels[i] != color) continue;
        // Pixels lie row by row, so the first match gives the highest row, and every later match
        // moves `bottom` further down. With a width of 100, pixel 250 is in row 2.
        if (!top) top = i / width;
        bottom = i / width;
    }
    // Both end rows count: matches in rows 4 to 9 give 6, and a single row gives 1, which keeps 0
    // free for no match.
    return top ? static_cast<int>(bottom - *top) + 1 : 0;
}

/// Where the pixels of exactly that colour lie across their own width, from 0 at their left to 1 at their right: the
/// mean of the top, the middle and the bottom third of their rows. A backslash reads about 0.2, 0.5, 0.8, and ">"
/// about 0.3, 0.7, 0.3.
struct Thirds {
    // NaN means that nothing could be measured. Comparisons with it are false, so an EXPECT_LT or
    // EXPECT_GT on a missing sign fails instead of passing by chance.
    float top = NAN;
    float middle = NAN;
    float bottom = NAN;
};

// Goes over the pixels twice: the first pass finds the edges of the sign, and the second places
// each pixel relative to them. The result doesn't depend on the sign's size or position, so signs
// drawn at different sizes can be compared.
Thirds ThirdsOf(const TextPicture& picture, std::uint32_t color) {
    const auto width = static_cast<std::size_t>(picture.bitmap.width);
    std::size_t left = width;
    std::size_t right = 0;
    std::optional<std::size_t> top;
    std::size_t bottom = 0;
    for (std::size_t i = 0; i < picture.bitmap.pixels.size(); ++i) {
        if (picture.bitmap.pixels[i] != color) continue;
        left = std::min(left, i % width);
        right = std::max(right, i % width);
        if (!top) top = i / width;
        bottom = i / width;
    }
    // Without a match, or with all matches in one column, there is no width to divide by, and all
    // three values stay NaN.
    if (!top || right <= left) return {};
    std::array<float, 3> sums{};
    std::array<float, 3> counts{};
    for (std::size_t i = 0; i < picture.bitmap.pixels.size(); ++i) {
        if (picture.bitmap.pixels[i] != color) continue;
        // With ten rows, rows 0 to 3 fall into the top third, 4 to 6 into the middle and 7 to 9
        // into the bottom.
        const std::size_t third = std::min<std::size_t>((i / width - *top) * 3 / (bottom - *top + 1), 2);
        sums[third] += static_cast<float>(i % width - left) / static_cast<float>(right - left);
        ++counts[third];
    }
    // A sign of fewer than three rows leaves a third without pixels, and 0 / 0 makes that value
    // NaN.
    return {sums[0] / counts[0], sums[1] / counts[1], sums[2] / counts[2]};
}

// GoogleTest builds a new fixture for each test, so the language and the names that one test sets
// don't reach the next.
class TextEngineTest : public testing::Test {
protected:
    // Fields not named here keep the defaults of TextRequest. The tests rely on those: markup and
    // best fit are on, the text is white, and best fit goes no lower than size 20.
    TextRequest Request(std::string text, Vec2 box = {1000, 200}, std::string_view font = "Font/FontKorean") const {
        return {.text = std::move(text), .font = engine.FindFont(font), .box = box, .size = 60};
    }
    // At density 1 a bitmap pixel is one unit of the box, so pixel counts and box sizes can be
    // compared directly.
    TextPicture Draw(std::string text) { return engine.Draw(Request(std::move(text)), 1); }
    float WidthOf(std::string text) { return engine.Measure(Request(std::move(text))).size.x; }

    TextEngine engine{Resources::DefaultFolder()};
};

// A missing resource folder stops the engine from being built, while an unknown font name only
// gives a null pointer, which the caller has to check.
TEST_F(TextEngineTest, MissingFontsAreFatalAndUnknownOnesNull) {
    EXPECT_THROW(TextEngine("/nowhere"), FatalError);
    EXPECT_EQ(engine.FindFont("Font/FontKlingon"), nullptr);
}

// Pairs each font with each sample, so a glyph that one face lacks or leaves blank has to come
// from somewhere else. HasInk gives the engine's own answer, and the white pixels of the picture
// confirm it.
TEST_F(TextEngineTest, EveryFontDrawsEveryScriptAndSymbol) {
    // The Korean face maps the first five of these to blank glyphs.
    const auto samples = {"·", "똠", "ß", "Ж", "Ω", "ệ", "ğ", "ł", "の", "鰻", "简", "體", "ก",
                          "क", "ع",  "گ", "ש", "♥", "★", "☆", "×", "→",  "…",  "✓",  "€",  "♪"};
    for (const char* font : {"Font/FontKorean", "Font/FontJapanese", "Font/FontDefault"}) {
        for (const char* sample : samples) {
            const TextRequest request = Request(sample, {100, 100}, font);
            // A null font would say nothing about the sample, so the test ends here.
            ASSERT_NE(request.font, nullptr);
            EXPECT_TRUE(engine.HasInk(request)) << font << sample;
            EXPECT_FALSE(std::isnan(MiddleOf(engine.Draw(request, 1), kWhite))) << font << sample;
        }
    }
    // Spaces, line breaks and the zero-width non-joiner have no ink by nature and mustn't count as
    // missing.
    EXPECT_TRUE(engine.HasInk(Request("a b\nمی\u200cشود\u00a0")));
    // One sign without a glyph is enough for a no, although the letters before it can be drawn.
    EXPECT_FALSE(engine.HasInk(Request("pizza \U0001F355")));
}

TEST_F(TextEngineTest, BestFitTakesTheLargestSizeThatFits) {
    TextRequest request = Request("Guests often ask for one more plate of onion rings.", {300, 150});
    const TextMetrics best = engine.Measure(request);
    EXPECT_TRUE(best.fits);
    EXPECT_GT(best.lineCount, 1);
    EXPECT_LE(best.size.x, 300.1F);
    EXPECT_LE(best.size.y, 150.1F);

    // Proves that no larger size was passed over: with best fit off, the text is laid out at
    // exactly one size more, and that has to be too big.
    request.bestFit = false;
    request.size = best.fontSize + 1;
    EXPECT_FALSE(engine.Measure(request).fits);

    // A smallest size above the wanted size doesn't enlarge the text. `size` is still the value
    // set just above, not the 60 of the fixture, and it wins over the 90.
    request.bestFit = true;
    request.minSize = 90;
    EXPECT_EQ(engine.Measure(request).fontSize, request.size);
}

// A box 300 wide can hold the word at some size from 20 to 60, so it shrinks and stays on one
// line. At a width of 100 even size 20 is too wide, and only then is the word broken.
TEST_F(TextEngineTest, AWordShrinksBeforeItBreaks) {
    for (const char* word : {"Kundenzufriedenheit", "안녕하세요손님여러분"}) {
        const TextMetrics shrunk = engine.Measure(Request(word, {300, 500}));
        EXPECT_TRUE(shrunk.fits) << word;
        EXPECT_EQ(shrunk.lineCount, 1) << word;

        const TextMetrics broken = engine.Measure(Request(word, {100, 500}));
        // `fits` is false although the pieces stay within the width: breaking a word counts as not
        // fitting. Other tests use this to skip such widths.
        EXPECT_FALSE(broken.fits) << word;
        EXPECT_EQ(broken.fontSize, 20) << word;
        EXPECT_LE(broken.size.x, 100.1F) << word;
    }
}

TEST_F(TextEngineTest, ScriptsWithoutSpacesWrap) {
    for (const char* text : {"レストランへようこそ", "欢迎来到我们的餐厅", "ยินดีต้อนรับสู่ร้านอาหาร"}) {
        const TextMetrics metrics = engine.Measure(Request(text, {300, 500}));
        EXPECT_TRUE(metrics.fits) << text;
        // Size 60 is the wanted size. If the engine found no place to break these texts, best fit
        // would have shrunk them like the long words in the test above.
        EXPECT_EQ(metrics.fontSize, 60) << text;
    }
}

TEST_F(TextEngineTest, NoLineBreaksInsideANumberOrANameNorAfterAWordOfOneLetter) {
    struct Case {
        const char* language;
        /// The red part must stay on one line in a box of any width.
        const char* text;
    };
    const Case kCases[] = {
        {"th", "ทำอาหารหายาก <color=#FF0000>(5/5)</color>"},
        {"th", "ขายอาหาร <color=#FF0000>20/20</color> จาน"},
        {"th", "ไปซื้อของที่ตลาด<color=#FF0000>โซลวาร์รา</color>กันเถอะ"},
        {"th", "อร่อยมาก<color=#FF0000>ตอร์ติยา</color>เนื้อ"},
        {"ja", "今日は<color=#FF0000>ソルバラ</color>市場へ行こう"},
        {"zh-CN", "我们去<color=#FF0000>索尔瓦拉</color>集市吧"},
        {"ru", "Выручка <color=#FF0000>2\u00A0058</color> за день"},
        {"ru", "Кто сказал, что чёрный кот <color=#FF0000>к беде</color>?"},
        {"pl", "Kot poszedł rano <color=#FF0000>w las</color> po grzyby"},
    };
    // Names are given once and have to outlast the changes of language below. One of them is
    // longer than the red part of its text, which must hold together all the same.
    engine.SetNames({"Solvarra Market", "ตอร์ติยาเนื้อ", "โซลวาร์รา", "ソルバラ", "索尔瓦拉"});
    for (const auto& [language, text] : kCases) {
        engine.SetLanguage(language);
        TextRequest request = Request(text, {0, 1000}, "Font/FontDefault");
        // With best fit on, the text would shrink in a narrow box instead of breaking, and most
        // widths would test nothing.
        request.bestFit = false;
        // The ink of one plain Thai letter serves as the measure of a line. Vowel and tone signs
        // make a line taller than that, so the check below allows up to twice as much.
        const int line = HeightOf(engine.Draw(Request("ก", {1000, 200}, "Font/FontDefault"), 1), kWhite);
        // Where a word is wider than the box, the box breaks it.
        for (request.box.x = 80; request.box.x <= 700; request.box.x += 10) {
            if (!engine.Measure(request).fits) continue;
            const TextPicture picture = engine.Draw(request, 1);
            // Red that is missing would have the height 0 and pass the next check, so it has to be
            // ruled out first.
            ASSERT_GT(HeightOf(picture, kRed), 0) << text;
            EXPECT_LT(HeightOf(picture, kRed), 2 * line) << text << " in " << request.box.x;
        }
    }
}

// The box is 48 high and the font size 60, yet the size isn't reduced: what counts for a single
// line is the ink of its digits, not the full line height.
TEST_F(TextEngineTest, ASingleLineFitsALowBoxByItsInkAndIsCentred) {
    for (const char* font : {"Font/FontKorean", "Font/FontDefault"}) {
        TextRequest request = Request("250", {300, 48}, font);
        request.anchor = TextAnchor::Top;
        EXPECT_EQ(engine.Measure(request).fontSize, 60);
        // Box coordinates start at the centre, so a middle near 0 means centred, even though the
        // anchor asks for the top.
        EXPECT_NEAR(engine.Draw(request, 2).rect.Centre().y, 0, 1.5F) << font;
    }
}

TEST_F(TextEngineTest, AlignsInItsBoxAtAnyDensity) {
    TextRequest request = Request("H");
    request.align = TextAlign::Right;
    request.anchor = TextAnchor::Top;
    // The rectangle is in box units and stays the same at both densities. Only the bitmap grows
    // with the density: a rectangle 40 wide gives 20 pixels at 0.5 and 120 at 3.
    for (const float density : {0.5F, 3.0F}) {
        const TextPicture picture = engine.Draw(request, density);
        // The box reaches from -500 to 500 across and from -100 to 100 upwards. The ink of the
        // letter ends at the right edge, but some 13 units below the top.
        EXPECT_NEAR(picture.rect.max.x, 500, 6);
        EXPECT_NEAR(picture.rect.max.y, 87, 6);
        EXPECT_NEAR(picture.rect.Size().x * density, static_cast<float>(picture.bitmap.width), 0.01F);
    }
}

TEST_F(TextEngineTest, TheOutlineLiesAroundTheLetters) {
    TextRequest request = Request("O");
    const TextPicture plain = engine.Draw(request, 1);
    request.outlineColor = Color::Hex(0xFF0000);
    request.outlineWidth = 5;
    const TextPicture outlined = engine.Draw(request, 1);
    // An outline of 5 adds 5 pixels on the left and 5 on the right.
    EXPECT_EQ(outlined.bitmap.width, plain.bitmap.width + 10);
    EXPECT_NEAR(MiddleOf(outlined, kRed), 0, 2);
    // The letter must keep at least as many pure white pixels as before, so the outline may not
    // cover any of it from outside or inside.
    EXPECT_GE(std::ranges::count(outlined.bitmap.pixels, kWhite), std::ranges::count(plain.bitmap.pixels, kWhite));
}

TEST_F(TextEngineTest, TagsNestUnlessMarkupIsOff) {
    // A closing tag brings back the colour of the tag around it, so the nested form has to give
    // the same pixels as three tags in a row.
    EXPECT_EQ(Draw("<color=#FF0000>a<color=#00FF00>b</color>c</color>d").bitmap.pixels,
              Draw("<color=#FF0000>a</color><color=#00FF00>b</color><color=#FF0000>c</color>d").bitmap.pixels);
    // Sizes in tags are absolute and don't multiply. At a base of 60 the three letters are 0.5, 2
    // and 0.5 times as wide as a plain one, which makes 3.
    EXPECT_NEAR(WidthOf("<size=30>H<size=120>H</size>H</size>"), 3 * WidthOf("H"), 1);

    // A tag that is left open applies up to the end of the text.
    TextRequest foreign = Request("<color=#FF0000>a");
    EXPECT_FALSE(std::isnan(MiddleOf(engine.Draw(foreign, 1), kRed)));
    foreign.markup = false;
    EXPECT_TRUE(std::isnan(MiddleOf(engine.Draw(foreign, 1), kRed)));
    // With markup off the tag is drawn as its 15 characters, so the text is far wider than ten
    // times its one letter.
    EXPECT_GT(engine.Measure(foreign).size.x, 10 * WidthOf("a"));
}

TEST_F(TextEngineTest, BadInputIsDrawnHarmlessly) {
    const std::pair<std::string, std::string> kAlike[] = {
        {"a\xFF!", "a\uFFFD!"}, {"a\xE2\x82", "a\uFFFD\uFFFD"},  {"a\x01\r\tb", "a b"}, {"</color></size>a", "a"},
        {"<size=60>a", "a"},    {"<color=#FF0000></color>", ""}, {"♥\uFE0F", "♥"},
    };
    // Each broken text has to give the same picture as its tidy partner. Stray bytes become
    // replacement signs, here one for each byte, a tab becomes a space, other control characters
    // vanish, and closing tags without an opening one are ignored.
    for (const auto& [bad, good] : kAlike) EXPECT_EQ(Draw(bad).bitmap.pixels, Draw(good).bitmap.pixels) << good;
    // What isn't a complete tag with a usable value is shown as text. Had it been taken for a tag,
    // nothing would be left to measure.
    for (const char* shown : {"<color=#XYZXYZ>", "<color=#>", "<size=-1>", "<size=999999>", "<size=3", "<b>"}) {
        EXPECT_GT(WidthOf(shown), 50) << shown;
    }
    // The explicit length of 5 keeps the zero byte and what follows it. Four letters are wider
    // than three only if the engine doesn't stop at that byte.
    EXPECT_GT(WidthOf(std::string("a\0bcd", 5)), WidthOf("abc"));
    // A box without any room must give a plain no, not an endless search for a size.
    EXPECT_FALSE(engine.Measure(Request("No room", {0, -5})).fits);

    TextRequest endless = Request(std::string(2000, 'W'));
    endless.wrap = false;
    // Even if each letter took only 10 units, the line would need 2000 * 10 * 4 = 80000 pixels.
    // The engine has to limit the bitmap instead of allocating that.
    EXPECT_LE(engine.Draw(endless, 4).bitmap.width, 4096);
}

TEST_F(TextEngineTest, RevealsWholeGraphemesInPlace) {
    // Two graphemes of three characters each.
    TextRequest request = Request("<color=#FF0000>ที่</color><color=#00FF00>นี่</color>");
    const TextPicture whole = engine.Draw(request, 1);
    // The share is taken of the graphemes and rounded down: 0.4 * 2 shows none, 0.5 * 2 shows the
    // first, and 0.9 * 2 still only the first. Counted in characters, 0.4 would already show a
    // part of the first one.
    for (const float share : {0.0F, 0.4F, 0.5F, 0.9F}) {
        request.revealed = share;
        const TextPicture part = engine.Draw(request, 1);
        // The rectangle is that of the whole text from the start, so nothing moves while the text
        // appears.
        EXPECT_EQ(part.rect, whole.rect);
        EXPECT_EQ(std::ranges::count(part.bitmap.pixels, kRed),
                  share < 0.5F ? 0 : std::ranges::count(whole.bitmap.pixels, kRed));
        EXPECT_EQ(std::ranges::count(part.bitmap.pixels, kGreen), 0);
    }
}

TEST_F(TextEngineTest, RightToLeftTextKeepsNumbersAndBracketsInPlace) {
    struct Case {
        const char* language;
        /// Red, green and blue must stand from left to right.
        const char* text;
    };
    const Case kCases[] = {
        {"he", "<color=#0000FF>זהב</color> <color=#FF0000>+</color><color=#00FF00>1,250</color>"},
        {"ar", "<color=#0000FF>ذهب</color> <color=#FF0000>3</color>/<color=#00FF00>10</color>"},
        {"ar", "<color=#0000FF>(</color><color=#00FF00>ذهب</color><color=#FF0000>)</color>"},
        {"fa", "<color=#0000FF>Cat</color> <color=#00FF00>گربه</color><color=#FF0000>!</color>"},
        {"ar", "<color=#FF0000>+5</color> <color=#00FF00>3/10</color> <color=#0000FF>05:00</color>"},
        {"en", "<color=#FF0000>Cat</color> <color=#00FF00>חתול</color><color=#0000FF>!</color>"},
        {"he", "<color=#0000FF>Cat</color> <color=#00FF00>חתול</color><color=#FF0000>!</color>"},
    };
    for (const auto& [language, text] : kCases) {
        // The language sets the direction of the paragraph, not its first letter. The same words,
        // beginning with "Cat", therefore stand in the opposite order under "en" and "he".
        engine.SetLanguage(language);
        const TextPicture picture = Draw(text);
        // MiddleOf gives NaN for a colour that isn't in the picture, so a part that was not drawn
        // fails here too.
        EXPECT_LT(MiddleOf(picture, kRed), MiddleOf(picture, kGreen)) << text;
        EXPECT_LT(MiddleOf(picture, kGreen), MiddleOf(picture, kBlue)) << text;
    }
}

TEST_F(TextEngineTest, ABackslashIsDrawnAsOneInEveryLanguage) {
    // The Korean face, which English shares, draws its currency sign there.
    const std::pair<const char*, const char*> kLanguages[] = {
        {"en", "Font/FontKorean"},  {"de", "Font/FontDefault"},  {"fr", "Font/FontDefault"},
        {"ru", "Font/FontDefault"}, {"pl", "Font/FontDefault"},  {"ms", "Font/FontDefault"},
        {"ar", "Font/FontDefault"}, {"fa", "Font/FontDefault"},  {"he", "Font/FontDefault"},
        {"th", "Font/FontDefault"}, {"hi", "Font/FontDefault"},  {"zh-CN", "Font/FontDefault"},
        {"ko", "Font/FontKorean"},  {"ja", "Font/FontJapanese"},
    };
    std::string path = PlainText("C:\\Users\\cat\\new", 80);
    // The tag goes in after PlainText, which would otherwise turn it into visible text. The path
    // is shorter than 80 characters, so no backslash has been cut out of it.
    path.replace(path.rfind('\\'), 1, "<color=#FF0000>\\</color>");
    for (const auto& [language, font] : kLanguages) {
        engine.SetLanguage(language);
        const TextRequest request = Request(path, {1000, 200}, font);
        EXPECT_TRUE(engine.HasInk(request)) << language;
        const Thirds backslash = ThirdsOf(engine.Draw(request, 1), kRed);
        // A backslash leans from upper left to lower right. A sign that is alike on both sides
        // would read about 0.5 in every third and fail both limits.
        EXPECT_LT(backslash.top, 0.35F) << language;
        EXPECT_GT(backslash.bottom, 0.65F) << language;
    }
}

TEST_F(TextEngineTest, ArrowsPointTheWayTheLanguageReads) {
    struct Case {
        const char* language;
        /// Its red sign is the first of `signs`.
        const char* text;
        /// A sign pointing right, and one pointing left.
        std::pair<const char*, const char*> signs;
        bool pointsRight;
    };
    const Case kCases[] = {
        {"en", "Silver <color=#FF0000>></color> Gold", {">", "<"}, true},
        {"ar", "<size=34>فضي <color=#FF0000>></color> </size>ذهبي", {">", "<"}, false},
        {"fa", "<size=34>نقره‌ای <color=#FF0000>></color> </size>طلایی", {">", "<"}, false},
        {"he", "<size=34>כסף <color=#FF0000>></color> </size>זהב", {">", "<"}, false},
        {"en", "<color=#FF0000>▶</color> Dishes sold", {"▶", "◀"}, true},
        {"ar", "<color=#FF0000>▶</color> الأطباق المبيعة", {"▶", "◀"}, false},
        {"fa", "<color=#FF0000>▶</color> غذاهای فروخته", {"▶", "◀"}, false},
        {"he", "<color=#FF0000>▶</color> מנות שנמכרו", {"▶", "◀"}, false},
        {"de", "Silber <color=#FF0000>→</color> Gold", {"→", "←"}, true},
        {"he", "כסף <color=#FF0000>→</color> זהב", {"→", "←"}, false},
        // An arrow follows the words around it, whichever way the paragraph runs.
        {"en", "Tip: כסף <color=#FF0000>→</color> זהב", {"→", "←"}, false},
        {"he", "כסף: Silver <color=#FF0000>→</color> Gold", {"→", "←"}, true},
    };
    // Only the red sign is measured, whatever words stand around it. Signs at size 34 can be held
    // against those at size 60, because thirds are relative to the sign itself.
    const auto shapeOf = [this](const std::string& text) {
        return ThirdsOf(engine.Draw(Request(text, {1000, 200}, "Font/FontDefault"), 1), kRed);
    };
    // Treats the thirds as a point in space. A ">" at 0.3, 0.7, 0.3 and a "<" at 0.7, 0.3, 0.7 are
    // about 0.69 apart, so small differences in drawing don't matter.
    const auto distance = [](const Thirds& a, const Thirds& b) {
        return std::hypot(a.top - b.top, a.middle - b.middle, a.bottom - b.bottom);
    };
    for (const auto& [language, text, signs, pointsRight] : kCases) {
        // The round before left its own language behind. The two patterns have to be drawn from
        // left to right, or they could be mirrored themselves.
        engine.SetLanguage("en");
        const Thirds right = shapeOf(std::string("<color=#FF0000>") + signs.first + "</color>");
        const Thirds left = shapeOf(std::string("<color=#FF0000>") + signs.second + "</color>");
        engine.SetLanguage(language);
        const Thirds shape = shapeOf(text);
        // The sign only has to be nearer to the expected pattern than to the other one, so no
        // fixed limit depends on the font.
        EXPECT_LT(distance(shape, pointsRight ? right : left), distance(shape, pointsRight ? left : right))
            << language << ' ' << text;
    }
}

TEST_F(TextEngineTest, AnOutsideTextIsShownAsItIsAndRunsLeftToRight) {
    engine.SetLanguage("ar");
    // Its first slash red, the letter after its space green, its last letter blue.
    std::string folder = PlainText("/home/a b/cat", 80);
    // The tags go in from the back to the front, so each search meets its character before any tag
    // that is already there.
    folder.replace(folder.rfind('t'), 1, "<color=#0000FF>t</color>");
    folder.replace(folder.find('a'), 1, "<color=#00FF00>a</color>");
    folder.replace(folder.find('/'), 1, "<color=#FF0000>/</color>");
    // The first line and the language run from right to left. The path on the second line must
    // still read from left to right.
    const TextPicture picture = Draw("ذهب\n" + folder);
    EXPECT_LT(MiddleOf(picture, kRed), MiddleOf(picture, kGreen));
    EXPECT_LT(MiddleOf(picture, kGreen), MiddleOf(picture, kBlue));

    engine.SetLanguage("en");
    const std::pair<std::string_view, std::string_view> kShownAs[] = {
        {"<size=120>a</size>", "<size=120>a</size>"},
        {"<color=#FF0000>a", "<color=#FF0000>a"},
        {"a\nb\tc", "a\uFFFDb\uFFFDc"},
        {"a\u202Eb\u2069c", "abc"},
        {"/very/long/folder/name/here", "/very/lo\u2026der/name/here"},
    };
    for (const auto& [outside, shown] : kShownAs) {
        // The second argument limits the length in characters. In the last pair the ellipsis
        // counts as one of the 22: 8 characters before it and 13 after it remain.
        const TextMetrics plain = engine.Measure(Request(PlainText(outside, 22)));
        TextRequest request = Request(std::string(shown));
        // The expected text contains tags that are meant to be read, so it's measured with markup
        // off, while the outside text has to survive with markup on.
        request.markup = false;
        const TextMetrics expected = engine.Measure(request);
        EXPECT_EQ(plain.lineCount, expected.lineCount) << shown;
        EXPECT_NEAR(plain.size.x, expected.size.x, 2) << shown;
        EXPECT_NEAR(plain.size.y, expected.size.y, 1) << shown;
    }
    EXPECT_TRUE(std::isnan(MiddleOf(Draw(PlainText("<color=#FF0000>a", 22)), kRed)));

    // Where the box has no room for all of it, it gives way in its middle, and only there.
    const std::string deep = "/home/cat/" + std::string(140, 'w') + "/end";
    TextRequest narrow = Request("Kept in:\n" + deep, {300, 150});
    EXPECT_FALSE(engine.Measure(narrow).fits);
    narrow.text = "Kept in:\n" + PlainText(deep, 160);
    const TextMetrics shortened = engine.Measure(narrow);
    EXPECT_TRUE(shortened.fits);
    // Text is only cut out once the smallest size has been reached.
    EXPECT_EQ(shortened.fontSize, narrow.minSize);
    EXPECT_GE(shortened.lineCount, 3);

    // A Korean word stays whole, but a folder of Korean names still breaks after its slashes.
    engine.SetLanguage("ko");
    const TextMetrics korean =
        engine.Measure(Request(PlainText("/home/고양이/저장된게임/솔바라식당", 160), {400, 400}));
    EXPECT_TRUE(korean.fits);
    EXPECT_EQ(korean.fontSize, 60);
    EXPECT_GE(korean.lineCount, 2);
}

TEST_F(TextEngineTest, AFolderGoesBelowTheLabelsSmallestSizeBeforeItGivesWay) {
    engine.SetLanguage("ja");
    const std::string sentence =
        "セーブデータを読み込めませんでした。破損したファイルは次のフォルダーに残してあります：\n";
    const std::string folder =
        "/home/mika.virtanen-korhonen/Documents/Games and saves/restaurant-games/solvarra/copied-from-old-laptop/2026";
    TextRequest request = Request(sentence + sentence + PlainText(folder, 160), {520, 250}, "Font/FontJapanese");
    // Here the label's own limit lies above 20, the size down to which a folder may shrink. A
    // result between the two shows that the text used this extra room before losing any of its
    // middle.
    request.minSize = 30;
    const TextMetrics whole = engine.Measure(request);
    EXPECT_TRUE(whole.fits);
    EXPECT_FALSE(whole.shortened);
    EXPECT_LT(whole.fontSize, 30);
    EXPECT_GE(whole.fontSize, 20);

    // Without a folder, the label keeps to its own smallest size.
    request.text = sentence + sentence + sentence + sentence;
    const TextMetrics plain = engine.Measure(request);
    EXPECT_FALSE(plain.fits);
    EXPECT_EQ(plain.fontSize, 30);

    // Where even the smallest size has no room for all of it, its middle gives way.
    request.text = sentence + sentence + sentence + sentence + PlainText(folder, 160);
    const TextMetrics shortened = engine.Measure(request);
    EXPECT_TRUE(shortened.shortened);
    EXPECT_EQ(shortened.fontSize, 20);
}

TEST_F(TextEngineTest, AnOutsideTextBreaksAfterItsSignsBeforeItBreaksAWordOrANumber) {
    const int line = HeightOf(Draw("0"), kWhite);
    for (const char* file : {"/home/cat/.local/share/solvarra/picture-20261229-161721.jpg",
                             "C:\\Users\\cat\\new\\nest\\picture-20261229-161721.jpg"}) {
        // The letters of the last folder blue, the digits of the date green and those of the time red, whatever the
        // plain text put between them.
        std::string name = PlainText(file, 160);
        // Colours each letter or digit on its own and leaves all else between them untouched. It
        // runs from `to` back to `from`, because each replacement makes the string longer and
        // would shift the positions after it.
        const auto paint = [&name](std::size_t from, std::size_t to, const char* color) {
            for (std::size_t i = to; i-- > from;) {
                if (std::isalnum(static_cast<unsigned char>(name[i]))) {
                    name.replace(i, 1, std::string("<color=") + color + ">" + name[i] + "</color>");
                }
            }
        };
        const std::size_t folderEnd = name.find_last_of("/\\");
        // The folder lies between the last two separators. Searching for either kind lets the same
        // code serve both paths.
        const std::size_t folder = name.find_last_of("/\\", folderEnd - 1) + 1;
        const std::size_t date = name.find("picture-") + 8;
        const std::size_t time = name.find('-', date) + 1;
        // Time, date and folder are painted from the back to the front for the same reason: all
        // positions were taken before the first tag went in.
        paint(time, name.find('.', time), "#FF0000");
        paint(date, time, "#00FF00");
        paint(folder, folderEnd, "#0000FF");
        for (const char* language : {"en", "de", "ar", "ko", "ja", "th"}) {
            engine.SetLanguage(language);
            TextRequest request = Request("Your picture has been saved here:\n" + name, {0, 2000});
            request.bestFit = false;
            for (request.box.x = 300; request.box.x <= 1000; request.box.x += 20) {
                // At these widths a word or number had to be broken for lack of room, so the rule
                // doesn't apply.
                if (!engine.Measure(request).fits) continue;
                const TextPicture picture = engine.Draw(request, 1);
                for (const std::uint32_t color : {kRed, kGreen, kBlue}) {
                    EXPECT_LT(HeightOf(picture, color), 2 * line) << file << ' ' << language << " in " << request.box.x;
                }
            }
        }
    }
}

TEST_F(TextEngineTest, AChangeOfLanguageLaysTextsOutAgain) {
    const char* text = "<color=#FF0000>Cat</color> חתול";
    // The same text is drawn twice with only the language changed in between. If the engine gave
    // back the layout of the first call, the red word would still be on the left.
    EXPECT_LT(MiddleOf(Draw(text), kRed), 0);
    engine.SetLanguage("he");
    EXPECT_GT(MiddleOf(Draw(text), kRed), 0);
}

}  // namespace
}  // namespace solvarra
