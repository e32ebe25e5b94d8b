#pragma once

#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// An animation that goes out and back `bounceCount` times; `durationTime` is the length of all bounces together.
template <class Target, class Value>
class QNBounceAnimation : public QNLinearAnimation<Target, Value> {
public:
    using OnLoopPauseCallback = Action;
    using QNLinearAnimation<Target, Value>::QNLinearAnimation;
    using QNAnimation::StartAnimation;

    void SetLoopPauseTime(float seconds) { loopPauseTime = seconds; }
    /// Called at the far end of every bounce, until the run finishes or is stopped.
    void SetOnLoopPauseCallback(OnLoopPauseCallback callback) { m_onLoopPauseCallback = std::move(callback); }

    /// At least 1.
    int bounceCount = 1;
    bool isLoop = false;
    float loopPauseTime = 0;

protected:
    /// Where leg `leg` of a bounce starts. The last leg ends where the first starts.
    virtual Value Corner(int leg) const = 0;
    virtual int LegsPerBounce() const { return 2; }
    virtual void PauseBetweenCycles() { this->PauseOnTimer(loopPauseTime); }
    virtual void FinishBounces() { this->Finish(); }

    void SetTiming(float duration, float startPause, int count, bool loop, float loopPause) {
        this->durationTime = duration;
        this->startPauseTime = startPause;
        bounceCount = count;
        isLoop = loop;
        loopPauseTime = loopPause;
    }

    void PlayBounces(Action callback, std::string_view noTargets) {
        this->PlayWithTimerPause(std::move(callback), Corner(0), Corner(1), noTargets);
        BeginCycle();
    }

    void StopBounces() {
        m_onLoopPauseCallback = nullptr;
        this->Halt();
    }

    void OnDisable() override {
        m_onLoopPauseCallback = nullptr;
        QNAnimation::OnDisable();
    }

private:
    void BeginCycle() {
        m_currBouceCount = 0;
        this->m_durationTime = this->durationTime / static_cast<float>(LegsPerBounce() * bounceCount);
        GoToLeg(0);
    }

    void GoToLeg(int leg) {
        m_leg = leg;
        this->BeginLeg(Corner(leg), Corner((leg + 1) % LegsPerBounce()), this->m_durationTime);
    }

    void OnLegEnd() final {
        if (m_leg + 1 < LegsPerBounce()) {
            GoToLeg(m_leg + 1);
            if (m_leg == 1) m_onLoopPauseCallback();
        } else if (++m_currBouceCount < bounceCount) {
            GoToLeg(0);
        } else if (isLoop) {
            BeginCycle();
            PauseBetweenCycles();
        } else {
            m_onLoopPauseCallback = nullptr;
            FinishBounces();
        }
    }

    OnLoopPauseCallback m_onLoopPauseCallback;
    int m_leg = 0;
    int m_currBouceCount = 0;
};

}  // namespace solvarra
