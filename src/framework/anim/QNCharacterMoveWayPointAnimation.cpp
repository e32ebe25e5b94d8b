/*
 * Walks a route leg by leg, with two ways to end a leg: Step reports arrival, or the leg's own
 * clock runs out. Both lead to GoToNextPoint, which begins the following leg and tells the caller
 * how to show it, or ends the walk after the last point. BeginLeg zeroes both clocks, so no leg
 * inherits time from the one before.
 */
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace solvarra {

void QNCharacterMoveWayPointAnimation::PlayMoveAnimation(float speed, const std::vector<WayPointData>& wayPointList,
                                                         OnArriveWayPointCallback onArriveWayPoint,
                                                         OnFinishedMoveAnimationCallback onFinished) {
    if (wayPointList.empty()) {
        Log::Warning("QNCharacterMoveWayPointAnimation:: PlayMoveAnimation - _wayPointList.Count <= 0");
        return;
    }
    m_wayPointList = wayPointList;
    m_onArriveWayPointCallback = std::move(onArriveWayPoint);
    m_onFinishedMoveAnimationCallback = std::move(onFinished);
    m_speed = speed;
    m_isMove = true;
    BeginLeg(0);
}

void QNCharacterMoveWayPointAnimation::QN_OnUpdate() {
    if (!m_isMove) return;
    m_time += Time::DeltaTime();
    if (m_time >= kPauseTime && Step()) GoToNextPoint();

    // The walk may have ended just above, or been stopped by the arrival callback; without this
    // second check the timeout could still move it on.
    if (!m_isMove) return;
    m_timeOverTime += Time::DeltaTime();
    if (Time::Reached(m_timeOverTime, m_timeOverPauseTime)) GoToNextPoint();
}

void QNCharacterMoveWayPointAnimation::BeginLeg(std::size_t seq) {
    m_wayPointSeq = seq;
    m_toPos = m_wayPointList[seq].Pos();
    m_time = 0;
    m_timeOverTime = 0;
}

void QNCharacterMoveWayPointAnimation::GoToNextPoint() {
    if (m_wayPointSeq + 1 == m_wayPointList.size()) {
        Arrive();
        return;
    }
    BeginLeg(m_wayPointSeq + 1);
    const WayPointData& point = m_wayPointList[m_wayPointSeq];
    m_onArriveWayPointCallback(point.DirectionType(), point.CustomerPosType(), point.SiblingType());
}

}  // namespace solvarra
