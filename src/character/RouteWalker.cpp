/*
 * Starts an animation on the walker's own node and passes its reports on to the listeners of the
 * current walk. Build has to come first, as it adds the two animations that the walks use. The
 * animations report to methods of this class, which look up m_listeners at that moment, so storing
 * new listeners redirects the reports.
 */
#include "character/RouteWalker.h"

#include "engine/scene/Node.h"
#include "framework/anim/QNCharacterMoveAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

void RouteWalker::Build(Node& root) {
    m_moveAni = &root.Add<QNCharacterMoveAnimation>();
    m_moveWayPointAni = &root.Add<QNCharacterMoveWayPointAnimation>();
}

void RouteWalker::StopAt(Vec2 position) {
    m_moveWayPointAni->StopAnimation();
    GetNode().SetLocalPosition(position);
}

float RouteWalker::WorkSpeed() {
    return GameManager::Instance().myCharacterMoveSpeed();
}

Vec2 RouteWalker::Here() const {
    return GetNode().LocalPosition();
}

void RouteWalker::Walk(const Route& route, float speed, Listeners listeners) {
    // Stored before the animation starts, so that a report made during the call finds the new
    // listeners.
    m_listeners = std::move(listeners);
    m_moveWayPointAni->PlayMoveAnimation(speed, route.points, {this, &RouteWalker::OnArriveWayPointAnimation},
                                         {this, &RouteWalker::OnFinishedMoveAnimation});
}

void RouteWalker::WalkStraight(Vec2 to, Listeners listeners) {
    m_listeners = std::move(listeners);
    m_moveAni->PlayMoveAnimation(to, kTravelSpeed, {this, &RouteWalker::OnFinishedMoveAnimation});
}

void RouteWalker::SkipWalk(Listeners listeners) {
    m_listeners = std::move(listeners);
    OnFinishedMoveAnimation();
}

void RouteWalker::OnArriveWayPointAnimation(eDirectionType directionType, eCustomerPosType posType,
                                            eSiblingType siblingType) {
    m_listeners.onArrive(directionType, posType, siblingType);
}

void RouteWalker::OnFinishedMoveAnimation() {
    m_listeners.onFinished.RunOnce();
}

}  // namespace solvarra
