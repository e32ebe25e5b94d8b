#pragma once

#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNRotationAnimation.h"

namespace solvarra {

/// One piece of confetti: it fades in, falls and spins, and fades out when its spin ends.
class QNPaperAnimationItem : public Component {
public:
    QNPaperAnimationItem(QNFadeAnimation& fade, QNMoveAnimation& move, QNRotationAnimation& rotation)
        : m_fadeAni(fade), m_moveAni(move), m_rotationAni(rotation) {}

    /// The fall starts at once; the fade and the spin after `pauseTime`.
    void PlayPaperEffectAnimation(float pauseTime);
    void PlayDisappearAnimation();

private:
    QNFadeAnimation& m_fadeAni;
    QNMoveAnimation& m_moveAni;
    QNRotationAnimation& m_rotationAni;
    Action m_onSpinEnd{this, &QNPaperAnimationItem::PlayDisappearAnimation};
};

}  // namespace solvarra
