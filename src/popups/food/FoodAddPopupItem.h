#pragma once

#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Image;
class QNFadeAnimation;
class QNMoveAnimation;
class QNScaleAnimation;

/// One freshly cooked dish on its way into the stock.
class FoodAddPopupItem : public Component {
public:
    using OnFinishedAnimationCallback = Action;

    void Build(Node& root);
    void Init(int foodIndex);
    /// It rests for a moment, then flies off. The callback runs when it arrives.
    void PlayFoodAddAnimation(OnFinishedAnimationCallback callback);

private:
    void OnDisable() override { m_pending.Cancel(); }
    void PlayMoveAnimation();
    void OnFinishedAnimation();

    Image* m_img = nullptr;
    QNScaleAnimation* m_scaleAni = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNFadeAnimation* m_fadeAni = nullptr;
    PendingActions m_pending;
    OnFinishedAnimationCallback m_onFinishedAnimationCallback;
};

}  // namespace solvarra
