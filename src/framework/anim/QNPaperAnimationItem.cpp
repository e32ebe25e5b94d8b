#include "framework/anim/QNPaperAnimationItem.h"

namespace solvarra {

void QNPaperAnimationItem::PlayPaperEffectAnimation(float pauseTime) {
    m_fadeAni.SetStartPauseTime(pauseTime);
    m_fadeAni.PlayAppearAnimation();
    m_moveAni.PlayAnimation();
    m_rotationAni.SetStartPauseTime(pauseTime);
    m_rotationAni.PlayAnimation(m_onSpinEnd);
}

void QNPaperAnimationItem::PlayDisappearAnimation() {
    m_fadeAni.SetStartPauseTime(0);
    m_fadeAni.PlayDisappearAnimation();
}

}  // namespace solvarra
