#pragma once

#include "floor/effects/FloatingWords.h"
#include "framework/UpdateManager.h"

namespace solvarra {

/// Floating words that come in bursts for as long as their clock runs.
class WordBursts : public FloatingWords, public IUpdateable {
public:
    void QN_OnUpdate() final;

protected:
    /// Seconds from one burst to the next.
    virtual float NextPause() const = 0;
    virtual Routine Burst() = 0;

    bool IsRunning() const { return m_checkTime; }
    void StartBursts(float firstPause);
    /// A burst that has begun goes on to its end.
    void StopBursts();

private:
    bool m_checkTime = false;
    float m_time = 0;
    float m_pauseTime = 0;
};

}  // namespace solvarra
