#include "floor/effects/CheeringEffect.h"

namespace solvarra {

void CheeringEffect::Build(Node&) {}
void CheeringEffect::Init() {}
void CheeringEffect::PlayCheeringEffectAnimation() {}
float CheeringEffect::NextPause() const {
    return {};
}
Routine CheeringEffect::Burst() {
    co_return;
}

}  // namespace solvarra
