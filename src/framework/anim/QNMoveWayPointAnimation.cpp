/*
 * Chains one leg per point, each starting where the last one ended, with the start pause before
 * the first leg only.
 */
#include "framework/anim/QNMoveWayPointAnimation.h"

namespace solvarra {

void QNMoveWayPointAnimation::Init(Vec2 from, const std::vector<Vec2>& toPositionList, float duration,
                                   float startPause) {
    fromPosition = from;
    toPosition = toPositionList;
    durationTime = duration;
    startPauseTime = startPause;
}

void QNMoveWayPointAnimation::PlayAnimation(Action callback) {
    // Calling front() below on an empty list would be undefined.
    if (toPosition.empty()) {
        Log::Warning("QNMoveWayPointAnimation:: PlayAnimation - toPosition Count is 0.");
        return;
    }
    m_toPositionSeq = 0;
    PlayWithTimerPause(std::move(callback), fromPosition, toPosition.front(),
                       "QNMoveWayPointAnimation:: PlayAnimation - m_imageList is null.");
}

void QNMoveWayPointAnimation::OnLegEnd() {
    // With three points the index goes to 1 and 2, and at 3 the play finishes.
    if (++m_toPositionSeq < toPosition.size()) {
        BeginLeg(m_to, toPosition[m_toPositionSeq], durationTime);
    } else {
        Finish();
    }
}

}  // namespace solvarra
