#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class Label;
class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNScaleAnimation;

/// The price that rises over a stall's slot when it is paid. It stays active afterwards, unseen, and takes no taps.
class UIMenuUseGold : public Component {
public:
    /// Gets the stall.
    using OnFinishedUseGoldCallback = Callback<int>;

    void Build(Node& root);

    void PlayUseGoldAnimation(int shopKeeperSeq, int itemSeq, int gold);
    /// Over the stall itself.
    void PlayUseGoldAnimation(int shopKeeperSeq, int gold, OnFinishedUseGoldCallback callback);

private:
    void Play(int shopKeeperSeq, Vec2 start, int gold, OnFinishedUseGoldCallback callback);
    void PlayMoveUpAnimation();
    void OnFinishedMoveUpAnimation();

    QNMoveAnimation* m_moveAni = nullptr;
    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    QNScaleAnimation* m_scaleAni = nullptr;
    Label* m_gold = nullptr;
    OnFinishedUseGoldCallback m_onFinishedUseGoldCallback;
    int m_shopKeeperSeq = 0;
    PendingActions m_hold;
};

}  // namespace solvarra
