#pragma once

#include "engine/core/Callback.h"
#include "framework/UpdateManager.h"

namespace solvarra {

/// A one-shot timer that can be stopped and prolonged. It is no component: keep it as a plain member.
class QNTimerAnimation final : public IUpdateable {
public:
    using OnFinishedCallback = Action;
    using OnFinishedTimerCallback = Callback<int>;

    void PlayAnimation(float time, OnFinishedCallback callback);
    /// For a pool of timers: the callback is told `index`.
    void PlayAnimation(int index, float time, OnFinishedTimerCallback timerCallback);
    /// Drops the callbacks.
    void StopAnimation();

    void AddTime(float time) { m_pauseTime += time; }
    /// Starts the wait over and makes it longer by `time`.
    void ResetTimer(float time);
    bool IsPlay() const { return m_checkTime; }

    void QN_OnUpdate() override;

private:
    void Start(float time);

    OnFinishedCallback m_onFinishedCallback;
    OnFinishedTimerCallback m_onFinishedTimerCallback;
    bool m_checkTime = false;
    float m_time = 0;
    float m_pauseTime = 0;
    int m_index = 0;
};

}  // namespace solvarra
