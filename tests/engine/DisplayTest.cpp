/*
 * Bakes small drawings with the real baker into a temporary folder and follows them through to
 * pixels. ArtTest writes the SVG sources and runs the baker; its own tests look at the baker's
 * complaints, the index and the load errors. DisplayTest bakes the same way, opens Resources and a
 * Display on that folder, and renders either the DrawList filled through Add or a scene composed
 * by an Engine. The captured Bitmap lands in m_shot, where At looks up single points, so a capture
 * has to come before the first At.
 */
#include "engine/render/Display.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Node.h"
#include "engine/text/TextEngine.h"
#include "engine/text/TextRequest.h"
#include "engine/widgets/Image.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr Rect kCanvas = Rect::Around({}, Viewport::kReferenceSize);

// Compares red, green and blue with a tolerance of 2 per channel, which absorbs rounding in
// blending, and ignores the pixel's top byte.
MATCHER_P(LooksLike, rgb, "") {
    const auto near = [&](int shift) { return std::abs(int((arg >> shift) & 255) - int((rgb >> shift) & 255)) <= 2; };
    return near(0) && near(8) && near(16);
}

/// Bakes a few drawings of 100 x 100 with the real baker, into a folder that borrows the game's other assets.
class ArtTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
        std::string pattern = fs::temp_directory_path() / "solvarra-art-XXXXXX";
        m_folder = mkdtemp(pattern.data());
        for (const fs::path& asset : fs::directory_iterator(Resources::DefaultFolder())) {
            // Images must not be linked: the baker writes into that folder, and through a link its
            // output would land among the game's own assets.
            if (asset.filename() != "Images") fs::create_symlink(asset, m_folder / asset.filename());
        }
        Write("Test/Fill", "data-bleed='true'", "<path d='M0 0H100V100H0Z' fill='#fff'/>");
        // In SVG y runs downward, so the square from 0 to 50 is the top left quarter.
        Write("Test/Flag", "data-bleed='true'",
              "<path d='M0 0H100V100H0Z' fill='#00f'/><path d='M0 0H50V50H0Z' fill='#f00'/>");
        Write("Test/Frame", "data-slice='20 20 20 20' data-outline='10'",
              "<path d='M0 0H100V100H0Z' fill='#f00'/><path d='M10 10H90V90H10Z' fill='#00f'/>");
        Write("Test/Pointer", "data-bleed='true' data-points='true'",
              "<path d='M0 0H100V100H0Z' fill='#00f'/><path d='M0 0H50V50H0Z' fill='#f00'/>");
        Write("Test/Spot", "data-white='Test/SpotWhite'",
              "<path d='M60 10H90V40H60Z' fill='#f00'/><path d='M60 50H90V60H60Z' fill='#00f' opacity='.4'/>");
        ASSERT_EQ(Bake(), "");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path Source(const std::string& name) const { return m_folder / "art" / (name + ".svg"); }

    void Write(const std::string& name, std::string_view attributes, std::string_view body) const {
        fs::create_directories(Source(name).parent_path());
        std::ofstream(Source(name)) << Format(
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' {0}>{1}</svg>", attributes, body);
    }

    /// The baker's complaint if it fails.
    std::string Bake() const {
        // Errors go to a log in the same folder, and an exit code other than 0 makes the log's
        // text the result.
        const std::string command = Format("SOLVARRA_BAKE_CACHE= '{0}/solvarra-bake-art' '{1}' '{1}/art' 2>'{1}/log'",
                                           ProgramFolder(), m_folder.string());
        return std::system(command.c_str()) == 0 ? "" : ReadFile(m_folder / "log").value();
    }

    fs::path m_folder;
};

TEST_F(ArtTest, FaultyDrawingsFailTheBake) {
    constexpr std::string_view kDot = "<circle cx='50' cy='50' r='9'/>";
    const struct {
        const char* name;
        std::string_view attributes;
        std::string_view body;
        const char* complaint;
    } cases[] = {
        {"Test/Blank", "", "", "is empty"},
        {"Test/Wide", "", "<circle cx='95' cy='50' r='9'/>", "cut off"},
        {"Other/Flag", "", kDot, "Flag is taken"},
        {"Other/SpotWhite", "", kDot, "SpotWhite is taken"},
        {"Test/Box", "data-slice='60 0 60 0'", kDot, "overlap"},
        {"Test/Rim", "data-outline='50'", kDot, "outline"},
    };
    // Each fault is baked beside the good drawings and removed afterwards, so that it cannot cause
    // the next complaint. The circle of Wide reaches 95 + 9 = 104 in a box of 100, the slices of
    // Box take 60 + 60 of 100, and an outline of 50 from each side leaves nothing of Rim. Flag and
    // SpotWhite clash although their folder differs, the latter with the name that Spot gives its
    // silhouette.
    for (const auto& fault : cases) {
        Write(fault.name, fault.attributes, fault.body);
        EXPECT_THAT(Bake(), HasSubstr(fault.complaint));
        fs::remove(Source(fault.name));
    }
}

