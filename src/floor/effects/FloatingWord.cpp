/*
 * Shows one word: SetWord gives it text and style, then PlayAppearAnimation lets it pop up, rise
 * and fade. SetWord has to come first, because the start position depends on the measured width of
 * the text.
 */
#include "floor/effects/FloatingWord.h"

#include <algorithm>

#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kRiseTime = 1;
constexpr float kFadeTime = 0.2F;
/// How far from the middle a word may reach and still be whole on the screen.
constexpr float kReach = 350;

}  // namespace

void FloatingWord::SetWord(std::string_view text, const ui::TextStyle& style, int minFontSize) {
    GameManager::LocalizeText(*m_text, minFontSize);
    m_text->SetFontSize(style.size);
    m_text->SetColor(style.color);
    m_text->SetOutline(ui::kInk, style.outlineWidth);
    m_text->SetText(text);
}

void FloatingWord::PlayAppearAnimation(Vec2 from, float rise, float tilt, Action callback) {
    const float placeX = GetNode().LocalPosition().x;
    // A word 300 wide may have its middle up to 200 from the screen's middle. With its node at x
    // 250, a `from.x` of 0 becomes -50. Words wider than 700 get a reach of 0 and are centred.
    const float reach = std::max(0.0F, kReach - m_text->Measure().size.x / 2);
    from.x = std::clamp(from.x, -reach - placeX, reach - placeX);

    m_text->GetNode().SetRotation(tilt);
    m_moveAni->Init(from, from + Vec2(0, rise), kRiseTime);
    m_moveAni->PlayAnimation(std::move(callback));
    // Waits 0.8 seconds and fades for 0.2, so that the fade ends together with the rise.
    m_canvasGroupAni->PlayDisappearAnimation(kFadeTime, kRiseTime - kFadeTime);
    m_scaleAni->PlayAnimation();
}

}  // namespace solvarra
