#include "floor/food/UIMyRestaurantFoodGroup.h"

namespace solvarra {

Vec2 UIMyRestaurantFoodGroup::GetFoodPosition(int) {
    return {};
}
void UIMyRestaurantFoodGroup::Build(Node&) {}
void UIMyRestaurantFoodGroup::EnableFood(eFoodCategoryType, int, int, int, int, float, int, int) {}
void UIMyRestaurantFoodGroup::ShowFoodTip(int) {}
void UIMyRestaurantFoodGroup::PlayStandByCleanPlateAnimation(int) {}
void UIMyRestaurantFoodGroup::ChangeWaitingNextOrder(int) {}
void UIMyRestaurantFoodGroup::DisableFood(int) {}
void UIMyRestaurantFoodGroup::DisableAllFood() {}
UIMyRestaurantFood* UIMyRestaurantFoodGroup::GetServedFood(int) const {
    return {};
}
bool UIMyRestaurantFoodGroup::CheckDisableFood(int) const {
    return {};
}
Vec2 UIMyRestaurantFoodGroup::GetCleanSeatPos() const {
    return {};
}
UIMyRestaurantFood* UIMyRestaurantFoodGroup::Find(int, std::string_view) const {
    return {};
}
const UIMyRestaurantFood* UIMyRestaurantFoodGroup::FirstToClean() const {
    return {};
}

}  // namespace solvarra
