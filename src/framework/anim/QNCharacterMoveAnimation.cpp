/*
 * Moves a character in steps, one whenever the gathered frame time reaches `kPauseTime`, until a
 * step reports arrival.
 */
#include "framework/anim/QNCharacterMoveAnimation.h"

#include "engine/scene/Time.h"

namespace solvarra {

void QNCharacterMoveAnimation::PlayMoveAnimation(Vec2 toPos, float speed, OnFinishedMoveAnimationCallback callback) {
    m_onFinishedMoveAnimationCallback = std::move(callback);
    m_toPos = toPos;
    // During a move only the target and callback change; speed and gathered time stay.
    if (std::exchange(m_isMove, true)) return;
    m_speed = speed;
    m_time = 0;
}

void QNCharacterMoveAnimation::QN_OnUpdate() {
    if (!m_isMove) return;
    m_time += Time::DeltaTime();
    if (m_time < kPauseTime) return;
    m_time = 0;
    if (Step()) Arrive();
}

}  // namespace solvarra
