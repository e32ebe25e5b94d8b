/*
 * Adds up frame time until the current pause is over, then starts a burst routine and asks for the
 * next pause, between StartBursts and StopBursts.
 */
#include "floor/effects/WordBursts.h"

#include "engine/scene/Time.h"

namespace solvarra {

void WordBursts::StartBursts(float firstPause) {
    JoinTickList();
    m_checkTime = true;
    m_time = 0;
    m_pauseTime = firstPause;
}

void WordBursts::StopBursts() {
    m_checkTime = false;
    LeaveTickList();
}

void WordBursts::QN_OnUpdate() {
    m_time += Time::DeltaTime();
    if (m_time < m_pauseTime) return;
    m_time = 0;
    m_pauseTime = NextPause();
    StartRoutine(Burst());
}

}  // namespace solvarra
