#include "framework/anim/QNRotationBounceAnimation.h"

namespace solvarra {

void QNRotationBounceAnimation::Init(float from, float to, float duration, float startPause, bool loop,
                                     float loopPause) {
    fromRotation = from;
    toRotation = to;
    SetTiming(duration, startPause, bounceCount, loop, loopPause);
}

void QNRotationBounceAnimation::PlayAnimation(Action callback) {
    PlayBounces(std::move(callback), "QNRotationBounceAnimation:: PlayAnimation - m_rtList is null.");
}

void QNRotationBounceAnimation::StopAnimation() {
    StopBounces();
    Show(0);
}

}  // namespace solvarra
