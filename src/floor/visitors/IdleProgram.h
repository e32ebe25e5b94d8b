#pragma once

#include <string_view>
#include <vector>

#include "floor/visitors/AnimalAnimationData.h"

namespace solvarra {

class QNSpriteAnimation;

/// Goes round and round an animal's idle steps, giving each its time. The animal shows them.
class IdleProgram {
public:
    /// The first of them comes next.
    void SetSteps(std::vector<AnimalAnimationData> steps);
    bool IsEmpty() const { return m_aniDataList.empty(); }
    /// The next step is due this long from now.
    void Pause(float seconds);
    /// Lets one frame pass. Returns the step that begins now, if one does.
    const AnimalAnimationData* Advance();

private:
    std::vector<AnimalAnimationData> m_aniDataList;
    std::size_t m_aniDataSeq = 0;
    float m_time = 0;
    float m_pauseTime = 0;
};

/// Shows a step from its first frame. `kind` is the animal as its sprites name it: "Cow", "Chicken".
void PlayAnimalFrames(QNSpriteAnimation& frames, std::string_view kind, const AnimalAnimationData& step);

}  // namespace solvarra
