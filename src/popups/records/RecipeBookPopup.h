#pragma once

#include "framework/TapToClosePopup.h"

namespace solvarra {

/// Everything that the player has cooked or bought, and the rewards for it.
class RecipeBookPopup : public TapToClosePopup {};

}  // namespace solvarra
