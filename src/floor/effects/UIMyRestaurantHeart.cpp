#include "floor/effects/UIMyRestaurantHeart.h"

namespace solvarra {

void UIMyRestaurantHeart::Build(Node&) {}
void UIMyRestaurantHeart::Init() {}
void UIMyRestaurantHeart::PlayFanCustomerHeartAnimation(Vec2, Vec2) {}
void UIMyRestaurantHeart::PlayHeartAnimation(Vec2, OnFinishedMoveHeartCallback) {}
void UIMyRestaurantHeart::RefreshToPosition(Vec2) {}

}  // namespace solvarra
