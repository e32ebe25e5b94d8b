#include "framework/anim/QNRotationAnimation.h"

namespace solvarra {

void QNRotationAnimation::Init(float from, float to, float duration, float startPause, bool loop, float loopPause) {
    fromRotation = from;
    toRotation = to;
    durationTime = duration;
    startPauseTime = startPause;
    isLoop = loop;
    loopPauseTime = loopPause;
}

void QNRotationAnimation::PlayAnimation(Action callback) {
    PlayWithTimerPause(std::move(callback), fromRotation, toRotation,
                       "QNRotationAnimation:: PlayAnimation - m_rtList is null.");
    Show(0);
}

void QNRotationAnimation::StopAnimation() {
    Halt();
    Show(0);
}

void QNRotationAnimation::OnLegEnd() {
    if (isLoop) {
        BeginLeg(0, toRotation, durationTime);
        PauseOnTimer(loopPauseTime);
    } else {
        Finish();
    }
}

}  // namespace solvarra
