#include "floor/effects/EatEffect.h"

namespace solvarra {

void EatEffect::Build(Node&) {}
void EatEffect::Init() {}
void EatEffect::PlayEatEffectAnimation(int, Vec2) {}
void EatEffect::StopEatEffectAnimation(int) {}
float EatEffect::NextPause() const {
    return {};
}
Routine EatEffect::Burst() {
    co_return;
}

}  // namespace solvarra
