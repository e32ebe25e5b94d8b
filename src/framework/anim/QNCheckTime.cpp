/*
 * Counts update time against the current wait; a single timer then stops and fires, while a loop
 * draws its next wait and keeps counting.
 */
#include "framework/anim/QNCheckTime.h"

#include "engine/scene/Time.h"
#include "platform/Random.h"

namespace solvarra {

void QNCheckTime::StartCheckTime(bool isLoop, float pauseTime, float pauseTimeMin, float pauseTimeMax,
                                 OnFinishedCheckTimeCallback callback) {
    m_onFinishedCheckTimeCallback = std::move(callback);
    m_isLoop = isLoop;
    ChangePauseTime(pauseTime, pauseTimeMin, pauseTimeMax);
    m_time = 0;
    m_checkTime = true;
    JoinTickList();
}

void QNCheckTime::ChangePauseTime(float pauseTime, float pauseTimeMin, float pauseTimeMax) {
    m_pauseTime = pauseTime;
    m_pauseTimeMin = pauseTimeMin;
    m_pauseTimeMax = pauseTimeMax;
}

void QNCheckTime::StopCheckTime() {
    m_checkTime = false;
    LeaveTickList();
}

void QNCheckTime::QN_OnUpdate() {
    if (!m_checkTime) return;
    m_time += Time::DeltaTime();
    if (!Time::Reached(m_time, m_pauseTime)) return;

    if (!m_isLoop) {
        // Stops first, so that a callback which starts this timer again is not undone by the stop.
        StopCheckTime();
        m_onFinishedCheckTimeCallback.RunOnce();
        return;
    }
    // The new wait is in place before the callback runs, so a ChangePauseTime made there holds.
    m_time = 0;
    m_pauseTime = m_pauseTimeMin == 0 && m_pauseTimeMax == 0 ? 0 : Random::Float(m_pauseTimeMin, m_pauseTimeMax);
    m_onFinishedCheckTimeCallback();
}

}  // namespace solvarra
