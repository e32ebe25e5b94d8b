/*
 * Loads small made-up tables into the game and checks how it reads, refuses and uses them. Broken
 * tables must throw an error that names the place; sound ones must lead to the right price bands,
 * recipes and upgrade values. Some tests work on data objects they build themselves, without a
 * table. Because the fixture fails on leftover log lines, a test that asks for missing data also
 * takes the messages this causes.
 */
#include "engine/core/FatalError.h"
#include "state/StateTest.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TablesTest = StateTest;

// The lower price is text, so that a row can also hold something that is no number, such as
// "cheap".
std::string MaterialRow(int index, std::string_view min, int max) {
    return Format("<Index>{0}</Index><PriceMin>{1}</PriceMin><PriceMax>{2}</PriceMax>", index, min, max);
}

TEST_F(TablesTest, ABrokenTableNamesItselfAndItsRow) {
    const std::string good = MaterialRow(101, "1", 5);
    const std::pair<ReplacedTables, std::string> cases[] = {
        {ReplacedTables().With("FoodMaterial", {good, MaterialRow(102, "cheap", 5)}),
         "XML/FoodMaterial is broken: row 2 has no number in PriceMin"},
        {ReplacedTables().With("FoodMaterial", {good, good}), "row 2 repeats the key 101"},
        {ReplacedTables().With("Drink", {good}), "XML/Drink is broken: row 1 has no Price"},
        {ReplacedTables().With("UpgradeMarket", {UpgradeRow(Upgrade::Restaurant_Seat, 1, Effect::Chair, "2")}),
         "row 1 has an UpgradeType"},
        {ReplacedTables().WithText("Quest", "<Quests>\n<Quest></Quests>"), "in line 2"},
        {ReplacedTables().WithText("Food", std::nullopt), "XML/Food is broken: it is missing"}};
    for (const auto& broken : cases) {
        // The text only has to occur within the message, so several cases give just the part that
        // points at the row or line.
        EXPECT_THAT([&] { game.LoadXML(broken.first); }, testing::ThrowsMessage<FatalError>(HasSubstr(broken.second)));
    }
}

TEST_F(TablesTest, PricesFallIntoThirds) {
    // From 10 to 20 a third is about 3.33, which puts the borders at about 13.33 and 16.67: 13 is
    // cheap, 14 and 16 are normal, 17 is expensive.
    NewGame(ReplacedTables().With("FoodMaterial", {MaterialRow(101, "10", 20)}));
    const auto band = [this](int price) { return game.GetItemPriceType(Category::FoodMaterial, Item::Onion, price); };
    using enum eFoodItemPriceType;
    EXPECT_THAT((std::vector{band(13), band(14), band(16), band(17)}), ElementsAre(Cheap, Normal, Normal, Expensive));
    EXPECT_EQ(game.GetItemXMLDataPriceStr(Category::FoodMaterial, Grade::Rare, Item::Onion), "10~20");

    // The replaced table has no row for Beef. The game answers Normal and logs two lines, which
    // are taken here so that TearDown finds none.
    EXPECT_EQ(game.GetItemPriceType(Category::FoodMaterial, Item::Beef, 1), Normal);
    EXPECT_THAT(log.TakeLines(), ElementsAre("GameManager_XML:: GetFoodMaterialXMLData - key is not exist. key: Beef",
                                             "GameManager_XML:: GetItemPriceType - data is null. type: Beef"));
}

TEST_F(TablesTest, RecipesMatchByCountAndKinds) {
    const FoodData stew(3, {Item::Onion, Item::Tomato, Item::Tomato}, 10, eFoodEatSpeedType::Slow);
    // The order and the share of each kind do not matter: one tomato and two onions match a recipe
    // of one onion and two tomatoes, since both are three items of the same two kinds.
    EXPECT_TRUE(stew.CheckFoodMaterial(std::vector{Item::Tomato, Item::Onion, Item::Onion}));
    // Refused in turn for too few items, for a kind that is lacking, and for a kind that does not
    // belong.
    EXPECT_FALSE(stew.CheckFoodMaterial(std::vector{Item::Onion, Item::Tomato}));
    EXPECT_FALSE(stew.CheckFoodMaterial(std::vector{Item::Onion, Item::Onion, Item::Onion}));
    EXPECT_FALSE(stew.CheckFoodMaterial(std::vector{Item::Onion, Item::Tomato, Item::Egg}));
    // On a base price of 10, Rare adds 2 and SuperRare 4.
    EXPECT_EQ(stew.GetPrice(Grade::Rare), 12);
    EXPECT_EQ(stew.GetPrice(Grade::SuperRare), 14);
    EXPECT_EQ(game.GetMatchFoodIndexAtXMLData(std::vector{Item::Onion, Item::Onion}), GameManager::kNoRecipe);
}

