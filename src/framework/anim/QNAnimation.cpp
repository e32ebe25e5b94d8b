/*
 * Carries the run state that the ticked animations share. A tick adds the frame's time, then
 * either counts down an inline pause or hands over to `Advance`; a timer pause instead stops the
 * ticks' work until `StartAnimation`.
 */
#include "framework/anim/QNAnimation.h"

#include "engine/scene/Time.h"

namespace solvarra {

void QNAnimation::QN_OnUpdate() {
    if (!m_checkTime) return;
    m_time += Time::DeltaTime();
    if (m_checkPauseTime) {
        m_checkPauseTime = !TakeStep();
    } else {
        Advance();
    }
}

void QNAnimation::OnDisable() {
    // This also empties `m_restart`, which is why `PauseOnTimer` may have to bind it anew.
    m_pending.Cancel();
    Halt();
}

void QNAnimation::Run() {
    JoinTickList();
    m_checkTime = true;
    m_time = 0;
    m_checkPauseTime = false;
    m_checkLoopStop = false;
}

void QNAnimation::Halt() {
    m_checkTime = false;
    m_checkLoopStop = true;
    LeaveTickList();
}

void QNAnimation::Finish() {
    m_checkTime = false;
    // Set before the callback, because a callback that plays again goes through `Run`, which
    // clears it; the test below then keeps the new run listed.
    m_checkLoopStop = true;
    m_onFinishedAnimationCallback.RunOnce();
    if (m_checkLoopStop) LeaveTickList();
}

void QNAnimation::HaltAndCallBack() {
    Halt();
    m_onFinishedAnimationCallback.RunOnce();
}

void QNAnimation::PauseInline(float seconds) {
    m_checkPauseTime = true;
    m_pauseTime = seconds;
    m_time = 0;
}

void QNAnimation::PauseOnTimer(float seconds) {
    m_checkTime = false;
    if (!m_restart) m_restart = m_pending.Bind([this] { StartAnimation(); });
    QNTimerController::Instance().PlayTimerAnimation(seconds, m_restart);
}

void QNAnimation::StartAnimation() {
    // A timer that fires after the run was halted or finished ends here.
    if (m_checkLoopStop) return;
    JoinTickList();
    m_checkTime = true;
}

bool QNAnimation::TakeStep() {
    if (!Time::Reached(m_time, m_pauseTime)) return false;
    // Time beyond the pause is dropped, not carried into the next step.
    m_time = 0;
    return true;
}

}  // namespace solvarra
