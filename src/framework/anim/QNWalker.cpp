/*
 * Moves a node towards its point frame by frame, with `Step` reporting when it is near enough for
 * `Arrive` to place it exactly.
 */
#include "framework/anim/QNWalker.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace solvarra {

bool QNWalker::Step() {
    const Vec2 position = GetNode().LocalPosition();
    const Vec2 way = m_toPos - position;
    const float distance = way.Length();
    const float step = std::min(m_speed * Time::DeltaTime(), distance);
    // At distance 0 the step is 0 as well, so there is no division by zero.
    if (step > 0) GetNode().SetLocalPosition(position + way / distance * step);
    return distance - step <= INIT_CHECK_ARRIVAL_POINT;
}

void QNWalker::Arrive() {
    m_isMove = false;
    GetNode().SetLocalPosition(m_toPos);
    m_onFinishedMoveAnimationCallback.RunOnce();
}

}  // namespace solvarra
