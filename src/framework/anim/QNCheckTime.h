#pragma once

#include "engine/core/Callback.h"
#include "framework/UpdateManager.h"

namespace solvarra {

/// A timer that can fire again and again, at random intervals. It is no component: keep it as a plain member.
class QNCheckTime final : public IUpdateable {
public:
    using OnFinishedCheckTimeCallback = Action;

    /// The first wait is `pauseTime`; those of a loop are drawn from the range.
    void StartCheckTime(bool isLoop, float pauseTime, float pauseTimeMin, float pauseTimeMax,
                        OnFinishedCheckTimeCallback callback);
    /// The time waited so far still counts.
    void ChangePauseTime(float pauseTime, float pauseTimeMin, float pauseTimeMax);
    void StopCheckTime();

    void QN_OnUpdate() override;

private:
    OnFinishedCheckTimeCallback m_onFinishedCheckTimeCallback;
    bool m_isLoop = false;
    bool m_checkTime = false;
    float m_time = 0;
    float m_pauseTime = 0;
    float m_pauseTimeMin = 0;
    float m_pauseTimeMax = 0;
};

}  // namespace solvarra
