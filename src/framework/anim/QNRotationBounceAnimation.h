#pragma once

#include "framework/anim/QNBounceAnimation.h"

namespace solvarra {

/// Wiggles nodes: from upright to `toRotation` and back, then to `fromRotation` and back.
class QNRotationBounceAnimation : public QNBounceAnimation<Node, float> {
public:
    using QNBounceAnimation::QNBounceAnimation;

    /// Leaves `bounceCount` as it is.
    void Init(float from, float to, float duration, float startPause = 0, bool loop = false, float loopPause = 0);
    void PlayAnimation(Action callback = nullptr);
    /// Puts the targets upright.
    void StopAnimation();

    float fromRotation = -5;
    float toRotation = 5;

private:
    void Apply(Node& node, float degrees) override { node.SetRotation(degrees); }
    float Corner(int leg) const override { return leg == 1 ? toRotation : leg == 3 ? fromRotation : 0; }
    int LegsPerBounce() const override { return 4; }
};

}  // namespace solvarra
