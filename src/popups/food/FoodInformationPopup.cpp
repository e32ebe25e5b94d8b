#include "popups/food/FoodInformationPopup.h"

namespace solvarra {

void FoodInformationPopup::Init(int, std::string_view, eFoodGradeType) {}

}  // namespace solvarra
