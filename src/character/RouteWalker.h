#pragma once

#include "character/routes/Route.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNCharacterMoveAnimation;
class QNCharacterMoveWayPointAnimation;

/// What the cat's and the pets' movers share: it walks its own node along a route and reports how that goes.
class RouteWalker : public Component {
public:
    using OnArriveWayPointAnimationCallback = Callback<eDirectionType, eCustomerPosType, eSiblingType>;
    using OnFinishedMoveAnimationCallback = Action;

    /// A new walk replaces both. Either may be empty.
    struct Listeners {
        /// Told how to show each leg but the first, as it begins.
        OnArriveWayPointAnimationCallback onArrive;
        /// Called once at most.
        OnFinishedMoveAnimationCallback onFinished;
    };

    void Build(Node& root);

    /// Gives up the walk along a route, and calls nobody.
    void StopAt(Vec2 position);

protected:
    /// Of the walks between the screens, which no upgrade changes.
    static constexpr float kTravelSpeed = 500;

    static float WorkSpeed();
    Vec2 Here() const;

    void Walk(const Route& route, float speed, Listeners listeners);
    void WalkStraight(Vec2 to, Listeners listeners);
    /// In place of a walk that is not needed: reports its end before it returns.
    void SkipWalk(Listeners listeners);

private:
    void OnArriveWayPointAnimation(eDirectionType directionType, eCustomerPosType posType, eSiblingType siblingType);
    void OnFinishedMoveAnimation();

    QNCharacterMoveAnimation* m_moveAni = nullptr;
    QNCharacterMoveWayPointAnimation* m_moveWayPointAni = nullptr;
    Listeners m_listeners;
};

}  // namespace solvarra
