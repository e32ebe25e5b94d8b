#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace solvarra {

/// Changes a few values, records or lists of a save text, at any depth, and keeps the quoting around them right.
/// Changing bytes blindly would almost always break a layer of it, and never reach the game.
std::string MutateSave(std::string_view text, unsigned seed);

/// The first save with one part taken from the second.
std::string CrossSaves(std::string_view first, std::string_view second, unsigned seed);

}  // namespace solvarra
