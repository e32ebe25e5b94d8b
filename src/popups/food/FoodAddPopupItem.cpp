/*
 * Shows one dish at rest, then lets it shrink, move and fade together. The end of the move counts
 * as the arrival: it plays a pop and tells the owner.
 */
#include "popups/food/FoodAddPopupItem.h"

#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kRestSeconds = 0.2F;
constexpr float kStartScale = 2;
constexpr float kWhooshVolume = 0.2F;

}  // namespace

void FoodAddPopupItem::Init(int foodIndex) {
    GameManager& game = GameManager::Instance();
    if (!game.GetFoodXMLData(foodIndex)) {
        Log::Warning("FoodAddPopupItem:: Init - foodData is null. foodIndex: {0}", foodIndex);
        return;
    }
    m_img->SetSprite(game.GetSprite(GameManager::GetFoodItemSpriteName(eFoodCategoryType::Food, foodIndex), "Food"));
    // Items are reused, and the last flight left the picture faded, moved and shrunk, so colour,
    // position and scale all start afresh.
    m_img->SetColor(Color::White());
    m_img->GetNode().SetLocalPosition({});
    m_img->GetNode().SetScale(kStartScale);
}

void FoodAddPopupItem::PlayFoodAddAnimation(OnFinishedAnimationCallback callback) {
    m_onFinishedAnimationCallback = std::move(callback);
    // Disabling the item cancels this wait, so it must be active before it is played, and a dish
    // hidden while resting does not take off.
    m_pending.After(kRestSeconds, [this] { PlayMoveAnimation(); });
}

void FoodAddPopupItem::PlayMoveAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemMove, kWhooshVolume, 0);
    m_scaleAni->PlayAnimation();
    // Only the move carries the callback, so its length decides when the dish arrives.
    m_moveAni->PlayAnimation({this, &FoodAddPopupItem::OnFinishedAnimation});
    m_fadeAni->PlayDisappearAnimation();
}

void FoodAddPopupItem::OnFinishedAnimation() {
    SoundManager::Instance().PlayEffect_Pop(1);
    m_onFinishedAnimationCallback.RunOnce();
}

}  // namespace solvarra
