/*
 * Checks that the game's data tables keep the promises its rules rely on: recipes, prices, upgrade
 * levels, quests, grades and language names. Some tests walk the rows directly, with ValuesOf
 * picking the numbers of one effect and Counting giving the run they should form. Others buy
 * upgrades through Staging and look at the resulting counts and percentages, which catches rows
 * that are fine alone but wrong together. A change to the tables that breaks a test here needs a
 * look at the rule behind it.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include "state/StateTest.h"

namespace solvarra {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Le;

/// What the rules of the game take for granted about its tables.
class ShippedTablesTest : public StateTest {
protected:
    using Values = std::vector<float>;

    // Rows come in table order, so comparing the list with an expected one checks the order too.
    // An effect that no row has gives an empty list.
    Values ValuesOf(Upgrade type, Effect effect) const {
        Values values;
        for (const UpgradeData& row : game.UpgradeRows(type)) {
            if (row.rewardType() == effect) values.push_back(row.rewardValue());
        }
        return values;
    }

    // Counting(2, 3) gives 2, 3, 4. Small whole numbers are exact as floats, so the lists can be
    // compared with ==.
    static Values Counting(int first, std::size_t count) {
        Values values(count);
        std::iota(values.begin(), values.end(), static_cast<float>(first));
        return values;
    }

    int MostItCosts(Item material) const { return game.GetFoodMaterialXMLData(material)->priceMax(); }
};

TEST_F(ShippedTablesTest, EveryMaterialAndEveryPairCooksADishOfItsOwnAtAProfit) {
    const ItemRange materials = ItemsOf(Category::FoodMaterial);
    std::set<int> dishes;
    std::set<int> singles;
    for (int first = materials.first; first <= materials.last; ++first) {
        // Starting at first visits each unordered pair once. A material paired with itself stands
        // for the recipe of that one alone, so eight materials give 8 * 9 / 2 = 36 recipes.
        for (int second = first; second <= materials.last; ++second) {
            std::vector recipe{static_cast<Item>(first)};
            if (second != first) recipe.push_back(static_cast<Item>(second));
            const std::optional<FoodData> dish = game.GetFoodXMLData(game.GetMatchFoodIndexAtXMLData(recipe));
            ASSERT_TRUE(dish) << first << " and " << second;

            int cost = 0;
            for (const Item material : recipe) cost += MostItCosts(material);
            EXPECT_GT(dish->price(), cost) << dish->index();
            EXPECT_NE(dish->GetFoodEatSpeedName(), "");
            EXPECT_NE(game.GetFoodName(dish->index(), Grade::SuperRare), "");
            dishes.insert(dish->index());
            if (second == first) singles.insert(dish->index());
        }
    }
    EXPECT_EQ(dishes.size(), 36U);
    EXPECT_EQ(game.GetItemXMLDataListCount(Category::Food), 36);
    EXPECT_THAT(singles, ElementsAre(1, 9, 16, 22, 25, 27, 28, 33));
}

TEST_F(ShippedTablesTest, TheTutorialCanBePlayed) {
    // A new game has 45 gold, so an Onion may cost at most 22.
    EXPECT_LE(2 * MostItCosts(Item::Onion), game.gold());
    EXPECT_EQ(game.GetMatchFoodIndexAtXMLData(std::vector{Item::Onion}), 1);
    EXPECT_NE(game.GetFoodXMLData(1)->eatSpeedType(), eFoodEatSpeedType::Fast);

    // If dish 1 sold for 6, this would be 4 * 2 * 6 = 48, and the upgrade price below could be 48
    // at most.
    const int firstPayout = 4 * 2 * game.GetFoodXMLData(1)->price();
    EXPECT_LE(game.GetLowUpgradeNextPrice(), firstPayout);
}

TEST_F(ShippedTablesTest, GoodsHaveNoGapsAndSellAtAProfit) {
    for (const Category category : kMarketCategories) {
        for (int number = ItemsOf(category).first; number <= ItemsOf(category).last; ++number) {
            SCOPED_TRACE(number);
            const FoodItemData* row = game.GetItemXMLData(category, static_cast<Item>(number));
            ASSERT_NE(row, nullptr);
            EXPECT_GE(row->priceMin(), 1);
            EXPECT_GE(row->priceMax() - row->priceMin(), 2);
            EXPECT_NE(game.GetFoodItemName(category, static_cast<Item>(number), Grade::Normal), "");
            // Materials are exempt here; their profit is checked through the dishes above.
            EXPECT_TRUE(category == Category::FoodMaterial || row->price() > row->priceMax());
        }
    }
}

TEST_F(ShippedTablesTest, EveryUpgradeHasRisingLevelsWithTextsAndAPicture) {
    int typeCount = 0;
    for (const Upgrade type : EnumValues<Upgrade>()) {
        // Counts the types that have rows; a type without any passes the loop below untested, so
        // the total at the end guards against lost tables.
        typeCount += !game.UpgradeRows(type).empty();
        std::map<Effect, float> reached;
        int level = 0;
        for (const UpgradeData& row : game.UpgradeRows(type)) {
            SCOPED_TRACE(Format("{0} {1}", type, row.level()));
            EXPECT_EQ(row.level(), ++level);
            EXPECT_GE(row.itemPrice(), 1);
            EXPECT_LE(row.rewardValueMin(), row.rewardValueMax());
            const float value = IsRangeEffect(row.rewardType()) ? row.rewardValueMax() : row.rewardValue();
            // std::exchange stores the new value and hands back the previous one of the same
            // effect. Values 2, 3, 5 are compared with 0, 2, 3, so the first must be above 0 and
            // none may repeat, while rows of other effects in between do not matter.
            EXPECT_GT(value, std::exchange(reached[row.rewardType()], value));
            EXPECT_TRUE(row.rewardType() != Effect::OpenMarket || level == 1);

            EXPECT_NE(row.GetName(), "");
            // A brace left in the text would be a placeholder that was not filled in.
            EXPECT_EQ(row.GetDesc().find('{'), std::string::npos);
            EXPECT_TRUE(game.CheckSpriteExist(row.GetSpriteName(), row.GetGroupSpriteName())) << row.GetSpriteName();
        }
    }
    EXPECT_EQ(typeCount, 20);
}

TEST_F(ShippedTablesTest, TheRestaurantGrowsOneStepAtATime) {
    using enum eUpgradeType;
    // Seven rows from 2 to 8: each adds one chair, and the last gives the 8 chairs of a full
    // restaurant.
    EXPECT_EQ(ValuesOf(Restaurant_Seat, Effect::Chair), Counting(2, 7));
    EXPECT_EQ(ValuesOf(Restaurant_Seat, Effect::WaitingLine), Counting(2, 6));
    EXPECT_EQ(ValuesOf(Restaurant_Seat, Effect::CounterTopSlotUp), Values{2});
    EXPECT_EQ(ValuesOf(Restaurant_Seat, Effect::Expension), Values{1});
    // Checks how the rows are mixed: the chair rows 2, 3 and 4 and the counter top row have to
    // come before the one with Expension.
    Staging::BuyUntil(Restaurant_Seat, Effect::Expension);
    EXPECT_EQ(game.chairCount(), 4);
    EXPECT_EQ(game.counterTopCount(), 2);

    for (const auto& [type, first] : {std::pair{Restaurant_FoodMaterialInventory, 4},
                                      {Restaurant_FoodInventory, 4},
                                      {Restaurant_DrinkInventory, 2},
                                      {Restaurant_DessertInventory, 2}}) {
        // The expected length is the row count, so a row with another effect fails just as a jump
        // in capacity does.
        EXPECT_EQ(ValuesOf(type, Effect::InventoryCountUp), Counting(first, game.UpgradeRows(type).size()));
    }
    const Values fans = ValuesOf(Restaurant_Promote, Effect::FanCustomer);
    EXPECT_EQ(fans, Counting(1, fans.size()));
    EXPECT_EQ(ValuesOf(Restaurant_Decoration, Effect::TipPercent).size(), 10U);
}

TEST_F(ShippedTablesTest, EverythingBoughtStaysWithinTheRules) {
    Staging::BuyEverything();
    EXPECT_THAT(ValuesOf(Upgrade::MyCharacter_MoveSpeed, Effect::MoveSpeedUp), Each(Le(1.33F)));
    // Walks the enum by number, so the work upgrades must stay next to each other from DishWashing
    // to Serve.
    for (int work = ToInt(Upgrade::MyCharacter_DishWashing); work <= ToInt(Upgrade::MyCharacter_Serve); ++work) {
        EXPECT_THAT(game.GetUpgradeValue(static_cast<Upgrade>(work), Effect::SpeedUp),
                    testing::AllOf(testing::Gt(0), Le(1.9F)));
    }
    EXPECT_LE(game.tipPercent(), 100);
    // The two chances must fit into 100 together: 60 and 40 pass, 60 and 41 do not.
    EXPECT_LE(static_cast<int>(game.pinkCatPercent()) + game.richCustomerPercnet(), 100);
    EXPECT_LE(game.fanCustomerCount(), game.waitingLineCount());
    EXPECT_EQ(game.furnitureCount(), 10);
    for (const Category category : EnumValues<Category>()) {
        EXPECT_EQ(game.GetInventoryCapacity(category), game.GetInventoryCapacityMax(category));
    }
}

TEST_F(ShippedTablesTest, StallsOpenFirstAndGrowInOrder) {
    using enum eUpgradeType;
    // For the first stall, item 101 comes with the opening, 102 to 108 follow as new items, and
    // the slots grow to 2, then 3.
    for (const auto& [type, slots, first] : {std::tuple{Market_FoodMaterial, Effect::IncreaseSlotOfFoodMaterial, 101},
                                             {Market_Drink, Effect::IncreaseSlotOfDrink, 201},
                                             {Market_Dessert, Effect::IncreaseSlotOfDessert, 301}}) {
        EXPECT_EQ(ValuesOf(type, Effect::OpenMarket), Counting(first, 1));
        EXPECT_EQ(ValuesOf(type, Effect::AddNewItem), Counting(first + 1, 7));
        EXPECT_EQ(ValuesOf(type, slots), Counting(2, 2));
    }
    EXPECT_EQ(game.UpgradeRows(Market_Special).front().rewardType(), Effect::OpenMarket);
    EXPECT_EQ(ValuesOf(Market_Special, Effect::IncreaseSlotOfItem), Counting(2, 4));

    Staging::Buy(Market_BlackCat);
    EXPECT_EQ(game.blackCatItemCount(), 1);
    Staging::BuyUntil(Market_BlackCat, Effect::IncreaseSlotOfDrink);
    EXPECT_EQ(game.blackCatItemCount(), 2);
    // The drink row brings the second gift but has the value 1, so the value is not the number of
    // gifts.
    EXPECT_EQ(ValuesOf(Market_BlackCat, Effect::IncreaseSlotOfDrink), Values{1});
    EXPECT_EQ(ValuesOf(Market_BlackCat, Effect::IncreaseSlotOfDessert), Values{2});
}

TEST_F(ShippedTablesTest, QuestsAndGradesPayGold) {
    for (const eQuestType type : EnumValues<eQuestType>()) {
        const QuestData* quest = game.GetQuestData(type);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->rewardType(), eRewardType::Gold);
        EXPECT_GE(quest->GetRewardCount(), 1);
        EXPECT_GE(quest->questCount(), 1);
    }
    EXPECT_EQ(game.GetQuestData(eQuestType::Connect)->questCount(), 1);
    const QuestData& shopping = *game.GetQuestData(eQuestType::PurchaseFoodItem);
    // Even with kMaxLevel on top, the reward stays below what that many Onions cost at their
    // lowest price: for 10 Onions at 5 gold the sum may reach 49.
    EXPECT_LT(shopping.GetRewardCount() + QuestData::kMaxLevel,
              shopping.questCount() * game.GetFoodMaterialXMLData(Item::Onion)->priceMin())
        << "shopping must not pay for itself";

    int goal = 0;
    for (const eRestaurantGradeType grade : EnumValues<eRestaurantGradeType>()) {
        // Rows are looked up from 0 while grades are numbered from 1, so table and enum must keep
        // the same order.
        EXPECT_EQ(game.GetRestaurantGradeTypeAtXMLData(ToInt(grade) - 1), grade);
        const RestaurantGradeData& row = *game.GetRestaurantGradeData(grade);
        EXPECT_GT(row.restaurantGradeCount(), goal);
        goal = row.restaurantGradeCount();
        EXPECT_EQ(row.rewardType(), eRewardType::Gold);
        EXPECT_GE(row.rewardCount(), 1);
        EXPECT_NE(game.GetRestaurantGradeName(grade), "");
    }
    // The developer's test panel stages its reports with these totals.
    EXPECT_EQ(game.GetRestaurantGradeType(1500), eRestaurantGradeType::Skilled);
    EXPECT_EQ(game.GetRestaurantGradeType(2010), eRestaurantGradeType::Bronze);
    EXPECT_EQ(game.GetRestaurantGradeType(13000), eRestaurantGradeType::Legend);
}

TEST_F(ShippedTablesTest, EveryLanguageTellsAllOthersApart) {
    for (const eLanguageType current : EnumValues<eLanguageType>()) {
        std::set<std::string> names;
        for (const eLanguageType other : EnumValues<eLanguageType>())
            names.insert(game.GetLanguageDataStr(current, other));
        // Without this, one missing name would still count as a distinct entry and could hide the
        // gap.
        names.erase("");
        EXPECT_EQ(names.size(), 28U) << EnumName(current);
    }
    EXPECT_EQ(game.GetLanguageDataStr(eLanguageType::German, eLanguageType::French), "Französisch");
}

}  // namespace
}  // namespace solvarra
