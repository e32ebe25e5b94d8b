#include "floor/visitors/IdleProgram.h"

#include <utility>

#include "engine/scene/Time.h"

namespace solvarra {

void IdleProgram::Start(std::vector<AnimalAnimationData> steps, float firstPause) {
    m_aniDataList = std::move(steps);
    m_aniDataSeq = 0;
    m_checkTime = true;
    m_time = 0;
    m_pauseTime = firstPause;
}

const AnimalAnimationData* IdleProgram::Advance() {
    if (!m_checkTime) return nullptr;
    m_time += Time::DeltaTime();
    if (m_time < m_pauseTime) return nullptr;

    const AnimalAnimationData& step = m_aniDataList.at(m_aniDataSeq);
    m_aniDataSeq = (m_aniDataSeq + 1) % m_aniDataList.size();
    m_time = 0;
    m_pauseTime = step.durationTime;
    return &step;
}

}  // namespace solvarra
