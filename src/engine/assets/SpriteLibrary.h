#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AtlasFormat.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"

namespace solvarra {

/// Pixels to the canvas unit: a half, one or two.
enum class Density { Coarse, Normal, Fine };

/// The index of the baked atlases.
class SpriteLibrary {
public:
    /// Throws `FatalError` if the index is missing or damaged.
    explicit SpriteLibrary(const std::string& assetFolder);

    /// By resource path, such as "Images/Icon/IconGold"; null if there is none.
    const Sprite* Find(std::string_view path) const;
    /// In the order of their paths.
    std::span<const Sprite> All() const { return m_sprites; }
    std::string_view PathOf(const Sprite& sprite) const { return atlas::ToView(EntryOf(sprite).path); }
    const atlas::Entry& EntryOf(const Sprite& sprite) const { return m_index.entries[sprite.index]; }

    /// These read from disk on every call, and throw `FatalError` if the page is missing or damaged.
    Bitmap LoadPage(std::uint32_t page, Density density) const;
    /// The sprite's pixels, without the empty margin around them.
    Bitmap LoadInk(const Sprite& sprite, Density density) const;

private:
    std::string m_folder;
    atlas::Index m_index;
    std::vector<Sprite> m_sprites;
};

}  // namespace solvarra
