#pragma once

#include "framework/anim/QNBounceAnimation.h"

namespace solvarra {

/// The pulse of buttons and icons. It is off the tick list during its pauses.
class QNScaleBounceAnimation : public QNBounceAnimation<Node, float> {
public:
    using QNBounceAnimation::QNBounceAnimation;

    void Init(float from, float to, float duration, float startPause = 0, int count = 1, bool loop = false,
              float loopPause = 0);
    void PlayAnimation(Action callback = nullptr);
    /// Puts the targets back to `fromScale`.
    void StopAnimation();

    float fromScale = 1;
    float toScale = 1;

private:
    void Apply(Node& node, float scale) override { node.SetScale(scale); }
    float Corner(int leg) const override { return leg == 0 ? fromScale : toScale; }
    void PauseBetweenCycles() override;
    void FinishBounces() override { HaltAndCallBack(); }
};

}  // namespace solvarra
