/*
 * Takes the targets' colour at each play, then leaves the alpha's timing to the bounce base.
 */
#include "framework/anim/QNFadeBounceAnimation.h"

namespace solvarra {

void QNFadeBounceAnimation::Init(float from, float to, float duration, float startPause, int count, bool loop,
                                 float loopPause) {
    fromAlpha = from;
    toAlpha = to;
    SetTiming(duration, startPause, count, loop, loopPause);
}

void QNFadeBounceAnimation::PlayAnimation(Action callback) {
    ForEachTarget([this](const Graphic& image) { m_color = image.GetColor(); });
    PlayBounces(std::move(callback), "QNFadeBounceAnimation:: PlayAnimation - m_imageList is null.");
}

void QNFadeBounceAnimation::StopAnimation() {
    StopBounces();
    // Show paints through Apply, which would put a default colour on the targets if none had been
    // read.
    if (m_color) Show(m_from);
}

}  // namespace solvarra
