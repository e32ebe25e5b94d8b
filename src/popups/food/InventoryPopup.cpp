#include "popups/food/InventoryPopup.h"

namespace solvarra {

void InventoryPopup::Init(eFoodCategoryType menuType) {
    m_menuType = menuType;
}

}  // namespace solvarra
