/*
 * Finds assets by resource path: sprites and fonts through the two libraries it owns, texts
 * straight from disk on each call.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/text/TextEngine.h"

namespace solvarra {

std::string Resources::DefaultFolder() {
    return ProgramFolder() + "/assets";
}

Resources::Resources(std::string folder)
    : m_folder(std::move(folder)),
      m_sprites(std::make_unique<SpriteLibrary>(m_folder)),
      m_text(std::make_unique<TextEngine>(m_folder)) {}

// Defined here, where both library types are complete, as `unique_ptr` needs to delete them.
Resources::~Resources() = default;

const Sprite* Resources::FindSprite(std::string_view path) const {
    return m_sprites->Find(path);
}

const Font* Resources::FindFont(std::string_view path) const {
    return m_text->FindFont(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    return ReadFile(Format("{0}/{1}.xml", m_folder, path));
}

}  // namespace solvarra
