#pragma once

#include "popups/food/ItemCardPopup.h"

namespace solvarra {

/// The card about an ingredient.
class ItemInformationPopup : public ItemCardPopup {
public:
    void Build(Node& root);
    void Init(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade);

private:
    Label* m_price = nullptr;
};

}  // namespace solvarra
