#include "floor/food/UIMyRestaurantRemainFood.h"

namespace solvarra {

void UIMyRestaurantRemainFood::Build(Node&) {}
void UIMyRestaurantRemainFood::PlayCurrentRemainFoodAni(int) {}

}  // namespace solvarra