TEST_F(ArtTest, BakingAgainFollowsTheSourcesAndSharesEqualFrames) {
    fs::copy(Source("Test/Flag"), Source("Test/Twin"));
    fs::remove(Source("Test/Frame"));
    ASSERT_EQ(Bake(), "");

    const SpriteLibrary sprites(m_folder);
    const auto entry = [&](std::string_view path) { return sprites.EntryOf(*sprites.Find(path)); };
    // Frame was in the first bake and has to leave the index along with its source. Twin, a copy
    // of Flag, is expected at the same place on the page instead of taking up room of its own.
    EXPECT_EQ(sprites.Find("Images/Test/Frame"), nullptr);
    EXPECT_EQ(entry("Images/Test/Twin").inkMinOnPage, entry("Images/Test/Flag").inkMinOnPage);
    EXPECT_NE(entry("Images/Test/SpotWhite").page, entry("Images/Test/Spot").page);
}

TEST_F(ArtTest, WhatIsWrittenOnAPictureKeepsInsideItsRim) {
    const SpriteLibrary sprites(m_folder);
    const auto roomOn = [&](std::string_view path, Vec2 size) {
        Node node("picture");
        node.SetSize(size);
        return node.Add<Image>(sprites.Find(path)).Room();
    };
    // A sliced rim keeps its width however far the picture stretches; a plain picture has no rim.
    const Rect sliced = roomOn("Images/Test/Frame", {300, 60});
    // A picture of 300 x 60 reaches 150 and 30 from its middle, and the outline of 10 comes off
    // each side. A rim that stretched with the picture would take 30 across and 6 up.
    EXPECT_EQ(sliced.min, Vec2(-140, -20));
    EXPECT_EQ(sliced.max, Vec2(140, 20));
    EXPECT_EQ(roomOn("Images/Test/Fill", {300, 60}).max, Vec2(150, 30));
}

TEST_F(ArtTest, DamagedOrMissingFilesAreFatal) {
    // Loaded while the files are still whole, so that LoadPage below meets the damage in the page
    // and not already in the index.
    const SpriteLibrary sprites(m_folder);
    for (const fs::path& file : fs::directory_iterator(m_folder / "Images")) {
        std::string bytes = ReadFile(file).value();
        // A single flipped bit has to be enough to be noticed.
        bytes[40] ^= 1;
        std::ofstream(file) << bytes;
    }
    // The braces matter: with parentheses this statement would declare a new variable called
    // m_folder.
    const auto loadIndex = [&] { SpriteLibrary{m_folder}; };
    EXPECT_THAT([&] { sprites.LoadPage(0, Density::Normal); }, ThrowsMessage<FatalError>(HasSubstr("damaged")));
    EXPECT_THAT(loadIndex, ThrowsMessage<FatalError>(HasSubstr("damaged")));
    fs::remove_all(m_folder / "Images");
    EXPECT_THAT(loadIndex, ThrowsMessage<FatalError>(HasSubstr("missing")));
}

/// Runs in windows of several sizes, which between them have bars and use every density.
class DisplayTest : public ArtTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        // The drawings have to be baked before Resources opens the folder.
        ArtTest::SetUp();
        m_display.emplace(m_resources.emplace(m_folder), GetParam().first, GetParam().second);
        // On black, the colour of a half transparent sprite is simply its own colour times its
        // opacity.
        m_display->SetBackdrop(Color::Hex(kBlack));
    }

    const Sprite* Find(const std::string& name) const { return m_resources->FindSprite("Images/Test/" + name); }

    // Places a sprite by its centre, with the whole canvas as its clip. The reference returned
    // points into the command list and holds until the next Add, so callers adjust the command at
    // once.
    DrawCommand& Add(const std::string& name, Vec2 centre, Vec2 size = {100, 100}) {
        return m_frame.commands.emplace_back(DrawCommand{
            .sprite = Find(name), .rect = Rect::Around({}, size), .transform = {.origin = centre}, .clip = kCanvas});
    }

    void Capture() { m_shot = m_display->Capture(m_frame); }

    // Takes canvas units measured from the middle with y up, and turns them into a column and row
    // counted from the top left. At one pixel per unit in a window of 720 x 1480, the point (-175,
    // 425) is column 185 of row 315.
    std::uint32_t At(Vec2 point) const {
        const Vec2 pixel =
            Vec2{m_shot.width, m_shot.height} / 2 + Vec2{point.x, -point.y} * m_display->GetViewport().pixelsPerUnit;
        return m_shot.pixels.at(static_cast<std::size_t>(pixel.y) * m_shot.width + static_cast<std::size_t>(pixel.x));
    }

    // Members are destroyed in reverse order, so the display goes before the resources it was
    // built with.
    std::optional<Resources> m_resources;
    std::optional<Display> m_display;
    DrawList m_frame;
    Bitmap m_shot;
};

