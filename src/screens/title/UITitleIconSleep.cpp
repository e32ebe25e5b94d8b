/*
 * Lets a snore rise from the given point, with a random tilt and height to vary it.
 */
#include "screens/title/UITitleIconSleep.h"

#include "engine/scene/Node.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "platform/Random.h"

namespace solvarra {

void UITitleIconSleep::PlaySleepAnimation(Vec2 fromPos) {
    constexpr float kRiseTime = 2;
    constexpr float kFadeTime = 0.2F;
    GetNode().SetRotation(Random::Float(-5, 5));
    m_moveAni->Init(fromPos, fromPos + Vec2{0, Random::Float(50, 100)}, kRiseTime);
    m_moveAni->PlayAnimation();
    // The fade waits 2 - 0.2 = 1.8 seconds, so that it ends together with the rise.
    m_fadeAni->Init(kFadeTime, kRiseTime - kFadeTime);
    m_fadeAni->PlayDisappearAnimation();
}

}  // namespace solvarra
