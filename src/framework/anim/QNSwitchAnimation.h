#pragma once

#include "framework/anim/QNValueAnimation.h"

namespace solvarra {

/// An animation that shows its start and end values in turn, with nothing in between. Without a loop it switches once.
template <class Value>
class QNSwitchAnimation : public QNValueAnimation<Node, Value> {
public:
    using QNValueAnimation<Node, Value>::QNValueAnimation;

    /// Calls back at once.
    void StopAnimation() { this->Finish(); }

    /// Before the first switch, unless there is a start pause.
    float pauseTime = 0.1F;
    float startPauseTime = 0;
    bool isLoop = false;
    /// Between the later switches.
    float loopPauseTime = 0;

protected:
    virtual Value Side(bool end) const = 0;

    void SetTiming(float pause, float startPause, bool loop, float loopPause) {
        pauseTime = pause;
        startPauseTime = startPause;
        isLoop = loop;
        loopPauseTime = loopPause;
    }

    void PlaySwitches(Action callback, std::string_view noTargets) {
        m_showsEnd = false;
        this->Begin(std::move(callback), Side(m_showsEnd), noTargets);
        this->m_pauseTime = startPauseTime > 0 ? startPauseTime : pauseTime;
    }

private:
    void Advance() final {
        if (!this->TakeStep()) return;
        m_showsEnd = !m_showsEnd;
        this->ShowTick(Side(m_showsEnd));
        this->m_pauseTime = loopPauseTime;
        if (!isLoop) this->Finish();
    }

    bool m_showsEnd = false;
};

}  // namespace solvarra
