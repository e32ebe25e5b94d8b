/*
 * Steps through a list of timed animation steps and plays the one that is due. Advance adds each
 * frame's time to a clock that Pause restarts, and the caller hands the step it returns to
 * PlayAnimalFrames.
 */
#include "floor/visitors/IdleProgram.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Time.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

void IdleProgram::SetSteps(std::vector<AnimalAnimationData> steps) {
    m_aniDataList = std::move(steps);
    m_aniDataSeq = 0;
}

void IdleProgram::Pause(float seconds) {
    m_time = 0;
    m_pauseTime = seconds;
}

const AnimalAnimationData* IdleProgram::Advance() {
    m_time += Time::DeltaTime();
    // An empty list must stop here, or the modulo below would divide by zero.
    if (m_time < m_pauseTime || IsEmpty()) return nullptr;

    const AnimalAnimationData& step = m_aniDataList[m_aniDataSeq];
    m_aniDataSeq = (m_aniDataSeq + 1) % m_aniDataList.size();
    Pause(step.durationTime);
    // Points into the list, so it holds only until the next SetSteps.
    return &step;
}

void PlayAnimalFrames(QNSpriteAnimation& frames, std::string_view kind, const AnimalAnimationData& step) {
    const std::string name = Format("{0}_{1}", kind, EnumName(step.aniType));
    frames.StopSpriteAnimation();
    frames.SetSpriteImageArr(GameManager::Instance().GetSpriteArr(name, Format("Animals_{0}", kind)));
    frames.Init(step.framePerSecond, 0, true, step.isLoop, step.loopPauseTime);
    frames.PlaySpriteAnimation();
}

}  // namespace solvarra
