/*
 * Lets a heart beat in place, then moves it and ends with a fade, an optional burst and the
 * caller's callback. The wait timer starts the move, and the move's end leads to OnFinishedRise,
 * so with a waitTime of 2 the callback runs after about 2.5 seconds.
 */
#include "floor/effects/UIMyRestaurantHeartItem.h"

#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/kit/Flipbook.h"

namespace solvarra {
namespace {

constexpr float kRiseTime = 0.5F;

}  // namespace

void UIMyRestaurantHeartItem::PlayHeartAnimation(Vec2 fromPos, Vec2 toPos, float waitTime, bool enableEffect,
                                                 OnFinishedHeartAnimationCallback callback) {
    m_onFinishedHeartAnimationCallback = std::move(callback);
    m_enableEffect = enableEffect;
    m_moveAni->GetNode().SetLocalPosition(fromPos);
    m_moveAni->Init(fromPos, toPos, kRiseTime);
    m_ani->PlaySpriteAnimation();
    m_fadeAni->PlayAppearAnimation();
    m_effectAni->SetActive(false);
    const auto rise = [this] { m_moveAni->PlayAnimation({this, &UIMyRestaurantHeartItem::OnFinishedRise}); };
    m_moveTimer.PlayAnimation(waitTime, {this, rise});
}

void UIMyRestaurantHeartItem::RefreshToPosition(Vec2 toPos) {
    m_moveAni->toPosition = toPos;
    m_moveAni->RefreshToPosition(toPos);
}

void UIMyRestaurantHeartItem::OnFinishedRise() {
    m_fadeAni->PlayDisappearAnimation();
    if (m_enableEffect) {
        // The target is read only now, so the burst follows a toPosition that RefreshToPosition
        // changed on the way.
        m_effectAni->GetNode().SetLocalPosition(m_moveAni->toPosition);
        ui::PlayBurst(*m_effectAni);
    }
    m_onFinishedHeartAnimationCallback.RunOnce();
}

}  // namespace solvarra
