/*
 * Plays the flight of one item as a chain in which each step starts from the end of the one
 * before. The picture fades in while it scales, then moves with a whoosh, and lands with a pop and
 * the owner's callback.
 */
#include "screens/market/UIMenuInventoryAddItem.h"

#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"

namespace solvarra {
namespace {

constexpr float kFlightTime = 0.5F;
constexpr float kFadeTime = 0.2F;
constexpr float kWhooshVolume = 0.2F;

}  // namespace

void UIMenuInventoryAddItem::Init(const Sprite* sprite, Vec2 start, Vec2 destination) {
    // The move starts only after the scaling, and a reused item would until then show where it
    // last landed.
    GetNode().SetLocalPosition(start);
    m_moveAni->Init(start, destination, kFlightTime);
    m_image->SetSprite(sprite);
}

void UIMenuInventoryAddItem::PlayItemAddAnimation() {
    m_canvasGroupAni->PlayAppearAnimation(kFadeTime);
    m_imageScaleAni->PlayAnimation({this, &UIMenuInventoryAddItem::PlayMoveAnimaiton});
}

void UIMenuInventoryAddItem::PlayMoveAnimaiton() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemMove, kWhooshVolume, 0);
    m_moveAni->PlayAnimation({this, &UIMenuInventoryAddItem::OnFinishedMoveAnimation});
    // Starts the fade 0.5 - 0.2 = 0.3 seconds into the flight, so that it ends on landing.
    m_fadeTimer.After(kFlightTime - kFadeTime, [this] { m_canvasGroupAni->PlayDisappearAnimation(kFadeTime); });
}

void UIMenuInventoryAddItem::OnFinishedMoveAnimation() {
    SoundManager::Instance().PlayEffect_Pop(1);
    // Comes last, because the callback hands this item back to the pool.
    m_onFinishedAnimationCallback.RunOnce();
}

}  // namespace solvarra
