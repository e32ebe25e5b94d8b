#pragma once

#include <vector>

#include "framework/anim/QNWalker.h"
#include "framework/anim/WayPointData.h"

namespace solvarra {

/// Walks its node along a route. A leg that takes too long is given up for the next; the last one ends with a jump.
class QNCharacterMoveWayPointAnimation : public QNWalker {
public:
    using OnArriveWayPointCallback = Callback<eDirectionType, eCustomerPosType, eSiblingType>;

    static constexpr float TIME_OVER_LONG = 7;

    /// Starts from where the node stands. `onArriveWayPoint` is told how to show each leg but the first, as it begins.
    void PlayMoveAnimation(float speed, const std::vector<WayPointData>& wayPointList,
                           OnArriveWayPointCallback onArriveWayPoint = nullptr,
                           OnFinishedMoveAnimationCallback onFinished = nullptr);
    void StopAnimation() { m_isMove = false; }
    void SetTimeOverPauseTime_Long() { m_timeOverPauseTime = TIME_OVER_LONG; }

    void QN_OnUpdate() override;

private:
    void BeginLeg(std::size_t seq);
    void GoToNextPoint();

    std::vector<WayPointData> m_wayPointList;
    std::size_t m_wayPointSeq = 0;
    float m_timeOverTime = 0;
    float m_timeOverPauseTime = 3;
    OnArriveWayPointCallback m_onArriveWayPointCallback;
};

}  // namespace solvarra
