#pragma once

#include <vector>

#include "floor/visitors/AnimalAnimationData.h"

namespace solvarra {

/// Goes round and round an animal's idle steps, giving each its time. The animal shows them.
class IdleProgram {
public:
    /// The first step is due after `firstPause`. There must be one.
    void Start(std::vector<AnimalAnimationData> steps, float firstPause);
    void Stop() { m_checkTime = false; }
    /// Lets one frame pass. Returns the step that begins now, if one does.
    const AnimalAnimationData* Advance();

private:
    std::vector<AnimalAnimationData> m_aniDataList;
    std::size_t m_aniDataSeq = 0;
    bool m_checkTime = false;
    float m_time = 0;
    float m_pauseTime = 0;
};

}  // namespace solvarra
