#include "popups/food/ItemInformationPopup.h"

namespace solvarra {

void ItemInformationPopup::Init(eFoodCategoryType, eFoodItemType, eFoodGradeType) {}

}  // namespace solvarra
