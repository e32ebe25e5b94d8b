#pragma once

#include "state/GameTypes.h"

namespace solvarra {

/// One emote in the script that the tutorial's cat acts while it talks.
struct CharacterMessageData {
    eCharacterMessageType messageType = eCharacterMessageType::None;
    /// Despite its name, the seconds that each frame is shown.
    float framePerSecond = 0;
    /// The seconds until the script's next emote.
    float durationTime = 0;
    bool isLoop = false;
    float loopPauseTime = 0;
};

}  // namespace solvarra
