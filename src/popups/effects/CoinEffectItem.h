#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class QNFadeAnimation;
class QNMoveAnimation;
class QNScaleAnimation;
class QNSpriteAnimation;
class QNTweenAnimation;

/// One coin of a payment or a tip: it hops out, rests, flies to the counter and vanishes in a flash.
class CoinEffectItem : public Component {
public:
    using OnFinishedCallback = Action;

    void Build(Node& root);
    /// From its parent's origin to `toPos`. The callback runs when the flash has ended.
    void PlayRewardEffectAnimation(eRewardType rewardType, Vec2 toPos, OnFinishedCallback callback);

private:
    Routine PlayMoveToPositionAnimation(float pause, Vec2 toPos);
    void OnFinishedMoveToCounterAnimation();

    QNMoveAnimation* m_moveLinearXAni = nullptr;
    Image* m_img = nullptr;
    QNFadeAnimation* m_imgFadeAni = nullptr;
    QNScaleAnimation* m_imgScaleAni = nullptr;
    QNTweenAnimation* m_moveBounceYAni = nullptr;
    QNMoveAnimation* m_moveLinearYAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;
    QNSpriteAnimation* m_topEffectAni = nullptr;

    OnFinishedCallback m_onFinishedCallback;
    eRewardType m_rewardType = eRewardType::Gold;
};

}  // namespace solvarra
