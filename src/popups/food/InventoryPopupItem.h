#pragma once

#include "popups/food/StockBox.h"

namespace solvarra {

/// A box of the inventory popup. Tapping a unit opens the card about it.
class InventoryPopupItem : public StockBox {
public:
    void Init(int seq, eFoodCategoryType categoryType, eFoodItemType type, eFoodGradeType gradeType);
    void OnClickBtn() override;

private:
    template <class Card>
    void ShowCard() const;

    eFoodCategoryType m_categoryType = eFoodCategoryType::None;
    eFoodItemType m_type = eFoodItemType::None;
    eFoodGradeType m_gradeType = eFoodGradeType::None;
};

}  // namespace solvarra
