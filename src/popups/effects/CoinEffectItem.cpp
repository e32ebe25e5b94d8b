/*
 * Plays one coin's journey: a scattered hop, a rest and a flight, and a flash on landing. A
 * routine waits out hop and rest, the end of the flight triggers the flash, and the end of the
 * flash runs the caller's callback. The item moves in a straight line while its picture moves up
 * and down within it.
 */
#include "popups/effects/CoinEffectItem.h"

#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kRestTime = 0.5F;
constexpr float kFlightVolume = 0.2F;
/// The height of the till over the counter's centre.
constexpr float kLandingY = 50;

// Between 10 and 100 to either side, so a coin never stays at zero on an axis.
float Scatter() {
    const float side = Random::Int(0, 2) == 0 ? 1 : -1;
    return side * Random::Float(10, 100);
}

std::string_view GetEffectSpriteName(eRewardType rewardType) {
    return rewardType == eRewardType::Gold ? "AddEffect03" : "AddEffect01";
}

}  // namespace

void CoinEffectItem::PlayRewardEffectAnimation(eRewardType rewardType, Vec2 toPos, OnFinishedCallback callback) {
    m_rewardType = rewardType;
    m_onFinishedCallback = std::move(callback);
    const Vec2 burst{Scatter(), Scatter()};
    const float seconds = Random::Float(0.4F, 0.6F);
    m_moveLinearXAni->Init({}, burst, seconds);
    m_moveLinearXAni->PlayAnimation();
    m_moveBounceYAni->PlayMoveAnimation({}, {0, Random::Float(50, 100)}, seconds);

    // Undoes the fade-out of an earlier flight, since coins are used again.
    m_img->SetColor(Color::White());
    m_imgScaleAni->PlayAnimation();
    ui::PlayBurst(*m_effectAni);
    m_topEffectAni->SetActive(false);
    StartRoutine(PlayMoveToPositionAnimation(seconds + kRestTime, toPos));
}

Routine CoinEffectItem::PlayMoveToPositionAnimation(float pause, Vec2 toPos) {
    co_await Seconds(pause);
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemMove, kFlightVolume, 0);
    const float seconds = Random::Float(0.5F, 0.7F);
    m_moveLinearXAni->Init(GetNode().LocalPosition(), toPos, seconds);
    m_moveLinearXAni->PlayAnimation();
    const Vec2 from = m_img->GetNode().LocalPosition();
    // Only the height changes here, as the item itself covers the way to `toPos`. Both moves take
    // the same time, so one callback serves for the two.
    m_moveLinearYAni->Init(from, {from.x, kLandingY}, seconds);
    m_moveLinearYAni->PlayAnimation({this, &CoinEffectItem::OnFinishedMoveToCounterAnimation});
}

void CoinEffectItem::OnFinishedMoveToCounterAnimation() {
    SoundManager::Instance().PlayEffect_Pop(1);
    m_imgFadeAni->PlayDisappearAnimation();
    m_topEffectAni->GetNode().SetLocalPosition(m_img->GetNode().LocalPosition());
    m_topEffectAni->SetSpriteImageArr(
        GameManager::Instance().GetSpriteArr(GetEffectSpriteName(m_rewardType), "Effect"));
    // The member is emptied as it is handed over, so this callback cannot run for a later flight.
    ui::PlayBurst(*m_topEffectAni, std::exchange(m_onFinishedCallback, nullptr));
}

}  // namespace solvarra
