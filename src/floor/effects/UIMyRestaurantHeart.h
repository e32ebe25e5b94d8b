#pragma once

#include "engine/scene/Component.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class UIMyRestaurantHeartItem;

/// The hearts over fans who are tapped while they wait. It stands at the floor's origin, in the effects' layer.
class UIMyRestaurantHeart : public Component {
public:
    using OnFinishedMoveHeartCallback = Action;

    void Build(Node& root);
    void Init();
    void PlayFanCustomerHeartAnimation(Vec2 fromPos, Vec2 toPos);
    /// A heart over the head of whoever stands at `fromPos`, which ends in a burst.
    void PlayHeartAnimation(Vec2 fromPos, OnFinishedMoveHeartCallback callback);
    /// Sends every heart to over the head of whoever stands at `toPos`.
    void RefreshToPosition(Vec2 toPos);

private:
    void PlayHeart(Vec2 fromPos, Vec2 toPos, float waitTime, bool enableEffect);

    Node* m_itemGroup = nullptr;
    Pool<UIMyRestaurantHeartItem> m_items;
    OnFinishedMoveHeartCallback m_onFinishedMoveHeartCallback;
};

}  // namespace solvarra
