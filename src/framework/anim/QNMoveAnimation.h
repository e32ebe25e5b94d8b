#pragma once

#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Moves nodes along a straight line, in local positions.
class QNMoveAnimation : public QNLinearAnimation<Node, Vec2> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(Vec2 from, Vec2 to, float duration, float startPause = 0, bool loop = false, float loopPause = 0);
    void PlayAnimation(Action callback = nullptr);
    /// The targets stay where they are.
    void StopAnimation() { Halt(); }
    /// Goes on from where it was stopped.
    void ResumeAnimation();
    /// Bends the run that is under way towards a new end.
    void RefreshToPosition(Vec2 position) { m_to = position; }

    Vec2 fromPosition;
    Vec2 toPosition;
    bool isLoop = false;
    float loopPauseTime = 0;

private:
    void Apply(Node& node, Vec2 position) override { node.SetLocalPosition(position); }
    void OnLegEnd() override;
};

}  // namespace solvarra
