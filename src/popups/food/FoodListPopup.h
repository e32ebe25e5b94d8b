/*
 * Declares the popup that lists cooked dishes as pooled boxes on a set of shelves and takes the
 * taps on them.
 */
#pragma once

#include "framework/TapToClosePopup.h"
#include "framework/kit/Pool.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class FoodListPopupItem;
class StockShelves;

/// The cooked dishes that wait to be served.
class FoodListPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;

    void RefreshItemList();
    void OnClickItem(int foodIndex, int price, eFoodGradeType gradeType);
    void OnClickPurchase(int seq);

private:
    // Null until Build has instantiated the shelves on the popup's card.
    StockShelves* m_shelves = nullptr;
    Pool<FoodListPopupItem> m_itemList;
};

}  // namespace solvarra
