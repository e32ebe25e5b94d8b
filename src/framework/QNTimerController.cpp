/*
 * Runs delayed actions on pooled slots. A request takes an idle slot, stores its action there and
 * starts the timer, which reports the slot's number when it ends.
 */
#include "framework/QNTimerController.h"

#include "engine/core/Log.h"
#include "framework/anim/QNTimerAnimation.h"

namespace solvarra {

struct QNTimerController::Slot {
    QNTimerAnimation timer;
    Action callback;
};

QNTimerController::QNTimerController() : m_onFinishedTimer(this, &QNTimerController::OnFinishedTimer) {}

QNTimerController::~QNTimerController() = default;

void QNTimerController::PlayTimerAnimation(float durationTime, Action callback) {
    // Checked now: an action that is empty when its time comes has merely outlived its owner.
    if (!callback) {
        Log::Warning("QNTimerController:: PlayTimerAnimation - callback is null.");
        return;
    }
    const int index = GetTimer();
    Slot& slot = *m_timerList[static_cast<std::size_t>(index)];
    slot.callback = std::move(callback);
    slot.timer.PlayAnimation(index, durationTime, m_onFinishedTimer);
}

void QNTimerController::Clear() {
    // Rebuilt from nothing, for the idle slots are in the pool already and would be listed twice.
    m_timerPoolList.clear();
    for (int index = 0; const auto& slot : m_timerList) {
        slot->timer.StopAnimation();
        slot->callback = nullptr;
        m_timerPoolList.push_back(index++);
    }
}

int QNTimerController::GetTimer() {
    if (m_timerPoolList.empty()) {
        m_timerList.push_back(std::make_unique<Slot>());
        // With room for every slot, returning a number never allocates.
        m_timerPoolList.reserve(m_timerList.capacity());
        return static_cast<int>(m_timerList.size()) - 1;
    }
    const int index = m_timerPoolList.back();
    m_timerPoolList.pop_back();
    return index;
}

void QNTimerController::OnFinishedTimer(int index) {
    // The number goes back before the action runs, so an action that requests another timer may be
    // given this same slot.
    m_timerPoolList.push_back(index);
    m_timerList[static_cast<std::size_t>(index)]->callback.RunOnce();
}

}  // namespace solvarra
