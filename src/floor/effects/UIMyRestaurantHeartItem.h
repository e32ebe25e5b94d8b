#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/QNTimerAnimation.h"

namespace solvarra {

class QNFadeAnimation;
class QNMoveAnimation;
class QNSpriteAnimation;

/// One heart: it beats on the spot for a while, then rises.
class UIMyRestaurantHeartItem : public Component {
public:
    using OnFinishedHeartAnimationCallback = Action;

    void Build(Node& root);
    /// The callback runs at the top of the rise, where a burst is shown if `enableEffect` is set.
    void PlayHeartAnimation(Vec2 fromPos, Vec2 toPos, float waitTime, bool enableEffect,
                            OnFinishedHeartAnimationCallback callback);
    void RefreshToPosition(Vec2 toPos);

private:
    void OnDisable() override { m_moveTimer.StopAnimation(); }
    void OnFinishedRise();

    QNSpriteAnimation* m_ani = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNFadeAnimation* m_fadeAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;

    OnFinishedHeartAnimationCallback m_onFinishedHeartAnimationCallback;
    QNTimerAnimation m_moveTimer;
    bool m_enableEffect = false;
};

}  // namespace solvarra
