#pragma once

#include "popups/food/StockBox.h"

namespace solvarra {

/// A cell of the kitchen's pantry. It remembers its ingredient while that lies on the countertop.
class UICookInventoryItem : public StockBox {
public:
    /// Gets the cell's place and what it holds.
    using OnClickInventoryItemCallback = Callback<int, eFoodItemType, eFoodGradeType>;

    void Init(int seq, eFoodItemType type, eFoodGradeType gradeType, OnClickInventoryItemCallback callback);
    /// Its unit goes to the countertop, and comes back.
    void MinusCount();
    void AddCount();
    /// Whether its unit is of this kind and lies on the countertop.
    bool Misses(eFoodItemType type) const { return m_itemType == eItemType::Item && m_type == type && m_count == 0; }
    void OnClickBtn() override;

private:
    int m_count = 0;
    eFoodItemType m_type = eFoodItemType::None;
    eFoodGradeType m_gradeType = eFoodGradeType::None;
    OnClickInventoryItemCallback m_onClickInventoryItemCallback;
};

}  // namespace solvarra
