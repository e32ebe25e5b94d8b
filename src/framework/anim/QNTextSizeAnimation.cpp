#include "framework/anim/QNTextSizeAnimation.h"

namespace solvarra {

void QNTextSizeAnimation::Init(Vec2 from, int fromFont, Vec2 to, int toFont, float duration, float startPause) {
    fromWidth = from.x;
    fromHeight = from.y;
    fromFontSize = fromFont;
    toWidth = to.x;
    toHeight = to.y;
    toFontSize = toFont;
    durationTime = duration;
    startPauseTime = startPause;
}

void QNTextSizeAnimation::PlayAnimation(Action callback) {
    m_fromSize = {fromWidth, fromHeight};
    m_toSize = {toWidth, toHeight};
    PlayWithInlinePause(std::move(callback), 0, 1, "QNSizeWidthAnimation:: PlayAnimation - m_textList is null.");
}

void QNTextSizeAnimation::Apply(Label& label, float amount) {
    label.GetNode().SetSize(Lerp(m_fromSize, m_toSize, amount));
    label.SetFontSize(static_cast<int>(Lerp(static_cast<float>(fromFontSize), static_cast<float>(toFontSize), amount)));
}

}  // namespace solvarra
