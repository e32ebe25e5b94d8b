/*
 * Adds up frame time until a limit is reached, then leaves the tick list and runs the callbacks
 * that were set. Both plays go through `Start`, which zeroes the clock.
 */
#include "framework/anim/QNTimerAnimation.h"

#include "engine/scene/Time.h"

namespace solvarra {

void QNTimerAnimation::PlayAnimation(float time, OnFinishedCallback callback) {
    m_onFinishedCallback = std::move(callback);
    Start(time);
}

void QNTimerAnimation::PlayAnimation(int index, float time, OnFinishedTimerCallback timerCallback) {
    m_index = index;
    m_onFinishedTimerCallback = std::move(timerCallback);
    Start(time);
}

void QNTimerAnimation::Start(float time) {
    JoinTickList();
    m_checkTime = true;
    m_time = 0;
    m_pauseTime = time;
}

void QNTimerAnimation::StopAnimation() {
    m_checkTime = false;
    m_time = 0;
    m_pauseTime = 0;
    m_onFinishedCallback = nullptr;
    m_onFinishedTimerCallback = nullptr;
    LeaveTickList();
}

// The new wait is the old limit plus `time`, counted from zero: a 5 second timer reset with 2 ends
// 7 seconds from now. A timer that has ended is not started again by this.
void QNTimerAnimation::ResetTimer(float time) {
    m_time = 0;
    AddTime(time);
}

void QNTimerAnimation::QN_OnUpdate() {
    if (!m_checkTime) return;
    m_time += Time::DeltaTime();
    if (!Time::Reached(m_time, m_pauseTime)) return;

    m_checkTime = false;
    m_time = 0;
    LeaveTickList();
    // Everything is taken out first, since a callback may play this timer again or destroy it.
    const OnFinishedTimerCallback timerCallback = std::exchange(m_onFinishedTimerCallback, nullptr);
    const int index = m_index;
    m_onFinishedCallback.RunOnce();
    timerCallback(index);
}

}  // namespace solvarra
