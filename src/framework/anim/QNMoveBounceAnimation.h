#pragma once

#include "framework/anim/QNBounceAnimation.h"

namespace solvarra {

/// Moves nodes to and fro. Each leg of the first cycle takes the whole `durationTime`, and a loop never pauses.
class QNMoveBounceAnimation : public QNBounceAnimation<Node, Vec2> {
public:
    using QNBounceAnimation::QNBounceAnimation;

    void Init(Vec2 from, Vec2 to, float duration, float startPause = 0, int count = 1, bool loop = false,
              float loopPause = 0);
    void PlayAnimation(Action callback = nullptr);
    /// The targets stay where they are.
    void StopAnimation() { StopBounces(); }

    Vec2 fromPosition;
    Vec2 toPosition;

private:
    void Apply(Node& node, Vec2 position) override { node.SetLocalPosition(position); }
    Vec2 Corner(int leg) const override { return leg == 0 ? fromPosition : toPosition; }
    void PauseBetweenCycles() override {}
};

}  // namespace solvarra
