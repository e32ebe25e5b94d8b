/*
 * Fades a stall's line in and out over half a second; Say activates the node first, since Build
 * leaves it switched off.
 */
#include "screens/market/StallBubble.h"

#include "engine/widgets/Label.h"
#include "framework/anim/QNCanvasGroupAnimation.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.5F;

}  // namespace

void StallBubble::Say(std::string_view line) {
    SetActive(true);
    m_dialogText->SetText(line);
    m_dialogCanvasAni->PlayAppearAnimation(kFadeTime);
}

void StallBubble::FadeOut() {
    m_dialogCanvasAni->PlayDisappearAnimation(kFadeTime);
}

}  // namespace solvarra
