/*
 * Fills the part of the card that all animals share, using the widgets that BuildAnimalCard must
 * have made before.
 */
#include "popups/animals/AnimalPopup.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/anim/QNSpriteAnimation.h"

namespace solvarra {

void AnimalPopup::Introduce(std::string_view nameKey, std::string_view descKey) {
    m_name->SetText(Format("♥ {0} ♥", Localize(nameKey)));
    m_desc->SetText(Localize(descKey));
    m_imageAni->PlaySpriteAnimation();
}

}  // namespace solvarra
