#include "floor/effects/OneMoreFood.h"

namespace solvarra {

void OneMoreFood::Build(Node&) {}
void OneMoreFood::PlayOneMoreFoodAnimation(int, int, Vec2, OnFinishedCallback) {}

}  // namespace solvarra
