#pragma once

#include "state/GameTypes.h"

namespace solvarra {

/// If the tutorial stands at `from`, moves it to `to` and shows that step's hint. Tells whether it did.
bool AdvanceTutorial(eTutorialType from, eTutorialType to);

}  // namespace solvarra
