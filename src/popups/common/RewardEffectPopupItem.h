#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class QNFadeAnimation;
class QNMoveAnimation;
class QNScaleAnimation;
class QNSpriteAnimation;
class QNTweenAnimation;

/// One coin of a burst: it hops out from the middle of the screen, rests, flies to its target and flashes there.
class RewardEffectPopupItem : public Component {
public:
    using StartMoveToUpAnimationCallback = Action;
    using OnFinishedMoveToTopCallback = Action;
    using OnFinishedCallback = Action;

    void Build(Node& root);

    /// `multiple` is the picture's size, in native sizes. It clears the callbacks, so set those afterwards.
    void PlayRewardEffectAnimation(eRewardType rewardType, std::string_view spriteName, Vec2 toPos, float multiple);

    /// As it takes off.
    void SetStartMoveToUpAnimationCallback(StartMoveToUpAnimationCallback callback) {
        m_startMoveToUpAnimationCallback = std::move(callback);
    }
    /// As it lands.
    void SetOnFinishedMoveToTopCallback(OnFinishedMoveToTopCallback callback) {
        m_onFinishedMoveToTopCallback = std::move(callback);
    }
    /// When its flash is over.
    void SetOnFinishedCallback(OnFinishedCallback callback) { m_onFinishedCallback = std::move(callback); }

private:
    void OnDisable() override { m_pending.Cancel(); }
    void PlayMoveToPositionAnimation();
    void OnFinishedMoveToTopAnimation();
    void OnFinishedEffectanimation();

    Image* m_img = nullptr;
    QNFadeAnimation* m_imgFadeAni = nullptr;
    QNScaleAnimation* m_scaleAni = nullptr;
    /// Moves the whole coin; the next two move its picture within it.
    QNMoveAnimation* m_moveLinearXAni = nullptr;
    QNMoveAnimation* m_moveLinearYAni = nullptr;
    QNTweenAnimation* m_moveBounceYAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;

    Vec2 m_toPos;
    PendingActions m_pending;
    StartMoveToUpAnimationCallback m_startMoveToUpAnimationCallback;
    OnFinishedMoveToTopCallback m_onFinishedMoveToTopCallback;
    OnFinishedCallback m_onFinishedCallback;
};

}  // namespace solvarra
