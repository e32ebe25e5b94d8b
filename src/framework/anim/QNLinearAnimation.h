#pragma once

#include "engine/scene/Time.h"
#include "framework/anim/QNValueAnimation.h"

namespace solvarra {

/// An animation that carries its value along straight legs, each over a duration.
template <class Target, class Value>
class QNLinearAnimation : public QNValueAnimation<Target, Value> {
public:
    using QNValueAnimation<Target, Value>::QNValueAnimation;

    void SetStartPauseTime(float seconds) { startPauseTime = seconds; }

    float durationTime = 1;
    float startPauseTime = 0;

protected:
    /// The targets stand exactly at the leg's end.
    virtual void OnLegEnd() { this->Finish(); }

    void BeginLeg(Value from, Value to, float seconds) {
        m_from = from;
        m_to = to;
        m_durationTime = seconds;
        this->m_time = 0;
    }

    /// A whole play of one leg, with a start pause that the component counts itself.
    void PlayWithInlinePause(Action callback, Value from, Value to, std::string_view noTargets) {
        this->Begin(std::move(callback), from, noTargets);
        BeginLeg(from, to, durationTime);
        if (startPauseTime > 0) this->PauseInline(startPauseTime);
    }

    /// The same with a start pause that the timer service counts.
    void PlayWithTimerPause(Action callback, Value from, Value to, std::string_view noTargets) {
        this->Begin(std::move(callback), from, noTargets);
        BeginLeg(from, to, durationTime);
        if (startPauseTime > 0) this->PauseOnTimer(startPauseTime);
    }

    void Advance() override {
        const bool ended = Time::Reached(this->m_time, m_durationTime);
        this->ShowTick(ended ? m_to : Lerp(m_from, m_to, this->m_time / m_durationTime));
        if (ended) OnLegEnd();
    }

    Value m_from{};
    Value m_to{};
    float m_durationTime = 0;
};

}  // namespace solvarra
