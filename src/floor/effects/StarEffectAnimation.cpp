/*
 * Plays the ring of stars set up in Build, at once or after a delay. Each star runs its move,
 * fade, rotation and scale side by side.
 */
#include "floor/effects/StarEffectAnimation.h"

#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/anim/QNScaleAnimation.h"

namespace solvarra {

void StarEffectAnimation::PlayAnimation(float delayTime) {
    // The stars are activated before the delay, not when it ends.
    for (const Star& star : m_stars) star.move->SetActive(true);
    if (delayTime > 0) {
        QNTimerController::Instance().PlayTimerAnimation(delayTime, {this, &StarEffectAnimation::Burst});
    } else {
        // A delay of zero or less needs no timer; the burst starts within this call.
        Burst();
    }
}

void StarEffectAnimation::Burst() {
    for (const Star& star : m_stars) {
        star.move->PlayAnimation();
        star.fade->PlayDisappearAnimation();
        star.rotation->PlayAnimation();
        star.scale->PlayAnimation();
    }
}

}  // namespace solvarra
