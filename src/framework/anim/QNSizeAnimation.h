#pragma once

#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Resizes the rectangles of nodes.
class QNSizeAnimation : public QNLinearAnimation<Node, Vec2> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(Vec2 from, Vec2 to, float duration, float startPause = 0);
    void PlayAnimation(Action callback = nullptr);

    float fromWidth = 1;
    float fromHeight = 1;
    float toWidth = 2;
    float toHeight = 2;

protected:
    void Apply(Node& node, Vec2 size) override { node.SetSize(size); }
};

}  // namespace solvarra
