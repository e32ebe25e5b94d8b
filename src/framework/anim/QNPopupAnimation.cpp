#include "framework/anim/QNPopupAnimation.h"

#include "engine/tween/Tween.h"
#include "framework/anim/QNCanvasGroupAnimation.h"

namespace solvarra {
namespace {

constexpr float kSmallScale = 0.2F;
constexpr float kAppearTime = 0.5F;
constexpr float kDisappearTime = 0.2F;
constexpr float kFadeTime = 0.1F;
constexpr float kFadeOutDelay = 0.1F;

}  // namespace

void QNPopupAnimation::PlayAppearAnimation() {
    if (std::exchange(m_isDisappearing, false)) m_onFinishedCallback = nullptr;
    PlayScale(
        kSmallScale,
        {.duration = kAppearTime, .curve = {{0, 0, 0, 1}, {0.6F, 1.05F}, {0.8F, 0.98F}, {1, 1, -1, 0}}, .endValue = 1});
    GetNode().GetOrAdd<QNCanvasGroupAnimation>().PlayAppearAnimation(kFadeTime);
}

void QNPopupAnimation::PlayDisappearAnimation() {
    m_isDisappearing = true;
    PlayScale(1,
              {.duration = kDisappearTime, .curve = {{0, 0, 0, -1}, {0.2F, -0.2F}, {1, 1}}, .endValue = kSmallScale});
    GetNode().GetOrAdd<QNCanvasGroupAnimation>().PlayDisappearAnimation(kFadeTime, kFadeOutDelay);
}

void QNPopupAnimation::PlayScale(float from, TweenSettings settings) {
    settings.kind = TweenKind::Scale;
    settings.ease = Ease::Curve;
    // Some popups freeze the game until they have closed.
    settings.ignoresTimeScale = true;

    GetNode().SetScale(from);
    auto& tween = GetNode().GetOrAdd<Tween>();
    tween.settings = std::move(settings);
    tween.Play();
    tween.SetOnComplete({this, &QNPopupAnimation::OnFinishedAnimation});
}

void QNPopupAnimation::OnFinishedAnimation() {
    m_isDisappearing = false;
    m_onFinishedCallback.RunOnce();
}

}  // namespace solvarra
