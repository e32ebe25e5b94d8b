#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Singleton.h"

namespace solvarra {

/// Runs actions once, after a delay in game time. Its timers are pooled, and any number may wait at once.
///
///     QNTimerController::Instance().PlayTimerAnimation(0.5F, {this, &Door::Close});
class QNTimerController : public Singleton<QNTimerController> {
public:
    QNTimerController();
    ~QNTimerController();

    /// There is no cancelling: the action checks whether it is still wanted. It is dropped if its owner is gone.
    void PlayTimerAnimation(float durationTime, Action callback);
    /// Discards whatever still waits. For a scene reload, together with `UpdateManager::Clear`.
    void Clear();

private:
    struct Slot;

    /// The slot number of an idle timer, which is made if the pool is empty.
    int GetTimer();
    void OnFinishedTimer(int index);

    std::vector<std::unique_ptr<Slot>> m_timerList;
    /// The numbers of the slots in which nothing waits.
    std::vector<int> m_timerPoolList;
    /// Made once and shared by all timers, so that a request allocates nothing.
    Callback<int> m_onFinishedTimer;
};

}  // namespace solvarra
