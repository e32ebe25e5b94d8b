#pragma once

#include <array>

#include "popups/food/ItemCardPopup.h"

namespace solvarra {

class FoodData;
class ServingFacts;

/// The card about a dish and its recipe.
class FoodInformationPopup : public ItemCardPopup {
public:
    void Build(Node& root);
    void Init(int foodIndex, std::string_view price, eFoodGradeType grade);

private:
    void ShowMaterials(const FoodData& recipe);

    /// Each is the child of its box.
    std::array<Image*, 3> m_foodMaterialImgArr{};
    ServingFacts* m_facts = nullptr;
};

}  // namespace solvarra
