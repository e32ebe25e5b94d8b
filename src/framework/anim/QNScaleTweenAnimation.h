#pragma once

#include "framework/anim/QNSwitchAnimation.h"

namespace solvarra {

/// Flips nodes between two scales.
class QNScaleTweenAnimation : public QNSwitchAnimation<Vec2> {
public:
    using QNSwitchAnimation::QNSwitchAnimation;

    void Init(Vec2 from, Vec2 to, float pause, float startPause = 0, bool loop = false, float loopPause = 0) {
        fromScale = from;
        toScale = to;
        SetTiming(pause, startPause, loop, loopPause);
    }
    void PlayAnimation(Action callback = nullptr) {
        PlaySwitches(std::move(callback), "QNScaleTweenAnimation:: PlayAnimation - m_rtList is null.");
    }

    Vec2 fromScale;
    Vec2 toScale;

private:
    void Apply(Node& node, Vec2 scale) override { node.SetScale(scale); }
    Vec2 Side(bool end) const override { return end ? toScale : fromScale; }
};

}  // namespace solvarra
