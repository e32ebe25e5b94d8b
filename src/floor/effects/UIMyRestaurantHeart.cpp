/*
 * Floats pooled hearts, either from a fan to a target or just over a guest's head. Both ways go
 * through PlayHeart, which returns the heart to the pool when its animation reports the end.
 */
#include "floor/effects/UIMyRestaurantHeart.h"

#include "floor/effects/UIMyRestaurantHeartItem.h"

namespace solvarra {
namespace {

constexpr float kFanWaitTime = 2;
constexpr float kWaitTime = 1;
constexpr Vec2 kStartOverHead{0, 80};
constexpr Vec2 kEndOverHead{0, 90};

}  // namespace

void UIMyRestaurantHeart::Init() {
    m_items.ReturnAll();
}

void UIMyRestaurantHeart::PlayHeart(Vec2 fromPos, Vec2 toPos, float waitTime, bool enableEffect) {
    UIMyRestaurantHeartItem& heart = m_items.Take(*m_itemGroup, "Heart");
    const auto finish = [this, &heart] {
        // Goes back to the pool first, so the callback may already start a new heart.
        m_items.Return(heart);
        m_onFinishedMoveHeartCallback.RunOnce();
    };
    heart.PlayHeartAnimation(fromPos, toPos, waitTime, enableEffect, {this, finish});
}

void UIMyRestaurantHeart::PlayFanCustomerHeartAnimation(Vec2 fromPos, Vec2 toPos) {
    PlayHeart(fromPos, toPos, kFanWaitTime, false);
}

void UIMyRestaurantHeart::PlayHeartAnimation(Vec2 fromPos, OnFinishedMoveHeartCallback callback) {
    m_onFinishedMoveHeartCallback = std::move(callback);
    // The heart rises by 10: for a guest at {100, 200} it goes from {100, 280} to {100, 290}.
    PlayHeart(fromPos + kStartOverHead, fromPos + kEndOverHead, kWaitTime, true);
}

void UIMyRestaurantHeart::RefreshToPosition(Vec2 toPos) {
    // Reaches only the hearts in use, and takes the end offset because it changes where they are
    // going.
    for (UIMyRestaurantHeartItem* heart : m_items.Used()) heart->RefreshToPosition(toPos + kEndOverHead);
}

}  // namespace solvarra
