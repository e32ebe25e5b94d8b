#pragma once

#include "framework/anim/QNWalker.h"

namespace solvarra {

/// Walks its node straight to one point.
class QNCharacterMoveAnimation : public QNWalker {
public:
    /// A walk that is under way takes the new point and callback, but keeps its speed.
    void PlayMoveAnimation(Vec2 toPos, float speed, OnFinishedMoveAnimationCallback callback = nullptr);

    void QN_OnUpdate() override;
};

}  // namespace solvarra
