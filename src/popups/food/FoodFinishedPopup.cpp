#include "popups/food/FoodFinishedPopup.h"

namespace solvarra {

void FoodFinishedPopup::Init(eFoodCategoryType, eFoodItemType, eFoodGradeType) {}

}  // namespace solvarra
