/*
 * Shows a dish's name, facts and materials from its recipe. Without a recipe it only logs a
 * warning, and the card's contents stay as they were.
 */
#include "popups/food/FoodInformationPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "popups/food/ServingFacts.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kMaterialPitch = 170;
constexpr float kMaterialY = 80;

}  // namespace

void FoodInformationPopup::Init(int foodIndex, std::string_view price, eFoodGradeType grade) {
    const auto recipe = GameManager::Instance().GetFoodXMLData(foodIndex);
    if (!recipe) {
        Log::Warning("FoodInformationPopup:: Init - foodData is null");
        return;
    }
    ShowHeading(eFoodCategoryType::Food, foodIndex, grade, GameManager::GetFoodName(foodIndex, grade));
    ShowMaterials(*recipe);
    m_facts->Show(price, recipe->GetFoodEatSpeedName(), grade);
}

void FoodInformationPopup::ShowMaterials(const FoodData& recipe) {
    const int count = recipe.GetRequiredFoodMaterialCount();
    // Goes through every box, not just the needed ones, so boxes left over from a longer recipe
    // are hidden.
    for (int seq = 0; Image * image : m_foodMaterialImgArr) {
        Node& box = *image->GetNode().Parent();
        box.SetActive(seq < count);
        if (seq < count) {
            // Centres the row around zero: three boxes stand at -170, 0 and 170, two at -85 and
            // 85, and a single one at 0.
            box.SetLocalPosition({static_cast<float>(2 * seq + 1 - count) * kMaterialPitch / 2, kMaterialY});
            image->SetSprite(GameManager::Instance().GetSprite(recipe.GetFoodMaterialSpriteName(seq), "FoodMaterial"));
        }
        ++seq;
    }
}

}  // namespace solvarra
