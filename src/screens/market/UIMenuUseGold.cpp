/*
 * Shows the price paid at a stall: the number pops up, holds for half a second, then rises and
 * fades. Both public calls just choose a starting point and hand over to Play, from which a timer
 * and then the end of the rise lead to the caller's callback. One label serves all purchases, so a
 * new one cuts the last short.
 */
#include "screens/market/UIMenuUseGold.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kBesideSlot{30, 0};
constexpr Vec2 kOverStall{30, 100};
constexpr float kHoldTime = 0.5F;
constexpr Vec2 kRise{0, 50};
constexpr float kRiseTime = 0.5F;
constexpr float kFadeTime = 0.2F;

}  // namespace

void UIMenuUseGold::PlayUseGoldAnimation(int shopKeeperSeq, int itemSeq, int gold) {
    Play(shopKeeperSeq, GameManager::GetShopkeeperItemPosition(shopKeeperSeq, itemSeq) + kBesideSlot, gold, nullptr);
}

void UIMenuUseGold::PlayUseGoldAnimation(int shopKeeperSeq, int gold, OnFinishedUseGoldCallback callback) {
    // Slot 0 serves as the anchor for the stall as a whole.
    Play(shopKeeperSeq, GameManager::GetShopkeeperItemPosition(shopKeeperSeq, 0) + kOverStall, gold,
         std::move(callback));
}

void UIMenuUseGold::Play(int shopKeeperSeq, Vec2 start, int gold, OnFinishedUseGoldCallback callback) {
    m_shopKeeperSeq = shopKeeperSeq;
    // A callback still waiting from an interrupted play is replaced here and does not run.
    m_onFinishedUseGoldCallback = std::move(callback);

    // A quick second purchase takes the number over, and must not inherit the rise and fade of the first.
    m_hold.Cancel();
    m_moveAni->StopAnimation();
    m_canvasGroupAni->StopAnimation();

    GetNode().SetLocalPosition(start);
    // The previous play ended faded out, so the number has to be made opaque again.
    m_canvasGroupAni->Init(1);
    m_moveAni->Init(start, start + kRise, kRiseTime);
    m_scaleAni->PlayAnimation();
    m_gold->SetText(Format("{0:n0}", gold));
    m_hold.After(kHoldTime, [this] { PlayMoveUpAnimation(); });
}

void UIMenuUseGold::PlayMoveUpAnimation() {
    m_moveAni->PlayAnimation({this, &UIMenuUseGold::OnFinishedMoveUpAnimation});
    // The fade starts 0.3 s into the rise (0.5 - 0.2), so both end together.
    m_canvasGroupAni->PlayDisappearAnimation(kFadeTime, kRiseTime - kFadeTime);
}

void UIMenuUseGold::OnFinishedMoveUpAnimation() {
    m_onFinishedUseGoldCallback.RunOnce(m_shopKeeperSeq);
}

}  // namespace solvarra