TEST_F(TablesTest, AnEffectKeepsTheValueOfItsLatestRow) {
    constexpr Upgrade kStall = Upgrade::Market_FoodMaterial;
    // The third row gives only one end of its range and is dropped, which leaves three steps,
    // numbered 0 to 2. The last row has level 3 too, but another effect and its own price.
    NewGame(ReplacedTables().With("UpgradeMarket", {UpgradeRow(kStall, 1, Effect::OpenMarket, "101"),
                                                    UpgradeRow(kStall, 2, Effect::IncreaseCountOfFoodMaterial, "2,5"),
                                                    UpgradeRow(kStall, 3, Effect::IncreaseCountOfFoodMaterial, "3"),
                                                    UpgradeRow(kStall, 3, Effect::UpgradePercent, "10", 70)}));
    EXPECT_EQ(game.GetUpgradeDataListCount(kStall), 3) << "a range with one end is dropped";
    EXPECT_EQ(game.GetUpgradeValueMax(kStall, Effect::IncreaseCountOfFoodMaterial), 0);

    // Two purchases more than there are steps: the surplus ones must neither move past step 2 nor
    // log anything.
    for (int purchase = 0; purchase < 5; ++purchase) game.AddUpgrade(kStall, false);
    EXPECT_EQ(game.GetUpgradeSeq(kStall), 2);
    EXPECT_EQ(game.GetUpgradeNextPrice(kStall), GameManager::kNothingToBuy);
    EXPECT_TRUE(game.CheckFinishedUpgrade(kStall, game.GetUpgradeNextSeq(kStall)));
    // The latest step has a different effect, so the range "2,5" from the step before it still
    // holds.
    EXPECT_EQ(game.GetUpgradeValueMin(kStall, Effect::IncreaseCountOfFoodMaterial), 2);
    EXPECT_EQ(game.GetUpgradeValueMax(kStall, Effect::IncreaseCountOfFoodMaterial), 5);
    EXPECT_EQ(log.TakeLines(), Lines());

    // The other stalls have no rows in this table.
    EXPECT_EQ(game.GetLowUpgradeNextPrice(), 10);
    EXPECT_FALSE(game.CheckUpgradePossible(Upgrade::Market));
    // Drops whatever the two calls above logged, which TearDown would otherwise count as a
    // failure.
    log.Take();
}

TEST_F(TablesTest, UpgradeRowsDescribeThemselves) {
    const auto row = [](Upgrade type, Effect effect, float value) { return UpgradeData(0, type, 1, 3, effect, value); };
    // 12.5 percent is shown as 12 and 37.5 percent as 38: halves go to the even number. Both
    // values are exact as floats, so these are true halves.
    EXPECT_THAT(row(Upgrade::MyCharacter_MoveSpeed, Effect::MoveSpeedUp, 0.125F).GetDesc(), HasSubstr("+12"));
    EXPECT_THAT(row(Upgrade::MyCharacter_PinkCat, Effect::AppearPercent, 0.375F).GetDesc(), HasSubstr("+38"));
    EXPECT_EQ(row(Upgrade::Restaurant_Decoration, Effect::TipPercent, 0.1F).GetSpriteName(), "Deco_Furniture05");
    // For a new item the value is the item's number: 204 leads to the name Tea and to the sprite
    // Drink204.
    const UpgradeData tea = row(Upgrade::Market_Drink, Effect::AddNewItem, 204);
    EXPECT_THAT(tea.GetDesc(), HasSubstr("Tea"));
    EXPECT_EQ(tea.GetSpriteName(), "Drink204");
    EXPECT_EQ(tea.GetNameLevel(), "Drink Stall Lv.3");
}

}  // namespace
}  // namespace solvarra
