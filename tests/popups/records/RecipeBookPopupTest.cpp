/*
 * Checks the order of the recipe book's entries and that each waiting reward is paid once. The
 * order is read straight from the popup's sorting function, before and after the rewards are taken
 * through the real buttons, and the gold is compared with the balance at the start.
 */
#include "popups/records/RecipeBookPopup.h"

#include <gmock/gmock.h>

#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

using RecipeBookPopupTest = GameTest;
using testing::ElementsAre;

std::vector<std::string> Dishes() {
    std::vector<std::string> names;
    for (const RecipeBookEntry& entry : RecipeBookPopup::SortedEntries(eFoodCategoryType::Food)) {
        names.push_back(Format("{0} {1}", ToInt(entry.itemType), entry.grade));
    }
    return names;
}

TEST_F(RecipeBookPopupTest, ListsWaitingRewardsFirstAndPaysEachOnce) {
    StartInRestaurant([](GameManager& game) {
        game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
        Staging::FinishTutorial();
        Staging::Stock(eFoodItemType::Onion);
        Staging::Stock(eFoodItemType::Tomato, 1, eFoodGradeType::Rare);
        game.AddFoodRecipeBook(eFoodItemType{4}, eFoodGradeType::SuperRare);
        for (const auto grade : {eFoodGradeType::Normal, eFoodGradeType::Rare})
            game.AddFoodRecipeBook(eFoodItemType{1}, grade);
    });
    const int gold = GameManager::Instance().gold();
    // While all three rewards wait, the rare dish comes before the normal one of the same item.
    // Once they are paid, the normal one leads.
    EXPECT_THAT(Dishes(), ElementsAre("1 Rare", "1 Normal", "4 SuperRare"));
    Tap("BtnGoToUICook");
    Tap("BtnKitchenRecipes");
    Wait(1);
    Shot("recipes-dishes");

    for (int left = 3; left > 0; --left) {
        // Each tap takes whichever reward button is found next, so the effect must be gone before
        // the next round.
        Tap("BtnReward");
        WaitUntilGone("RewardEffectPopup");
    }
    EXPECT_THAT(Dishes(), ElementsAre("1 Normal", "1 Rare", "4 SuperRare"));
    EXPECT_EQ(GameManager::Instance().gold(), gold + 15);
    EXPECT_FALSE(Shows("TabFood/Badge"));
    // Onion and tomato were stocked but their rewards not taken, so that tab keeps its mark.
    EXPECT_TRUE(Shows("TabFoodMaterial/Badge"));

    Tap("TabDrink");
    Shot("recipes-empty");
    Tap("TabFoodMaterial");
    Shot("recipes-materials");
    Tap("RecipeBookItem");
    EXPECT_TRUE(Shows("ItemInformationPopup"));
}

}  // namespace
}  // namespace solvarra
