#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"

namespace solvarra {

struct Font;
struct Sprite;
class SpriteLibrary;
class TextEngine;

/// The baked assets, by resource path.
class Resources : public Singleton<Resources> {
public:
    /// The folder "assets" beside the running program.
    static std::string DefaultFolder();

    /// Throws `FatalError` if the assets are missing or damaged.
    explicit Resources(std::string folder = DefaultFolder());
    ~Resources();

    const std::string& Folder() const { return m_folder; }

    /// "Images/Icon/IconGold"; null if there is none.
    const Sprite* FindSprite(std::string_view path) const;
    /// "Font/FontDefault"; null if there is none.
    const Font* FindFont(std::string_view path) const;
    /// "XML/Food", which is the file XML/Food.xml.
    std::optional<std::string> LoadText(std::string_view path) const;

    SpriteLibrary& Sprites() { return *m_sprites; }
    TextEngine& Text() { return *m_text; }

private:
    std::string m_folder;
    std::unique_ptr<SpriteLibrary> m_sprites;
    std::unique_ptr<TextEngine> m_text;
};

}  // namespace solvarra
