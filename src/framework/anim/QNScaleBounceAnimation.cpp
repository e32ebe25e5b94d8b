#include "framework/anim/QNScaleBounceAnimation.h"

namespace solvarra {

void QNScaleBounceAnimation::Init(float from, float to, float duration, float startPause, int count, bool loop,
                                  float loopPause) {
    fromScale = from;
    toScale = to;
    SetTiming(duration, startPause, count, loop, loopPause);
}

void QNScaleBounceAnimation::PlayAnimation(Action callback) {
    PlayBounces(std::move(callback), "QNScaleBounceAnimation:: PlayAnimation - m_rtList is null. parentName: {0}");
    if (!IsPlay()) LeaveTickList();
}

void QNScaleBounceAnimation::StopAnimation() {
    StopBounces();
    Show(fromScale);
}

void QNScaleBounceAnimation::PauseBetweenCycles() {
    LeaveTickList();
    PauseOnTimer(loopPauseTime);
}

}  // namespace solvarra
