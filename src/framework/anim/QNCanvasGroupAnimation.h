#pragma once

#include "framework/anim/QNAnimation.h"
#include "framework/anim/Targets.h"

namespace solvarra {

/// Fades a node with everything below it; the node gets a canvas group if it has none.
///
/// A fade takes one step for each hundredth of its duration and at most one step a frame, so 0.2 lasts 20 frames.
/// Plays leave the finished callback alone.
class QNCanvasGroupAnimation : public QNAnimation {
public:
    static constexpr float PAUSE_TIME = 0.01F;

    /// See `Targets`.
    template <class... Given>
    explicit QNCanvasGroupAnimation(Given&&... targets) : m_canvasGroup(targets...) {}

    /// Shows this alpha at once.
    void Init(float alpha);
    void PlayAppearAnimation(float durationTime, float delay = PAUSE_TIME) { Play(0, 1, durationTime, delay); }
    void PlayDisappearAnimation(float durationTime, float delay = PAUSE_TIME) { Play(1, -1, durationTime, delay); }
    /// The alpha and the callback stay.
    void StopAnimation() { Halt(); }

    void SetOnFinishedAnimationCallback(Action callback) { m_onFinishedAnimationCallback = std::move(callback); }
    using QNAnimation::m_onFinishedAnimationCallback;

private:
    void Play(float from, float change, float durationTime, float delay);
    void Advance() override;

    Targets m_canvasGroup;
    float m_currAlpha = 1;
    float m_addAlpha = 0;
};

}  // namespace solvarra
