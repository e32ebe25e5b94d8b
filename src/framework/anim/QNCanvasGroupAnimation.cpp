/*
 * Fades by adding a fixed amount of alpha per timed step, until the alpha reaches 0 or 1.
 */
#include "framework/anim/QNCanvasGroupAnimation.h"

#include "engine/widgets/CanvasGroup.h"

namespace solvarra {

void QNCanvasGroupAnimation::Init(float alpha) {
    m_canvasGroup.ForEach<Node>(GetNode(), [alpha](Node& node) { node.GetOrAdd<CanvasGroup>().SetAlpha(alpha); });
}

void QNCanvasGroupAnimation::Play(float from, float change, float durationTime, float delay) {
    Run();
    m_pauseTime = delay;
    m_currAlpha = from;
    // A full fade over 0.2 changes alpha by 0.05 a step; with no duration, one step does it all.
    m_addAlpha = durationTime > 0 ? change * PAUSE_TIME / durationTime : change;
    Init(from);
}

void QNCanvasGroupAnimation::Advance() {
    if (!TakeStep()) return;
    m_pauseTime = PAUSE_TIME;
    m_currAlpha += m_addAlpha;
    Init(m_currAlpha);
    // Tested after the addition, since a fade starts at one of these ends.
    if (m_currAlpha >= 1 || m_currAlpha <= 0) HaltAndCallBack();
}

}  // namespace solvarra
