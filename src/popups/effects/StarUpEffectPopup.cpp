/*
 * Scatters rising stars around a position that can be changed later. The popup passes each call on
 * to all its stars, and a star's number decides its side and its delay.
 */
#include "popups/effects/StarUpEffectPopup.h"

#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "platform/Random.h"

namespace solvarra {

namespace {

const PopupTemplate<StarUpEffectPopup> kTemplate;

constexpr float kRiseHeight = 100;
constexpr float kStagger = 0.1F;

}  // namespace

void StarUpEffectPopupItem::PlayStarUpAnimation(int seq, Vec2 position) {
    m_pos = position;
    // Even stars start on the left and odd ones on the right, at least 10 from the middle.
    const float x = seq % 2 == 0 ? Random::Float(-70, -10) : Random::Float(10, 70);
    const float y = Random::Float(-50, 0);
    // Star 3 takes off 0.3 seconds after star 0.
    Rise(position + Vec2{x, y}, kRiseHeight, static_cast<float>(seq) * kStagger);
}

void StarUpEffectPopup::Build(Node& root) {
    for (int seq = 0; StarUpEffectPopupItem * &item : m_itemArr) {
        item = &Instantiate<StarUpEffectPopupItem>(root, Format("Star{0:00}", seq++), "Effect/SparkleYellowEffect");
    }
}

void StarUpEffectPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
}

void StarUpEffectPopup::PlayStarUpAnimation(Vec2 position) {
    // Calling this again restarts the stars, since Rise stops an earlier run first.
    for (int seq = 0; StarUpEffectPopupItem * item : m_itemArr) item->PlayStarUpAnimation(seq++, position);
}

void StarUpEffectPopup::ChangePosition(Vec2 position) {
    for (StarUpEffectPopupItem* item : m_itemArr) item->ChangePosition(position);
}

void StarUpEffectPopup::StopStarUpAnimation() {
    for (StarUpEffectPopupItem* item : m_itemArr) item->StopStarUpAnimation();
}

}  // namespace solvarra