INSTANTIATE_TEST_SUITE_P(Windows, DisplayTest,
                         testing::Values(std::pair(720, 1480), std::pair(900, 601), std::pair(800, 1700)));

TEST_P(DisplayTest, SpritesLandWhereTheyAreSent) {
    Add("Spot", {-200, 400});
    Add("Spot", {0, 400}).transform.xAxis.x = -1;
    Add("Spot", {}).transform = Transform::From({200, 400}, {1, 1}, 180);
    Add("SpotWhite", {-200, 0});
    Add("Flag", {0, 0}).clip = {{-25, -100}, {100, 25}};
    // The part is given in fractions of the picture with y up. This is the red top left quarter,
    // stretched over the full 100 x 100, so opposite corners are both red.
    Add("Flag", {200, 0}).part = {{0, 0.5}, {0.5, 1}};
    Capture();

    // Spot is red from 60 to 90 across and 10 to 40 down, so around (-200, 400) the red covers x
    // -190 to -160 and y 410 to 440. The blue strip below it has an opacity of 0.4, which over
    // black gives 255 x 0.4 = 102, or 0x66. The half turn sends the offset (25, 25) to (-25, -25),
    // hence red at (175, 375).
    const std::pair<Vec2, std::uint32_t> expected[] = {
        {{-175, 425}, kRed},  {{-225, 425}, kBlack}, {{-175, 375}, kBlack}, {{-175, 395}, 0x000066},  // trimmed
        {{-25, 425}, kRed},   {{25, 425}, kBlack},                                                    // mirrored
        {{175, 375}, kRed},   {{225, 425}, kBlack},                                                   // turned
        {{-175, 25}, kWhite}, {{-175, -5}, kBlack},  // a silhouette, without the shadow
        {{-15, 15}, kRed},    {{-35, 15}, kBlack},   {{-15, 35}, kBlack},   {{40, -40}, kBlue},  // clipped
        {{160, 40}, kRed},    {{240, -40}, kRed},                                                // a part
    };
    for (const auto& [point, rgb] : expected) EXPECT_THAT(At(point), LooksLike(rgb)) << point.x << ", " << point.y;
}

TEST_P(DisplayTest, LaterSpritesCoverOrTintEarlierOnes) {
    Add("Fill", {0, 0});
    // Opaque over the whole canvas, red in the top left quarter and blue elsewhere, so nothing of
    // the white Fill may be left.
    Add("Flag", {}, kCanvas.Size());
    Add("Fill", {200, 0}, {300, 1400}).tint = Color::Hex(0x00FF00).WithAlpha(0.5F);
    // The rectangle spans x -350 to 350, but the clip ends at -200. Red at (-300, -200) can come
    // from this sprite alone, as the large Flag is blue there.
    Add("Flag", {0, -400}, {700, 600}).clip = {{-360, -740}, {-200, 0}};
    Add("Flag", {-100, 400}).tint = Color::Hex(0x808080);
    Add("Flag", {-250, 400}).tint = Color::White(0.25F);
    Capture();

    EXPECT_THAT(At({20, -20}), LooksLike(kBlue));
    EXPECT_THAT(At({200, -400}), LooksLike(0x008080)) << "a clipped sprite hides nothing outside its clip";
    EXPECT_THAT(At({-300, -200}), LooksLike(kRed));
    EXPECT_THAT(At({-75, 375}), LooksLike(0x000080));
    // A quarter of blue over the red of the large Flag: 255 x 0.75 is 0xBF and 255 x 0.25 is 0x40.
    EXPECT_THAT(At({-225, 375}), LooksLike(0xBF0040));
}

TEST_P(DisplayTest, SlicesKeepTheirBordersAndLeaveNoSeams) {
    Engine engine;
    engine.SetScreen(&*m_display);
    Node& node = engine.Root().AddChild("Panel");
    // A fractional size can put the edges of the slices between pixels. At half opacity a gap
    // between two slices would show darker than 0x80 and an overlap brighter.
    node.SetSize({401.3, 300.7});
    Image& image = node.Add<Image>();
    image.SetSprite(Find("Frame"));
    image.SetColor(Color::White(0.5F));
    engine.ComposeFrame();
    m_shot = engine.CaptureScreen();

    for (int step = -180; step <= 180; ++step) {
        // The diagonal ends at a height of 129.6, short of the rim, which begins at 150.35 - 10 =
        // 140.35. The row at 147 runs inside the rim.
        ASSERT_THAT(At({step, step * 0.72}), LooksLike(0x000080)) << step;
        ASSERT_THAT(At({step, 147}), LooksLike(0x800000)) << step;
    }
}

