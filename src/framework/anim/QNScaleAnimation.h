#pragma once

#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Scales nodes evenly.
class QNScaleAnimation : public QNLinearAnimation<Node, float> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(float from, float to, float duration, float startPause = 0) {
        fromSize = from;
        toSize = to;
        durationTime = duration;
        startPauseTime = startPause;
    }
    void PlayAnimation(Action callback = nullptr) {
        PlayWithInlinePause(std::move(callback), fromSize, toSize,
                            "QNScaleAnimation:: PlayAnimation - m_rtList is null.");
    }

    float fromSize = 1;
    float toSize = 2;

private:
    void Apply(Node& node, float scale) override { node.SetScale(scale); }
};

}  // namespace solvarra
