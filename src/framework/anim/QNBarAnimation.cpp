/*
 * Runs a progress value from 0 to 1 and maps it onto the two fill amounts whenever it is applied.
 */
#include "framework/anim/QNBarAnimation.h"

namespace solvarra {

void QNBarAnimation::Init(float from, float to, float duration, float startPause, bool loop, float loopPause) {
    fromFillAmount = from;
    toFillAmount = to;
    durationTime = duration;
    startPauseTime = startPause;
    isLoop = loop;
    loopPauseTime = loopPause;
}

void QNBarAnimation::PlayBarAnimation(Action callback) {
    PlayWithInlinePause(std::move(callback), 0, 1, "QNBarAnimation:: PlayAnimation - m_imageList is null.");
}

void QNBarAnimation::Apply(Image& image, float amount) {
    // Going from 0.2 to 0.6, a progress of 0.5 fills 0.4 of the bar.
    image.SetFillAmount(Lerp(fromFillAmount, toFillAmount, amount));
}

void QNBarAnimation::OnLegEnd() {
    if (isLoop) {
        // A looping bar does not call back here; its callback waits for `StopBarAnimation`.
        PauseInline(startPauseTime);
    } else {
        Finish();
    }
}

}  // namespace solvarra
