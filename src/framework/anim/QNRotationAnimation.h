#pragma once

#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Turns nodes, in degrees. They stand upright until the run begins, and every later cycle starts from upright.
class QNRotationAnimation : public QNLinearAnimation<Node, float> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(float from, float to, float duration, float startPause = 0, bool loop = false, float loopPause = 0);
    void PlayAnimation(Action callback = nullptr);
    /// Puts the targets upright.
    void StopAnimation();

    float fromRotation = -5;
    float toRotation = 5;
    bool isLoop = false;
    float loopPauseTime = 0;

private:
    void Apply(Node& node, float degrees) override { node.SetRotation(degrees); }
    void OnLegEnd() override;
};

}  // namespace solvarra
