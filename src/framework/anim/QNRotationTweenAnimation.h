#pragma once

#include "framework/anim/QNSwitchAnimation.h"

namespace solvarra {

/// Flips nodes between two angles, in degrees.
class QNRotationTweenAnimation : public QNSwitchAnimation<float> {
public:
    using QNSwitchAnimation::QNSwitchAnimation;

    void Init(float from, float to, float pause, float startPause = 0, bool loop = false, float loopPause = 0) {
        fromRotation = from;
        toRotation = to;
        SetTiming(pause, startPause, loop, loopPause);
    }
    void PlayAnimation(Action callback = nullptr) {
        PlaySwitches(std::move(callback), "QNRotationTweenAnimation:: PlayAnimation - m_rtList is null.");
    }

    float fromRotation = 0;
    float toRotation = 0;

private:
    void Apply(Node& node, float degrees) override { node.SetRotation(degrees); }
    float Side(bool end) const override { return end ? toRotation : fromRotation; }
};

}  // namespace solvarra
