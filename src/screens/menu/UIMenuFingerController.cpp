/*
 * Shows a finger that strokes toward a button or beside any given spot. The button hints wait in
 * m_pendingHints and share the downward finger, while PlayFingerAnimation shows one of the four at
 * once. Showing one finger does not hide another; PlayDisappearAnimation clears them all.
 */
#include "screens/menu/UIMenuFingerController.h"

#include "framework/anim/QNTweenAnimation.h"
#include "framework/anim/WayPointData.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kStrokeTime = 0.8F;
constexpr float kStroke = 50;
constexpr Vec2 kAboveLowerButton{0, -350};
constexpr Vec2 kAboveUpperButton{0, -185};
// From -350, for example, the finger moves down to -430.
constexpr Vec2 kButtonStroke{0, -80};

void Point(QNTweenAnimation& finger, Vec2 from, Vec2 stroke) {
    finger.SetActive(true);
    finger.PlayMoveAnimation(from, from + stroke, kStrokeTime, 0, true);
}

}  // namespace

void UIMenuFingerController::PlayDisappearAnimation() {
    // Otherwise a hint that is still waiting would bring its finger back after this call.
    m_pendingHints.Cancel();
    for (QNTweenAnimation* finger : {m_iconFingerDown, m_iconFingerUp, m_iconFingerLeft, m_iconFingerRight}) {
        finger->StopAnimation();
        finger->SetActive(false);
    }
}

void UIMenuFingerController::PlayGoToSolvarraAnimation(float pauseTime) {
    PointAtButton(kAboveLowerButton, pauseTime);
}

void UIMenuFingerController::PlayGoToCookAnimation(float pauseTime) {
    const GameManager& game = GameManager::Instance();
    // Both must hold for the upper spot at -185. With no food in the inventory, the finger starts
    // at -350.
    const bool raised = game.restaurantData().checkAlreadyInvite_Cook() && game.GetInventoryCount_Food() > 0;
    PointAtButton(raised ? kAboveUpperButton : kAboveLowerButton, pauseTime);
}

void UIMenuFingerController::PlayOpenRestaurantAnimation(float pauseTime) {
    PointAtButton(kAboveLowerButton, pauseTime);
}

void UIMenuFingerController::PointAtButton(Vec2 from, float pauseTime) {
    m_pendingHints.After(pauseTime, [this, from] { Point(*m_iconFingerDown, from, kButtonStroke); });
}

void UIMenuFingerController::PlayFingerAnimation(eDirectionType direction, Vec2 position) {
    switch (direction) {
        // These strokes run against the way the finger points: a left one placed at x 100 moves to
        // 150. The button hints move the way they point.
        case eDirectionType::Left: Point(*m_iconFingerLeft, position, {kStroke, 0}); break;
        case eDirectionType::Right: Point(*m_iconFingerRight, position, {-kStroke, 0}); break;
        case eDirectionType::Up: Point(*m_iconFingerUp, position, {0, -kStroke}); break;
        case eDirectionType::Down: Point(*m_iconFingerDown, position, {0, kStroke}); break;
        default: break;
    }
}

}  // namespace solvarra
