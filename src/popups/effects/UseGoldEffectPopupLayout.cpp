/*
 * Builds the flying light and its two flashes, and loads every light colour up front so that a
 * recolour only swaps a sprite.
 */
#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/effects/UseGoldEffectPopup.h"

namespace solvarra {

static const PopupTemplate<UseGoldEffectPopup> kTemplate;

void UseGoldEffectPopup::Build(Node& root) {
    // Must follow the order of `eLightColorType`, whose values index the list.
    for (const std::string_view color : {"Blue", "Green", "Orange", "Pink", "White", "Yellow"}) {
        m_lgihtSpriteArr.push_back(ui::Art(Format("Effect/Light{0}", color)));
    }
    m_lightImage = &ui::Picture(root, "Light", "Effect/LightYellow");
    // Shares the light's node, so moving that node carries the picture along.
    m_lightAni = &m_lightImage->GetNode().Add<QNMoveAnimation>();
    m_sparkleAni = &ui::Flipbook(root, "Sparkle", "Effect/AddEffect01", {}, 1.2F, 0.07F);
    m_starAni = &ui::Flipbook(root, "Star", "Effect/StarEffect", {}, 1.2F, 0.06F);
}

}  // namespace solvarra
