#include "popups/effects/UseGoldEffectPopup.h"

namespace solvarra {

void UseGoldEffectPopup::PlayUseGoldEffectAnimation(Vec2, Vec2, OnFinishedMoveAnimationCallback) {}
void UseGoldEffectPopup::ChangeLightImage(eLightColorType) {}
void UseGoldEffectPopup::ChangeSparkleImage(eSparkleColorType) {}

}  // namespace solvarra
