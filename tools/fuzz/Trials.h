#pragma once

#include <string>
#include <string_view>

namespace solvarra {

// A trial aborts when the game breaks a promise. The sanitizers watch for the rest.

/// Loads a plain save text and takes it through the rules of a day, without screens. A refused text must change
/// nothing, gold must not go negative, and what is saved must load as the same game.
void TryRules(std::string_view save);

/// Starts the whole game from a plain save text and lets the robot play on. It is a hundred times slower.
void TryScreens(std::string_view save);

/// Has the robot play an early and a late game, and writes their saves into the folder.
void WriteSeeds(const std::string& folder);

}  // namespace solvarra
