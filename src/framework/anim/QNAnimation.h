#pragma once

#include "engine/scene/Component.h"
#include "framework/UpdateManager.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

/// What all ticked animation components have in common.
///
/// Settings are public fields; a play starts over from them and replaces the finished callback without calling it. The
/// component is on the tick list while it runs, even on an inactive node. When its node is deactivated it stops where
/// it is, calls nothing, and waits for the next play.
class QNAnimation : public Component, public IUpdateable {
public:
    using OnFinishedAnimationCallback = Action;

    /// False also during a pause that the timer service counts.
    bool IsPlay() const { return m_checkTime; }

    void QN_OnUpdate() final;

protected:
    /// One tick of a run; `m_time` already has this frame in it.
    virtual void Advance() = 0;
    void OnDisable() override;

    /// Starts running from time 0.
    void Run();
    /// Stops running and leaves the tick list, without a callback. A pending restart will do nothing.
    void Halt();
    /// Calls back, then leaves the tick list, unless the callback has played the component again.
    void Finish();
    /// Leaves the tick list, then calls back.
    void HaltAndCallBack();

    /// A pause that the component counts itself. The run goes on in the tick after the one that ends it.
    void PauseInline(float seconds);
    /// A pause that the timer service counts. Of several, the first to end lets the run go on.
    void PauseOnTimer(float seconds);
    /// Ends a pause that the timer service counted.
    void StartAnimation();

    /// For animations that go in steps: whether `m_pauseTime` is over. If so the time starts again at 0, so there is at
    /// most one step in a frame.
    bool TakeStep();

    OnFinishedAnimationCallback m_onFinishedAnimationCallback;
    /// Whether it runs.
    bool m_checkTime = false;
    /// Seconds spent in the current pause, leg or step.
    float m_time = 0;
    float m_pauseTime = 0;
    /// Stopped on purpose, as opposed to pausing.
    bool m_checkLoopStop = false;
    /// Called off when the node is deactivated.
    PendingActions m_pending;

private:
    bool m_checkPauseTime = false;
    /// Kept, so that the pauses of a loop allocate nothing.
    Action m_restart;
};

}  // namespace solvarra
