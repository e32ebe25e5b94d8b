/*
 * Moves the targets over one leg, which a loop repeats after a pause on the timer service.
 */
#include "framework/anim/QNMoveAnimation.h"

namespace solvarra {

void QNMoveAnimation::Init(Vec2 from, Vec2 to, float duration, float startPause, bool loop, float loopPause) {
    fromPosition = from;
    toPosition = to;
    durationTime = duration;
    startPauseTime = startPause;
    isLoop = loop;
    loopPauseTime = loopPause;
}

void QNMoveAnimation::PlayAnimation(Action callback) {
    PlayWithTimerPause(std::move(callback), fromPosition, toPosition,
                       "QNMoveAnimation:: PlayAnimation - m_rtList is null.");
}

void QNMoveAnimation::ResumeAnimation() {
    m_checkLoopStop = false;
    StartAnimation();
}

void QNMoveAnimation::OnLegEnd() {
    // A loop reuses the leg without BeginLeg, so the clock is reset here, and an end set by
    // RefreshToPosition holds for later cycles too.
    m_time = 0;
    if (isLoop) {
        PauseOnTimer(loopPauseTime);
    } else {
        Finish();
    }
}

}  // namespace solvarra
