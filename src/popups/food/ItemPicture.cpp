/*
 * Draws an item's picture and runs the effects around it. Show is the base state: it sets the
 * sprite, clears what an earlier use left behind and starts the glow and sparkles if the grade
 * earns them. ShowSilhouette, Dull and HideGlow take something away from that state, so they have
 * to come after Show.
 */
#include "popups/food/ItemPicture.h"

#include "engine/widgets/Image.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr Color kSuperRareGlow = Color::Hex(0xFFEB04);
constexpr Color kSilhouette = Color::Hex(0x323232);
constexpr float kSparklePause = 0.2F;

const Sprite* FindSprite(std::string_view name, eFoodCategoryType category) {
    return GameManager::Instance().GetSprite(name, GameManager::GetFoodItemGroupSpriteName(category));
}

}  // namespace

void ItemPicture::Show(eFoodCategoryType category, int number, eFoodGradeType grade) {
    SetActive(true);
    m_image->SetSprite(FindSprite(GameManager::GetFoodItemSpriteName(category, number), category));
    // Undoes any scale that a landing bounce has left on the picture.
    m_image->GetNode().SetScale(1);
    // Hides a puff that may still be running from the item shown before.
    m_effectAni->SetActive(false);
    RefreshSparkle(category, number, grade);
}

void ItemPicture::ShowSilhouette(eFoodCategoryType category, int number) {
    Show(category, number, eFoodGradeType::Normal);
    // Show has just tinted the picture white, so the dark tint must be set afterwards.
    Dull(kSilhouette);
}

void ItemPicture::Dull(Color tint) {
    m_image->SetColor(tint);
    HideGlow();
    m_sparkleAni->StopSparkleAnimation();
    m_sparkleAni->SetActive(false);
}

void ItemPicture::HideGlow() {
    m_whiteAni->StopAnimation();
    m_white->SetActive(false);
}

void ItemPicture::PlayLanding() {
    m_imageBounceAni->PlayAnimation();
    m_effectAni->SetActive(true);
    m_effectAni->PlaySpriteAnimation();
}

void ItemPicture::RefreshSparkle(eFoodCategoryType category, int number, eFoodGradeType grade) {
    // Starts from a plain picture, so one that was a silhouette or a rare item before keeps no
    // tint, glow or sparkles.
    Dull(Color::White());
    // Relies on the grades being declared in rising order.
    if (grade < eFoodGradeType::Rare) return;

    m_white->SetActive(true);
    m_white->SetSprite(FindSprite(GameManager::GetFoodItemWhiteSpriteName(category, number), category));
    m_white->SetColor(grade == eFoodGradeType::SuperRare ? kSuperRareGlow : Color::White());
    m_whiteAni->PlayAnimation();
    m_sparkleAni->SetActive(true);
    m_sparkleAni->Init(kSparklePause, 0);
    m_sparkleAni->PlaySparkleAnimation();
}

}  // namespace solvarra
