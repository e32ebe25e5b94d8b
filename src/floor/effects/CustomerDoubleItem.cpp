/*
 * Runs a badge through two phases. PlayAppearAnimation stamps it at the counter and sets a timer,
 * which then starts the rise and the fade together.
 */
#include "floor/effects/CustomerDoubleItem.h"

#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/kit/Flipbook.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFromY = 170;
constexpr float kToY = 270;
constexpr float kStayTime = 1;
constexpr float kLeaveTime = 0.5F;

}  // namespace

void CustomerDoubleItem::PlayAppearAnimation() {
    const float x = GameManager::Instance().GetCounterPosition().x;
    // Only prepared here; the move is played when the timer ends, so the node has to be put at its
    // start by hand.
    m_moveAni->Init({x, kFromY}, {x, kToY}, kLeaveTime);
    GetNode().SetLocalPosition({x, kFromY});
    // A badge is reused, so the fade of its last showing has to be undone.
    m_canvasAni->Init(1);
    m_scaleAni->PlayAnimation();
    ui::PlayBurst(*m_effectAni);
    QNTimerController::Instance().PlayTimerAnimation(kStayTime, {this, &CustomerDoubleItem::PlayDisappaerAnimation});
}

void CustomerDoubleItem::PlayDisappaerAnimation() {
    m_moveAni->PlayAnimation();
    m_canvasAni->PlayDisappearAnimation(kLeaveTime);
}

}  // namespace solvarra
