#pragma once

#include "popups/food/ItemCardPopup.h"

namespace solvarra {

class ServingFacts;

/// The card about a drink or a dessert, which is served as it was bought.
class FoodFinishedPopup : public ItemCardPopup {
public:
    void Build(Node& root);
    void Init(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade);

private:
    Label* m_purchasePrice = nullptr;
    ServingFacts* m_facts = nullptr;
};

}  // namespace solvarra
