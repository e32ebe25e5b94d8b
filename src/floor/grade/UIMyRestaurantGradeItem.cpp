/*
 * Runs the animations of one star: Init places it and starts its twinkle, and disabling it stops
 * the twinkle, so a star taken from the pool again needs a new Init.
 */
#include "floor/grade/UIMyRestaurantGradeItem.h"

#include "framework/SoundManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"

namespace solvarra {

namespace {

constexpr float kTwinkleInterval = 2;
constexpr float kSlideTime = 0.2F;

}  // namespace

void UIMyRestaurantGradeItem::Init(Vec2 position, float twinkleDelay) {
    GetNode().SetLocalPosition(position);
    // A reused star may still carry the scale of an earlier pop-in.
    m_scaleAni->GetNode().SetScale(1);
    m_sparkleEffect->Init(kTwinkleInterval, twinkleDelay);
    m_sparkleEffect->PlaySparkleAnimation();
}

void UIMyRestaurantGradeItem::PlayAppearAnimation(Action onFinished) {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Bang);
    m_scaleAni->PlayAnimation(std::move(onFinished));
}

void UIMyRestaurantGradeItem::PlayMoveAnimation(Vec2 position, Action onFinished) {
    // The slide starts wherever the star hangs now, so Init must have placed it first.
    m_moveAni->Init(GetNode().LocalPosition(), position, kSlideTime);
    m_moveAni->PlayAnimation(std::move(onFinished));
}

void UIMyRestaurantGradeItem::OnDisable() {
    m_sparkleEffect->StopSparkleAnimation();
}

}  // namespace solvarra
