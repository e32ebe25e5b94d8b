#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/UpdateManager.h"

namespace solvarra {

/// What the two walkers share. A walker moves its own node at a speed. It joins the tick list when it first becomes
/// active and stays on it, so it walks on while its node is hidden.
class QNWalker : public Component, public IUpdateable {
public:
    using OnFinishedMoveAnimationCallback = Action;

    /// How near to its point a walker has arrived.
    static constexpr float INIT_CHECK_ARRIVAL_POINT = 5;

    bool IsMove() const { return m_isMove; }

protected:
    /// The least time before a step.
    static constexpr float kPauseTime = 0.01F;

    void Awake() override { JoinTickList(); }

    /// One frame's step towards `m_toPos`, and never past it. Returns whether the walker has arrived.
    bool Step();
    /// Ends the walk exactly on `m_toPos` and calls back.
    void Arrive();

    bool m_isMove = false;
    Vec2 m_toPos;
    /// In units of the parent's space a second.
    float m_speed = 15;
    float m_time = 0;
    OnFinishedMoveAnimationCallback m_onFinishedMoveAnimationCallback;
};

}  // namespace solvarra
