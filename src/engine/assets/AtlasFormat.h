#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

/// What the art baker writes and the sprite library reads. The files never leave the machine that built them, so
/// records are stored as they lie in memory.
namespace solvarra::atlas {

inline constexpr std::string_view kFolder = "Images";
inline constexpr std::string_view kIndexFile = "Sprites.index";

/// A text of limited length, padded with zeros.
using FixedText = std::array<char, 96>;

/// A run of compressed pixels in a page's file.
struct Chunk {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

/// One texture's worth of sprites, laid out alike at every density.
struct Page {
    FixedText file{};
    /// In canvas units; both even.
    std::int32_t width = 0;
    std::int32_t height = 0;
    /// At one and at two pixels to the unit.
    Chunk normal;
    Chunk fine;
};

struct Entry {
    /// "Images/Icon/IconGold".
    FixedText path{};
    Vec2 size;
    Borders slice;
    /// How far in from its edges its dark rim reaches, in canvas units.
    float outline = 0;
    std::uint32_t page = 0;
    /// What is left after trimming, in fractions of the sprite, y up.
    Rect ink;
    /// Where the lower left and upper right corners of `ink` lie on the page, in fractions from its top left.
    Vec2 inkMinOnPage;
    Vec2 inkMaxOnPage;
    /// A part that nothing shows through, in fractions of the sprite, y up. It may be empty.
    Rect opaque;
    /// The one pixel value of a sprite that has no other, which can be drawn without a texture; otherwise 0.
    std::uint32_t plainPixel = 0;
    /// 1 if it points left or right, and is mirrored where the language reads from the right. A whole word, so that
    /// the entry, written as it lies in memory, has no padding of unknown bytes.
    std::uint32_t points = 0;
};

struct Index {
    std::vector<Page> pages;
    /// Sorted by path in the index file.
    std::vector<Entry> entries;
};

/// `text` is cut off if it is too long.
FixedText ToFixedText(std::string_view text);
inline std::string_view ToView(const FixedText& text) {
    return text.data();
}

/// Compresses, and adds a checksum.
std::string Pack(std::span<const std::byte> bytes);
/// False if `packed` is damaged or does not exactly fill `bytes`.
bool Unpack(std::string_view packed, std::span<std::byte> bytes);

std::string WriteIndex(const Index& index);
/// Nothing if the file is damaged or of another version.
std::optional<Index> ReadIndex(std::string_view file);

}  // namespace solvarra::atlas
