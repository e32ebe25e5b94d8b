#include "screens/market/UIMenuSolvarra.h"

namespace solvarra {

void UIMenuSolvarra::Build(Node&) {}
void UIMenuSolvarra::Init() {}
void UIMenuSolvarra::PlayAppearAnimation() {}
void UIMenuSolvarra::PlayDisappearAnimation() {}
void UIMenuSolvarra::PlayInventoryItemAddAnimation(int, int, eFoodCategoryType, eFoodItemType, Action) {}
void UIMenuSolvarra::PlayInventoryItemAddAnimation(Action) {}
void UIMenuSolvarra::RefreshCount(eFoodCategoryType) {}
void UIMenuSolvarra::Tutorial_ShowBtnInventory() {}
void UIMenuSolvarra::Tutorial_ShowBtnGoToMyRestaurant() {}

}  // namespace solvarra
