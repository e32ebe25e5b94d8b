#include "framework/anim/QNSizeAnimation.h"

namespace solvarra {

void QNSizeAnimation::Init(Vec2 from, Vec2 to, float duration, float startPause) {
    fromWidth = from.x;
    fromHeight = from.y;
    toWidth = to.x;
    toHeight = to.y;
    durationTime = duration;
    startPauseTime = startPause;
}

void QNSizeAnimation::PlayAnimation(Action callback) {
    PlayWithInlinePause(std::move(callback), {fromWidth, fromHeight}, {toWidth, toHeight},
                        "QNSizeAnimation:: PlayAnimation - m_rtList is null.");
}

}  // namespace solvarra
