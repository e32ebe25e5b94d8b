/*
 * Flies one coin in three stages: it scatters from the middle and grows, rests, then flies to its
 * target and ends in a flash. The motion is split between two nodes, the item itself and the
 * picture inside it, and what the player sees is the sum of both. Timers and animation callbacks
 * lead from one stage to the next, and three callbacks tell the popup about the take-off, the
 * landing and the end.
 */
#include "popups/common/RewardEffectPopupItem.h"

#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kLeastScatter = 10;
constexpr Vec2 kMostScatter{300, 200};
constexpr float kGrownScale = 1.5F;
constexpr float kRestSeconds = 0.5F;
constexpr float kFlightVolume = 0.2F;

/// To either side, but never quite in the middle.
float Scatter(float most) {
    return Random::Int(0, 2) == 0 ? Random::Float(kLeastScatter, most) : Random::Float(-most, -kLeastScatter);
}

}  // namespace

void RewardEffectPopupItem::PlayRewardEffectAnimation(eRewardType rewardType, std::string_view spriteName, Vec2 toPos,
                                                      float multiple) {
    m_toPos = toPos;
    // The item comes from a pool, so callbacks of an earlier burst must not fire in this one.
    m_startMoveToUpAnimationCallback = nullptr;
    m_onFinishedMoveToTopCallback = nullptr;
    m_onFinishedCallback = nullptr;

    const Vec2 restPos{Scatter(kMostScatter.x), Scatter(kMostScatter.y)};
    // Shared by the move, the bounce and the growth, so that they end together.
    const float seconds = Random::Float(0.4F, 0.6F);
    m_moveLinearXAni->Init({}, restPos, seconds);
    m_moveLinearXAni->PlayAnimation();
    m_moveBounceYAni->PlayMoveAnimation({}, {0, Random::Float(50, 100)}, seconds);

    // Undoes the fade that ended an earlier flight.
    m_img->SetColor(Color::White());
    m_img->SetSprite(GameManager::Instance().GetSprite(spriteName, "Icon"));
    m_img->GetNode().SetSize(GameManager::GetSpriteSize(*m_img, multiple));
    m_scaleAni->Init(1, kGrownScale, seconds);
    m_scaleAni->PlayAnimation();

    m_effectAni->LoadFrames("Effect", rewardType == eRewardType::Gold ? "AddEffect03" : "AddEffect01");
    m_effectAni->SetActive(false);
    // The take-off comes 0.9 to 1.1 seconds after the start, and the random part keeps the coins
    // from leaving all at once.
    m_pending.After(seconds + kRestSeconds, [this] { PlayMoveToPositionAnimation(); });
}

void RewardEffectPopupItem::PlayMoveToPositionAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemMove, kFlightVolume, 0);
    const float seconds = Random::Float(0.5F, 0.7F);
    // The item goes to the target's x and to a y of 0, while the picture inside it rises to the
    // target's y. From a rest at (120, -80) towards (-315, 405), the item ends at (-315, 0) and
    // the picture at a y of 405 within it, which adds up to the target.
    m_moveLinearXAni->Init(GetNode().LocalPosition(), {m_toPos.x, 0}, seconds);
    m_moveLinearXAni->PlayAnimation();
    const Vec2 picturePos = m_img->GetNode().LocalPosition();
    m_moveLinearYAni->Init(picturePos, {picturePos.x, m_toPos.y}, seconds);
    // Only this move reports the landing; the sideways one takes the same time.
    m_moveLinearYAni->PlayAnimation({this, &RewardEffectPopupItem::OnFinishedMoveToTopAnimation});
    m_scaleAni->Init(kGrownScale, 1, seconds);
    m_scaleAni->PlayAnimation();
    m_startMoveToUpAnimationCallback.RunOnce();
}

void RewardEffectPopupItem::OnFinishedMoveToTopAnimation() {
    SoundManager::Instance().PlayEffect_Pop(1);
    m_imgFadeAni->PlayDisappearAnimation();
    m_effectAni->SetActive(true);
    // The picture has moved away from the item's centre, so the flash has to be brought to where
    // the coin landed.
    m_effectAni->GetNode().SetLocalPosition(m_img->GetNode().LocalPosition());
    m_effectAni->PlaySpriteAnimation();
    m_effectAni->SetOnFinishedAnimationCallback({this, &RewardEffectPopupItem::OnFinishedEffectanimation});
    m_onFinishedMoveToTopCallback.RunOnce();
}

void RewardEffectPopupItem::OnFinishedEffectanimation() {
    m_effectAni->SetActive(false);
    // Comes last, because on the last coin this callback closes the popup.
    m_onFinishedCallback.RunOnce();
}

}  // namespace solvarra
