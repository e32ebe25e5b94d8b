#pragma once

#include <vector>

#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Moves nodes from point to point; every leg takes `durationTime`, however long it is.
class QNMoveWayPointAnimation : public QNLinearAnimation<Node, Vec2> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(Vec2 from, const std::vector<Vec2>& toPositionList, float duration, float startPause = 0);
    /// Without points nothing plays and no callback comes.
    void PlayAnimation(Action callback = nullptr);
    void StopAnimation() { Halt(); }

    Vec2 fromPosition;
    std::vector<Vec2> toPosition;

private:
    void Apply(Node& node, Vec2 position) override { node.SetLocalPosition(position); }
    void OnLegEnd() override;

    std::size_t m_toPositionSeq = 0;
};

}  // namespace solvarra
