/*
 * Runs each fade as one leg of the linear base; at its end a loop rests and shows the starting
 * alpha again, while a single fade halts and calls back.
 */
#include "framework/anim/QNFadeAnimation.h"

namespace solvarra {

void QNFadeAnimation::Init(float duration, float startPause, bool loop, float loopPause) {
    durationTime = duration;
    startPauseTime = startPause;
    isLoop = loop;
    loopPauseTime = loopPause;
}

void QNFadeAnimation::Play(float from, float to, Action callback) {
    PlayWithInlinePause(std::move(callback), from, to, "QNFadeAnimation:: PlayAnimation - m_imageList is null.");
}

void QNFadeAnimation::OnLegEnd() {
    if (isLoop) {
        PauseInline(startPauseTime);
        Show(m_from);
    } else {
        HaltAndCallBack();
    }
}

}  // namespace solvarra
