/*
 * Gives the bounce base its two corners and then sets the leg time itself.
 */
#include "framework/anim/QNMoveBounceAnimation.h"

namespace solvarra {

void QNMoveBounceAnimation::Init(Vec2 from, Vec2 to, float duration, float startPause, int count, bool loop,
                                 float loopPause) {
    fromPosition = from;
    toPosition = to;
    SetTiming(duration, startPause, count, loop, loopPause);
}

void QNMoveBounceAnimation::PlayAnimation(Action callback) {
    PlayBounces(std::move(callback), "QNMoveBounceAnimation:: PlayAnimation - m_rtList is null.");
    // Has to follow PlayBounces, or a leg time set there could replace it.
    m_durationTime = durationTime;
}

}  // namespace solvarra
