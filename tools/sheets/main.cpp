// Writes labelled contact sheets of the baked sprites, drawn by the game's own renderer.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/core/FatalError.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Resample.h"
#include "engine/text/TextRequest.h"

namespace solvarra {
namespace {

/// A sheet is drawn as strips of the canvas's size, side by side, at one pixel to the unit.
constexpr Vec2 kStrip = Viewport::kReferenceSize;
// Centred on the origin with y pointing up, so the layout starts at max.y and subtracts to move
// down.
constexpr Rect kCanvas = Rect::Around({}, kStrip);
constexpr std::size_t kStripsPerSheet = 3;

constexpr float kGap = 8;
constexpr float kLeastCellWidth = 134;
constexpr float kCaptionHeight = 34;
// With its caption a cell is at most 690 + 34 = 724 high. A strip has to hold that and the gap
// above it, 732 in all, because a cell that does not fit on a fresh strip is drawn there anyway.
constexpr Vec2 kLargestPicture{kStrip.x - 2 * kGap, 690};
constexpr int kCaptionSize = 13;
constexpr int kLeastCaptionSize = 8;

using Group = std::vector<const Sprite*>;

DrawCommand Caption(const Sprite& sprite, const Rect& rect) {
    // Gives the sprite's own size, even where the picture above it is scaled down.
    TextRequest request{.text = Format("{0}\n{1} x {2}", sprite.name, sprite.size.x, sprite.size.y),
                        .box = rect.Size(),
                        .size = kCaptionSize,
                        .minSize = kLeastCaptionSize,
                        .wrap = false,
                        .markup = false};
    return {.text = std::make_shared<const TextRequest>(std::move(request)), .rect = rect, .clip = kCanvas};
}

/// Flows the sprites into rows, and the rows into as many strips as it takes.
std::vector<DrawList> LayOut(const Group& sprites) {
    const Vec2 start{kCanvas.min.x + kGap, kCanvas.max.y - kGap};
    std::vector<DrawList> strips(1, DrawList{kStrip});
    // The top left corner of the next cell.
    Vec2 pen = start;
    float rowHeight = 0;
    for (const Sprite* sprite : sprites) {
        // The 1 keeps small sprites from being enlarged. One of 100 x 1380 is halved to 50 x 690,
        // in a cell 134 wide.
        const Vec2 size =
            sprite->size * std::min({1.0F, kLargestPicture.x / sprite->size.x, kLargestPicture.y / sprite->size.y});
        const Vec2 cell{std::max(size.x, kLeastCellWidth), size.y + kCaptionHeight};
        if (pen.x + cell.x > kCanvas.max.x) {
            pen = {start.x, pen.y - rowHeight - kGap};
            rowHeight = 0;
        }
        // Tested for every cell, not just at the start of a row: a tall sprite in mid-row can also
        // move on to a new strip.
        if (pen.y - cell.y < kCanvas.min.y) {
            strips.push_back({kStrip});
            pen = start;
            rowHeight = 0;
        }

        const Vec2 centre = pen + Vec2{cell.x, -size.y} / 2;
        std::vector<DrawCommand>& commands = strips.back().commands;
        commands.push_back({.sprite = sprite, .rect = Rect::Around(centre, size), .clip = kCanvas});
        // The picture touches the top of the cell and the caption its bottom. For a picture 100
        // high, the centres lie 50 and 50 + 134 / 2 = 117 below the pen, so the caption covers 100
        // to 134.
        commands.push_back(Caption(*sprite, Rect::Around(centre - Vec2{0, cell.y / 2}, {cell.x, kCaptionHeight})));
        pen.x += cell.x + kGap;
        rowHeight = std::max(rowHeight, cell.y);
    }
    return strips;
}

/// The strips side by side, without the empty rows below them.
Bitmap DrawSheet(Display& display, std::span<const DrawList> strips) {
    const Viewport& viewport = display.GetViewport();
    Bitmap sheet{viewport.width * static_cast<int>(strips.size()), viewport.height};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height);
    float lowest = kCanvas.max.y;
    for (std::ptrdiff_t i = 0; i < std::ssize(strips); ++i) {
        const Bitmap strip = display.Capture(strips[i]);
        for (std::ptrdiff_t y = 0; y < strip.height; ++y) {
            // Copied row by row, since a row of the sheet holds one row of each strip in turn.
            // Each capture must have the viewport's size.
            std::copy_n(strip.pixels.begin() + y * strip.width, strip.width,
                        sheet.pixels.begin() + y * sheet.width + i * strip.width);
        }
        for (const DrawCommand& command : strips[i].commands) lowest = std::min(lowest, command.rect.min.y);
    }
    // Units serve as pixel rows here: if the lowest caption ends 150 below the top, 158 rows are
    // kept.
    return Crop(sheet, 0, 0, sheet.width, static_cast<int>(kCanvas.max.y - lowest + kGap));
}

void WriteSheets(Display& display, const Group& sprites, const std::string& stem) {
    const std::vector<DrawList> strips = LayOut(sprites);
    for (std::size_t first = 0; first < strips.size(); first += kStripsPerSheet) {
        // Seven strips make sheets of 3, 3 and 1, numbered 01 to 03. A group that fits on one
        // sheet gets no number.
        const std::size_t count = std::min(kStripsPerSheet, strips.size() - first);
        const std::string path =
            count == strips.size() ? stem + ".png" : Format("{0}-{1:00}.png", stem, first / kStripsPerSheet + 1);
        std::ofstream file(path, std::ios::binary);
        file << EncodePng(DrawSheet(display, std::span(strips).subspan(first, count)));
        // A stream stays failed once anything goes wrong, so this one test also covers opening and
        // writing.
        if (!file.flush()) throw FatalError("Cannot write " + path);
        std::cout << path << '\n';
    }
}

void Run(const std::filesystem::path& folder, std::vector<std::string_view> wanted) {
    Resources resources;
    std::map<std::string_view, Group> groups;
    for (const Sprite& sprite : resources.Sprites().All()) {
        // Groups by the second part of the path, so every path needs at least one slash. The
        // pointers lead into resources, which must outlive the groups.
        groups[Split(resources.Sprites().PathOf(sprite), '/')[1]].push_back(&sprite);
    }
    if (wanted.empty()) {
        for (const auto& [name, sprites] : groups) wanted.push_back(name);
    }

    std::filesystem::create_directories(folder);
    // One pixel to the unit follows from this size, and the crop in DrawSheet relies on it.
    Display display(resources, static_cast<int>(kStrip.x), static_cast<int>(kStrip.y));
    display.SetBackdrop(Color::Hex(0x6F8F9B));
    for (const std::string_view name : wanted) {
        // Checked first because operator[] would add an empty group for an unknown name. Sheets of
        // earlier names are already written by then.
        if (!groups.contains(name)) throw FatalError(Format("There is no group of sprites called {0}", name));
        WriteSheets(display, groups[name], folder / name);
    }
}

}  // namespace
}  // namespace solvarra

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "Usage: solvarra-sheets DIR [Group...]\n";
        return EXIT_FAILURE;
    }
    try {
        // With only the folder given, the range is empty and Run draws every group.
        solvarra::Run(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
