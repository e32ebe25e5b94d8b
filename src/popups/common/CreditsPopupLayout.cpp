/*
 * Lays out the credits card from a fixed table: a title, the cat and the game's name on top, one
 * card for each section below, and a line of thanks at the bottom. Build walks the table with a
 * running top edge, so a section's height decides where the next one starts.
 */
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "popups/common/CreditsPopup.h"

namespace solvarra {
namespace {

const PopupTemplate<CreditsPopup> kTemplate;

/// The names are those of other people's work, and are the same in every language.
struct Section {
    std::string_view headingKey;
    std::string_view icon;
    std::string_view names;
    // Has to suit the number of lines in names, because the card's height is worked out from it
    // and not from the text.
    float namesHeight;
};

constexpr Section kSections[] = {
    {"Credits_Fonts", "Icon/IconLanguage",
     "Quicksand, Comfortaa, BM JUA,\nMotoya L Maruberi, Noto Sans,\nWenQuanYi Micro Hei, DejaVu Sans", 130},
    {"Credits_Sound", "Icon/IconMusic", "FluidR3 Mono sound font,\nFluidSynth, abcMIDI, SoX", 90},
    {"Credits_Libraries", "Icon/IconSettings",
     "SDL, SDL_image, Pango, Cairo, HarfBuzz,\nFontconfig, librsvg, stb, Ogg Vorbis,\nZstandard, OpenSSL, pugixml, "
     "fmt,\n"
     "spdlog, JSON for Modern C++",
     170},
};

}  // namespace

void CreditsPopup::Build(Node& root) {
    constexpr float kHeadingHeight = 76;
    constexpr float kGap = 16;
    Node& panel = BuildCard(root, {660, 1130}, {0, 20});
    ui::Ribbon(panel, "Credits_Title", ui::Tone::Violet);
    ui::Picture(panel, "Cat", "Portrait/NewsCat_StandBy_01", {-205, 385}, {230, 230});
    ui::Text(panel, "AppName", {100, 440}, {380, 70}, ui::kHeading.Colored(ui::kHighlightColor), "AppName");
    ui::Text(panel, "Desc", {100, 340}, {380, 130}, ui::kBody.Size(30), "Credits_Desc");

    // Upper edge of the next card. The cards are 222, 182 and 262 high with 16 between them, so
    // they are centred at 144, -74 and -312. The last one ends at -443, just above the thanks at
    // -458, so another section or a taller one needs room made for it.
    float top = 255;
    for (const Section& section : kSections) {
        const float height = kHeadingHeight + section.namesHeight + kGap;
        Node& card = ui::Card(panel, "Section", {0, top - height / 2}, {596, height});
        const float headingY = (height - kHeadingHeight) / 2 - 4;
        ui::Icon(card, "Icon", section.icon, {-250, headingY}, 56);
        ui::Text(card, "Heading", {34, headingY}, {480, 56}, ui::kBody.Left().Colored(ui::kHighlightColor),
                 section.headingKey);
        // Moves the names below the heading strip and leaves kGap free under them: in a card 222
        // high they run from 35 down to -95, and the card ends at -111.
        Label& names = ui::Text(card, "Names", {0, (kGap - kHeadingHeight) / 2}, {556, section.namesHeight},
                                ui::kBody.Size(28).Left());
        names.SetText(section.names);
        top -= height + kGap;
    }
    ui::Text(panel, "Thanks", {0, -488}, {580, 60}, ui::kBody.Colored(ui::kQuietColor), "Credits_Thanks");
}

}  // namespace solvarra
