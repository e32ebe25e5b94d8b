#pragma once

#include <string_view>

#include "framework/TapToClosePopup.h"

namespace solvarra {

class QNSpriteAnimation;

/// A card that introduces one of the farm animals.
class AnimalPopup : public TapToClosePopup {
protected:
    /// Writes the card and sets the portrait moving.
    void Introduce(std::string_view nameKey, std::string_view descKey);

    /// For templates. Returns the strip at the card's foot, which is each animal's own to fill.
    Node& BuildAnimalCard(Node& root, std::string_view portrait, float frameTime, float feet);

private:
    Label* m_desc = nullptr;
    Label* m_name = nullptr;
    QNSpriteAnimation* m_imageAni = nullptr;
};

}  // namespace solvarra
