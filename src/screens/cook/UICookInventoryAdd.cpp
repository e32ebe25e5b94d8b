/*
 * Flies an ingredient's picture from one point to another, drifting sideways and fading in and out
 * on the way. PlayAddAnimation takes an item from the pool, gives it its path and sprite through
 * Init, and only then starts it. One sound marks the start of the flight and another its end.
 */
#include "screens/cook/UICookInventoryAdd.h"

#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kFlightSeconds = 0.5F;
constexpr float kFadeOutAfterSeconds = 0.3F;
constexpr float kWhooshVolume = 0.2F;
constexpr float kLeastDrift = 10;
constexpr float kMostDrift = 30;

}  // namespace

void UICookInventoryAdd::PlayAddAnimation(Vec2 fromPos, Vec2 toPos, eFoodItemType type) {
    UICookInventoryAddItem& item = m_itemList.Take(GetNode(), Format("Item{0:00}", m_itemList.Count()));
    item.Init(fromPos, toPos, GameManager::GetFoodItemSpriteName(eFoodCategoryType::FoodMaterial, type),
              "FoodMaterial");
    item.PlayItemAddAnimation();
}

void UICookInventoryAddItem::Init(Vec2 fromPos, Vec2 toPos, std::string_view spriteName, std::string_view spriteGroup) {
    m_moveAni->Init(fromPos, toPos, kFlightSeconds);
    m_image->SetSprite(GameManager::Instance().GetSprite(spriteName, spriteGroup));
    m_image->SetColor(Color::White());
}

void UICookInventoryAddItem::PlayItemAddAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemMove, kWhooshVolume, 0);
    m_moveAni->PlayAnimation({this, &UICookInventoryAddItem::OnFinishedMoveAnimation});
    const bool toTheRight = Random::Int(0, 2) == 1;
    // The two ranges leave out everything between -10 and 10, so each picture visibly strays from
    // the straight path.
    const float drift = toTheRight ? Random::Float(kLeastDrift, kMostDrift) : Random::Float(-kMostDrift, -kLeastDrift);
    m_imageTweenAni->PlayMoveAnimation({}, {drift, 0}, kFlightSeconds);
    m_imageFadeAni->PlayAppearAnimation();
    // The fade-out starts 0.3 s into a flight of 0.5 s, while the picture is still moving.
    // OnDisable cancels it if the item is switched off before then.
    m_pending.After(kFadeOutAfterSeconds, [this] { DisappearCanvasGroupAnimation(); });
}

void UICookInventoryAddItem::DisappearCanvasGroupAnimation() {
    m_imageFadeAni->PlayDisappearAnimation();
}

void UICookInventoryAddItem::OnFinishedMoveAnimation() {
    SoundManager::Instance().PlayEffect_Pop(1);
}

}  // namespace solvarra
