#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Image;
class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNScaleAnimation;
struct Sprite;

/// One unit on its way into the basket: it pops up over its slot, then flies. It takes no taps.
class UIMenuInventoryAddItem : public Component {
public:
    using OnFinishedAnimationCallback = Action;

    void Build(Node& root);

    void Init(const Sprite* sprite, Vec2 start, Vec2 destination);
    void PlayItemAddAnimation();
    /// Runs once, at the landing.
    void SetOnFinishedAnimationCallback(OnFinishedAnimationCallback callback) {
        m_onFinishedAnimationCallback = std::move(callback);
    }

private:
    void OnDisable() override { m_fadeTimer.Cancel(); }
    void PlayMoveAnimaiton();
    void OnFinishedMoveAnimation();

    QNMoveAnimation* m_moveAni = nullptr;
    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    Image* m_image = nullptr;
    QNScaleAnimation* m_imageScaleAni = nullptr;
    OnFinishedAnimationCallback m_onFinishedAnimationCallback;
    PendingActions m_fadeTimer;
};

}  // namespace solvarra
