/*
 * Loads the sprite index once and then answers lookups from memory, while pixels are read from the
 * page files on request. `m_sprites` runs parallel to the index entries: a sprite's `index` is its
 * position in both, which is how `PathOf` and `LoadInk` get back to the entry.
 */
#include "engine/assets/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/render/Resample.h"

namespace solvarra {
namespace {

[[noreturn]] void Fail(const std::string& file, bool exists) {
    throw FatalError(Format("The game's pictures are {0}: {1}", exists ? "damaged" : "missing", file));
}

atlas::Index LoadIndex(const std::string& path) {
    const std::optional<std::string> file = ReadFile(path);
    std::optional<atlas::Index> index = file ? atlas::ReadIndex(*file) : std::nullopt;
    if (!index) Fail(path, file.has_value());
    return std::move(*index);
}

}  // namespace

SpriteLibrary::SpriteLibrary(const std::string& assetFolder)
    : m_folder(Format("{0}/{1}/", assetFolder, atlas::kFolder)),
      m_index(LoadIndex(m_folder + std::string(atlas::kIndexFile))) {
    m_sprites.reserve(m_index.entries.size());
    for (const atlas::Entry& entry : m_index.entries) {
        const std::string_view path = atlas::ToView(entry.path);
        // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes
        // the name.
        m_sprites.push_back({.name = std::string(path.substr(path.rfind('/') + 1)),
                             .size = entry.size,
                             .slice = entry.slice,
                             .outline = entry.outline,
                             .points = entry.points != 0,
                             .index = static_cast<int>(m_sprites.size())});
    }
}

const Sprite* SpriteLibrary::Find(std::string_view path) const {
    // A binary search, which relies on the index file being sorted by path.
    const auto found = std::partition_point(m_sprites.begin(), m_sprites.end(),
                                            [&](const Sprite& sprite) { return PathOf(sprite) < path; });
    return found != m_sprites.end() && PathOf(*found) == path ? &*found : nullptr;
}

Bitmap SpriteLibrary::LoadPage(std::uint32_t page, Density density) const {
    // A page is stored at two densities, and the third is made from the normal one. A page of 512
    // by 256 units is 1024 by 512 pixels when fine.
    if (density == Density::Coarse) return Halve(LoadPage(page, Density::Normal));

    const atlas::Page& record = m_index.pages.at(page);
    const atlas::Chunk chunk = density == Density::Fine ? record.fine : record.normal;
    const int scale = density == Density::Fine ? 2 : 1;
    Bitmap bitmap{record.width * scale, record.height * scale};
    // Sized in advance, because `Unpack` succeeds only if the data fills it exactly.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

    const std::string path = m_folder + record.file.data();
    std::ifstream file(path, std::ios::binary);
    std::string packed(chunk.size, '\0');
    if (!file.seekg(chunk.offset).read(packed.data(), chunk.size) ||
        !atlas::Unpack(packed, std::as_writable_bytes(std::span(bitmap.pixels)))) {
        // A file that opened but could not be read or unpacked counts as damaged, one that did not
        // open as missing.
        Fail(path, file.is_open());
    }
    return bitmap;
}

Bitmap SpriteLibrary::LoadInk(const Sprite& sprite, Density density) const {
    const atlas::Entry& entry = EntryOf(sprite);
    const Bitmap page = LoadPage(entry.page, density);
    const Vec2 lowerLeft = entry.inkMinOnPage * Vec2{page.width, page.height};
    const Vec2 upperRight = entry.inkMaxOnPage * Vec2{page.width, page.height};
    const auto round = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    // Rows on the page count downwards, so the upper corner has the smaller y. On a page 200 high,
    // corners at 0.5 and 0.25 give a top row of 50 and a height of 50.
    return Crop(page, round(lowerLeft.x), round(upperRight.y), round(upperRight.x - lowerLeft.x),
                round(lowerLeft.y - upperRight.y));
}

}  // namespace solvarra
