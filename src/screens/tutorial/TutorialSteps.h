#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/Messages.h"
#include "screens/tutorial/CharacterMessageData.h"

namespace solvarra {

/// How the cat behaves while it says a step's lines.
enum class TutorialMood { Ordinary, Loving, JustWoken };

enum class FingerDirection { Up, Right, Down };

/// Where and how a step's lines are said.
struct TutorialMessage {
    float y = 0;
    /// What the menu bar is told after the last line, to bring out the button that the lines spoke of.
    eMessageType reveals = eMessageType::None;
    TutorialMood mood = TutorialMood::Ordinary;
};

/// A hint that slides from one place to the other, again and again.
struct TutorialFinger {
    FingerDirection direction = FingerDirection::Down;
    Vec2 fromPos;
    Vec2 toPos;
};

/// What the overlay shows for one step: lines, a finger, or the one and then the other.
struct TutorialStep {
    eTutorialType type = eTutorialType::None;
    /// Before anything shows, to let the screen settle.
    float delay = 0;
    std::optional<TutorialMessage> message;
    std::optional<TutorialFinger> finger;
};

inline constexpr CharacterMessageData kTalkingEmote{eCharacterMessageType::Talking, 0.2F, 2, true, 0.2F};

/// Any step that shows nothing gives an empty record.
const TutorialStep& GetTutorialStep(eTutorialType type);

/// The emotes of a mood, in the order in which the cat goes round them. The length of its idle moments is drawn anew.
std::vector<CharacterMessageData> MakeEmoteScript(TutorialMood mood);

}  // namespace solvarra