TEST_P(DisplayTest, PicturesThatPointAreMirroredWhereTheLanguageReadsFromTheRight) {
    Engine engine;
    engine.SetScreen(&*m_display);
    // Both are red at the top left, but one of them points.
    for (const auto& [name, x] : {std::pair{"Pointer", -150.0F}, std::pair{"Flag", 150.0F}}) {
        Node& node = engine.Root().AddChild(name, {x, 0});
        node.SetSize({100, 100});
        node.Add<Image>(Find(name));
    }
    // One whose rectangle lies beside its node's place, from -50 to 50 across and 250 to 350 up, turns where it is.
    Node& aside = engine.Root().AddChild("Aside", {-50, 250});
    // With the pivot in a corner, a picture mirrored about its pivot would land on x -150 to -50
    // instead of staying in its rectangle.
    aside.SetPivot({0, 0});
    aside.SetSize({100, 100});
    aside.Add<Image>(Find("Pointer"));
    for (const auto& [language, mirrored] : {std::pair{"en", false}, std::pair{"de", false}, std::pair{"ar", true},
                                             std::pair{"fa", true}, std::pair{"he", true}}) {
        m_resources->Text().SetLanguage(language);
        // A change of language shows in a frame composed after it, so each round composes and
        // captures anew while the nodes stay as they are.
        engine.ComposeFrame();
        m_shot = engine.CaptureScreen();
        EXPECT_THAT(At({-175, 25}), LooksLike(mirrored ? kBlue : kRed)) << language;
        EXPECT_THAT(At({-125, 25}), LooksLike(mirrored ? kRed : kBlue)) << language;
        EXPECT_THAT(At({125, 25}), LooksLike(kRed)) << language << ": a picture that does not point stays as it is";
        EXPECT_THAT(At({-25, 325}), LooksLike(mirrored ? kBlue : kRed)) << language;
        EXPECT_THAT(At({25, 325}), LooksLike(mirrored ? kRed : kBlue)) << language;
    }
}

TEST_P(DisplayTest, TextIsUprightAndFollowsItsRequest) {
    // Counts exact matches at steps of one unit, so blended pixels at the edge of a letter do not
    // count.
    const auto inkIn = [&](const Rect& area, std::uint32_t rgb) {
        int count = 0;
        for (float y = area.min.y; y < area.max.y; ++y) {
            for (float x = area.min.x; x < area.max.x; ++x) count += (At({x, y}) & kWhite) == rgb;
        }
        return count;
    };
    for (const std::uint32_t rgb : {kRed, kBlue}) {
        const TextRequest request{.text = "T", .box = {200, 200}, .size = 120, .color = Color::Hex(rgb)};
        m_frame.commands = {{.text = std::make_shared<const TextRequest>(request),
                             .rect = Rect::Around({100, 300}, request.box),
                             .clip = kCanvas}};
        Capture();
        // An upright T has just its stem in the lower half of the box, while the upper half holds
        // the crossbar as well and so more ink.
        const int stem = inkIn({{0, 200}, {200, 300}}, rgb);
        EXPECT_GT(stem, 0);
        EXPECT_GT(inkIn({{0, 300}, {200, 400}}, rgb), stem);

        // As a row of a list that is scrolled half out of sight, and one that is scrolled far out of it.
        m_frame.commands.front().clip = {kCanvas.min, {kCanvas.max.x, 300}};
        // The copy moves up by 1000 while its clip stays, so it has to leave no trace. A vector
        // may be given one of its own elements to append, even if it has to grow.
        m_frame.commands.push_back(m_frame.commands.front());
        m_frame.commands.back().transform.origin = {0, 1000};
        Capture();
        EXPECT_EQ(inkIn({{0, 200}, {200, 300}}, rgb), stem);
        // Starts one unit above the clip's edge, clear of the row of pixels that lies on it.
        EXPECT_EQ(inkIn({{0, 301}, {200, 400}}, rgb), 0);
    }
}

TEST(ImageFileTest, WritesWholeFiles) {
    const Bitmap bitmap{2, 1, {0xFFFF0000, 0x80000080}};
    // The closing chunk of a PNG and the end marker of a JPEG show that the file was not cut
    // short. A bitmap without pixels gives an empty string.
    EXPECT_THAT(EncodePng(bitmap), testing::AllOf(testing::StartsWith("\x89PNG"), HasSubstr("IEND")));
    EXPECT_THAT(EncodeJpeg(bitmap), testing::AllOf(testing::StartsWith("\xFF\xD8"), testing::EndsWith("\xFF\xD9")));
    EXPECT_EQ(EncodeJpeg({}), "");
}

}  // namespace
}  // namespace solvarra
