#pragma once

#include "popups/food/StockBox.h"

namespace solvarra {

/// A box of the list of cooked dishes.
class FoodListPopupItem : public StockBox {
public:
    /// Gets the dish's number, price and grade.
    using OnClickCallback = Callback<int, int, eFoodGradeType>;

    void Init(int seq, int foodIndex, int foodPrice, eFoodGradeType gradeType, OnClickCallback callback);
    void OnClickBtn() override;

private:
    int m_foodIndex = 0;
    int m_foodPrice = 0;
    eFoodGradeType m_foodGradeType = eFoodGradeType::Normal;
    OnClickCallback m_onClickCallback;
};

}  // namespace solvarra
