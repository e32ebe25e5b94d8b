#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// What an animal can be seen doing; part of its sprites' names.
NAMED_ENUM(eAnimaitonType, None, Blink, Eat, Eatting, Heart, LookAround, SitDown, Sitting, Sitting_Blink, Sitting_Sleep,
           Sitting_TailWagging, StandBy, StandUp, Walk, TailWagging, Count);

/// One step of the program that an idle animal goes through.
struct AnimalAnimationData {
    eAnimaitonType aniType = eAnimaitonType::None;
    /// Despite its name, the seconds that each frame is shown.
    float framePerSecond = 0;
    float durationTime = 0;
    bool isLoop = false;
    float loopPauseTime = 0;
};

}  // namespace solvarra
