#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class QNTweenAnimation;
enum class eDirectionType;

/// The pointing finger that shows the player where to tap: at the day's next button, or at any spot from one of four
/// sides.
class UIMenuFingerController : public Component {
public:
    void Build(Node& root);

    void Init() { PlayDisappearAnimation(); }
    /// Hides every finger, and calls off the hints that have not shown yet.
    void PlayDisappearAnimation();
    void StopFingerAnimaton() { PlayDisappearAnimation(); }

    // Each points at its button after that many seconds.
    void PlayGoToSolvarraAnimation(float pauseTime);
    void PlayGoToCookAnimation(float pauseTime);
    void PlayOpenRestaurantAnimation(float pauseTime);

    /// The direction is the way that the finger points.
    void PlayFingerAnimation(eDirectionType direction, Vec2 position);

private:
    void OnDisable() override { PlayDisappearAnimation(); }
    void PointAtButton(Vec2 from, float pauseTime);

    QNTweenAnimation* m_iconFingerDown = nullptr;
    QNTweenAnimation* m_iconFingerUp = nullptr;
    QNTweenAnimation* m_iconFingerLeft = nullptr;
    QNTweenAnimation* m_iconFingerRight = nullptr;
    PendingActions m_pendingHints;
};

}  // namespace solvarra
