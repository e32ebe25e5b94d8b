#include "framework/anim/QNLightAnimation.h"

#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNTweenAnimation.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
constexpr float kSecondsPerTurn = 14;
constexpr float kFullTurn = 360;

}  // namespace

void QNLightAnimation::PlayLightEffectAnimation() {
    Node& node = GetNode();
    auto* turn = node.Get<QNTweenAnimation>();
    if (!turn) {
        turn = &node.Add<QNTweenAnimation>(TweenSettings{.kind = TweenKind::Rotate,
                                                         .duration = kSecondsPerTurn,
                                                         .loops = TweenSettings::kEndless,
                                                         .endValue = m_clockwise ? -kFullTurn : kFullTurn});
    }
    m_isLit = true;
    node.SetRotation(0);
    turn->PlayAnimation();
    node.GetOrAdd<QNCanvasGroupAnimation>().PlayAppearAnimation(kFadeTime);
}

void QNLightAnimation::StopLightEffectAnimation() {
    // The fade starts from full brightness, and would make a dark light flash.
    if (!std::exchange(m_isLit, false)) return;
    Node& node = GetNode();
    node.Get<QNCanvasGroupAnimation>()->PlayDisappearAnimation(kFadeTime);
    // A stopped tween jumps to its end, which would show while the rays fade.
    const float angle = node.Rotation();
    node.Get<QNTweenAnimation>()->StopAnimation();
    node.SetRotation(angle);
}

void QNLightAnimation::OnDisable() {
    // The turn and the fade stop by themselves.
    m_isLit = false;
    if (auto* fade = GetNode().Get<QNCanvasGroupAnimation>()) fade->Init(0);
}

}  // namespace solvarra
