#include "popups/effects/TipEffectPopup.h"

namespace solvarra {

void TipEffectPopup::Init(Vec2, int, int) {}

}  // namespace solvarra
