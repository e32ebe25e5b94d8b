/*
 * Checks the rules that GameManager keeps over a game's days: gold, upgrades, stock, orders,
 * quests, grades and statistics. Tests bring the game into position through Staging or the
 * manager's own methods, then read the result back from the manager and the data objects it hands
 * out. Chance and time come from the scripted platform, so the order of the draws matters.
 * ResetRestart ends one day and begins the next, which is where stock, opening hours and reports
 * change over.
 */
#include <climits>

#include "state/StateTest.h"

namespace solvarra {
namespace {

using testing::ElementsAre;

using GameManagerTest = StateTest;

TEST_F(GameManagerTest, ANewGameStartsSmall) {
    EXPECT_EQ(game.gold(), 45);
    EXPECT_EQ(game.tutorialType(), eTutorialType::StartGame);
    EXPECT_EQ(game.GetShopKepperCount(), 1);
    EXPECT_EQ(game.GetShopkeeperData(0)->GetCurrentItemType(0), Item::Onion);
    EXPECT_EQ(game.myCharacterMoveSpeed(), 300);
    EXPECT_EQ(game.myCharacterServeSpeed(), 2.01F);
    EXPECT_EQ(game.pinkCatCheeringTime(), 15);
    EXPECT_THAT((std::vector{game.tipPercent(), game.chairCount(), game.waitingLineCount(), game.counterTopCount(),
                             game.blackCatItemCount(), game.foodInventoryCapacity(), game.drinkInventoryCapacity()}),
                ElementsAre(5, 1, 1, 1, 0, 3, 1));
    EXPECT_FALSE(game.CheckNotiPopop());
    // Any stored version other than the running one calls for the notice, until SetPrevGameVersion
    // stores the current one.
    game.savedGame().prevGameVersion = "v.1.0.30";
    EXPECT_TRUE(game.CheckNotiPopop());
    game.SetPrevGameVersion();
    EXPECT_FALSE(game.CheckNotiPopop());
}

TEST_F(GameManagerTest, JobsAreTakenOldestFirst) {
    using enum eMyCharacterStatusType;
    game.AddMyCharacterNextStatusType(ServeFood, "1,2");
    game.AddMyCharacterNextStatusType(CleanPlate, "3");
    // False although a CleanPlate job is queued: ServeFood is still ahead of it.
    EXPECT_FALSE(game.CheckMyCharacterNextStatusType(CleanPlate));

    eMyCharacterStatusType status = None;
    std::string text;
    // Two jobs, three reads. The third read shows the last job again, so status and text alone do
    // not tell a caller that the queue has run out.
    for (const char* expected : {"ServeFood 1,2", "CleanPlate 3", "CleanPlate 3"}) {
        game.GetMyCharacterNextStatusType(status, text);
        EXPECT_EQ(Format("{0} {1}", status, text), expected);
    }
}

TEST_F(GameManagerTest, PercentRollsKeepToTheirBands) {
    // The draws are used up in this order, two by the single rolls and four by the loop. A roll
    // succeeds when the draw is below the percentage, so 0 fails at 0 percent and 99 succeeds at
    // 100.
    platform.random.nextInts = {0, 99, 29, 30, 49, 50};
    EXPECT_FALSE(game.GetRandomPercent(0));
    EXPECT_TRUE(game.GetRandomPercent(100));
    int band = 7;
    // With 30 and 20 percent, draws 0 to 29 fall in band 0, 30 to 49 in band 1, and the rest in
    // none, given as -1. The four draws sit on the edges: 29, 30, 49, 50.
    for (const int expected : {0, 1, 1, -1}) {
        EXPECT_EQ(game.GetRandomPercent(30, 20, band), expected >= 0);
        EXPECT_EQ(band, expected);
    }
    band = 7;
    // 60 and 50 add up to more than 100, so the roll is refused with one line in the log, and the
    // caller's band keeps its old value.
    EXPECT_FALSE(game.GetRandomPercent(60, 50, band));
    EXPECT_EQ(band, 7);
    EXPECT_EQ(log.TakeLines().size(), 1U);
}

TEST_F(GameManagerTest, GoldStopsAtZeroAndAtTheLimit) {
    // Only 45 gold is there. The purse stops at 0, but the report books the full 50.
    game.MinusGold(50);
    EXPECT_EQ(game.gold(), 0);
    EXPECT_EQ(game.reportData().Total(ReportData::Figure::UseGold), 50);
    game.AddGold(INT_MAX);
    // Adding 5 to INT_MAX would overflow a signed int. Both the purse and the day's earnings stay
    // at the limit.
    game.AddGold(5);
    EXPECT_EQ(game.gold(), INT_MAX);
    EXPECT_EQ(game.reportData().Total(ReportData::Figure::EarnGold), INT_MAX);
}

TEST_F(GameManagerTest, UpgradesAndFeverSetThePace) {
    // The test brings its own rows for these upgrades, so the figures below do not shift when the
    // real table is rebalanced.
    NewGame(ReplacedTables().With("UpgradeMyCharacter",
                                  {UpgradeRow(Upgrade::MyCharacter_MoveSpeed, 1, Effect::MoveSpeedUp, "1"),
                                   UpgradeRow(Upgrade::MyCharacter_Serve, 1, Effect::SpeedUp, "2"),
                                   UpgradeRow(Upgrade::MyCharacter_PinkCat, 1, Effect::AppearPercent, "0.35")}));
    for (const Upgrade type :
         {Upgrade::MyCharacter_MoveSpeed, Upgrade::MyCharacter_Serve, Upgrade::MyCharacter_PinkCat})
        Staging::Buy(type);
    EXPECT_EQ(game.myCharacterMoveSpeed(), 450);
    EXPECT_EQ(game.pinkCatPercent(), 40);
    EXPECT_EQ(game.GetCustomerEatingSpeed(Category::Food, Item::Steak), 8);

    game.SetMyCharacterFeverTime(true);
    Staging::SetSpecialDay(eSpecialDayType::EatFoodFast);
    EXPECT_EQ(game.myCharacterMoveSpeed(), 500);
    EXPECT_EQ(game.myCharacterServeSpeed(), 0.1F);
    // No row above speeds up payment, so the starting 2.01 is only scaled by 0.65, to about 1.31.
    // The product is computed in floats, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(game.myCharacterPaymentSpeed(), 2.01F * 0.65F);
    EXPECT_EQ(game.GetCustomerEatingSpeed(Category::Dessert, Item::Cake), 1);
}

TEST_F(GameManagerTest, ExpandingNeverShrinksTheKitchen) {
    Staging::BuyUntil(Upgrade::Restaurant_Seat, Effect::Expension);
    EXPECT_EQ(game.foodMaterialInventoryCapacity(), 4);
    Staging::Stock(Item::Steak, 3);
    // The three steaks leave one place free, so one more dish fits and two do not: the expanded
    // kitchen holds four.
    EXPECT_TRUE(game.CheckIsPossibleAddFood());
    EXPECT_FALSE(game.CheckIsPossibleAddFood(2));
}

TEST_F(GameManagerTest, OpeningHoursFollowUpgradesAndTheDay) {
    Staging::BuyUntil(Upgrade::Restaurant_OpeningHours, Effect::OpeningHoursUp, 20);
    EXPECT_EQ(game.restaurantData().saleTime(), 120);
    // The special days are entered ahead because ResetRestart works out the sale time as it opens
    // the new day. The first call opens day 2 with 120 + 10 seconds, the second day 3 with 120 -
    // 10.
    game.dayTimeData().SetSpecialDay(2, eSpecialDayType::OverTimeDay);
    game.dayTimeData().SetSpecialDay(3, eSpecialDayType::EarlyTimeDay);
    for (const int seconds : {130, 110}) {
        game.ResetRestart();
        EXPECT_EQ(game.restaurantData().saleTime(), seconds);
    }
}

TEST_F(GameManagerTest, TheBasketBecomesTheStock) {
    Staging::Stock(Item::Onion, 2);
    // The basket starts as a copy of the stock, so the two onions already fill two of its three
    // places.
    game.SetInventoryList_Temp();
    EXPECT_TRUE(game.CheckInventoryCapacity_Temp(Category::FoodMaterial));
    game.AddFoodItem_Temp(Category::FoodMaterial, Item::Onion, Grade::Rare);
    EXPECT_FALSE(game.CheckInventoryCapacity_Temp(Category::FoodMaterial));
    // Lying in the basket is no discovery yet; the recipe book learns of the rare onion when the
    // basket becomes the stock.
    EXPECT_FALSE(game.CheckExistRecipeBook(Item::Onion, Grade::Rare));

    game.RefreshFoodItemList_AfterSolvarra();
    EXPECT_EQ(game.GetFoodMaterialListCount_Temp(), 0);
    EXPECT_EQ(game.reportData().numberOfFoodMaterialPurchase(), 2 + 3) << "old stock is counted again";
    EXPECT_EQ(game.savedGame().recipeBookList.size(), 2U);

    game.RemoveFoodMaterial(Item::Onion, Grade::Normal, 1);
    EXPECT_EQ(game.GetFoodMaterialListCount(), 2);
    // Asking for more than is left takes what there is. One normal onion goes, the rare one stays
    // because the grade must match, and it moves up to slot 0.
    game.RemoveFoodMaterial(Item::Onion, Grade::Normal, 5);
    EXPECT_EQ(game.GetFoodItemData_AtInventory(Category::FoodMaterial, 0)->foodGradeType(), Grade::Rare);
    EXPECT_EQ(game.GetFoodItemData_AtInventory(Category::FoodMaterial, 1), nullptr);
}

TEST_F(GameManagerTest, EachDiscoveryIsRewardedOnce) {
    Staging::Stock(Item::Steak, 2, Grade::SuperRare);
    // A dish of higher grade counts towards the rare quest alone, not towards CookFood as well.
    EXPECT_EQ(game.GetQuestData(eQuestType::CookFoodRare)->currCount(), 2);
    EXPECT_EQ(game.GetQuestData(eQuestType::CookFood)->currCount(), 0);
    EXPECT_TRUE(game.CheckRecipeBook_PossibleReward(Category::Food));
    EXPECT_FALSE(game.CheckRecipeBook_PossibleReward(Category::Drink));

    game.SetRecipeBookRewardComplete(Item::Steak, Grade::SuperRare);
    // Cooking the same dish again after its reward was claimed must not offer the reward a second
    // time.
    Staging::Stock(Item::Steak, 1, Grade::SuperRare);
    EXPECT_FALSE(game.CheckRecipeBookRewardExist());
    EXPECT_TRUE(game.CheckRecipeBook_AlreadyRewardComplete(Item::Steak, Grade::SuperRare));
}

TEST_F(GameManagerTest, GuestsOrderTheBestFirst) {
    for (const auto& [dish, grade] :
         {std::pair{1, Grade::Normal}, {2, Grade::Rare}, {3, Grade::Normal}, {4, Grade::SuperRare}, {5, Grade::Rare}}) {
        game.AddFood(Category::Food, grade, dish);
    }
    game.SetTodayItemList();
    // Grades decide first: 4, then the rare 2 and 5 in the order they were added. With this draw
    // the normal dishes come out as 3 before 1.
    platform.random.nextInts = {1};

    std::vector<int> orders;
    for (int seq = -1, dish = 0; game.GetRandomTodayFood(seq, dish);) {
        // Sequence numbers count the dishes handed out, from 0 to 4, and stay valid for looking up
        // a used dish afterwards.
        EXPECT_EQ(seq, std::ssize(orders));
        EXPECT_EQ(game.GetUsedTodayItemData(Category::Food, seq)->index(), dish);
        orders.push_back(dish);
    }
    EXPECT_THAT(orders, ElementsAre(4, 2, 5, 3, 1));
    // The argument is the day, not the dish: five dishes were sold on day 1.
    EXPECT_EQ(game.reportData().GetNumberOfFoodSold(1), 5);
    EXPECT_EQ(game.GetUsedTodayItemData(Category::Food, 5), nullptr);
}

TEST_F(GameManagerTest, OnlyUnservedDrinksAndMaterialsLastTheNight) {
    Staging::Stock(Item::Cola, 3);
    Staging::Stock(Item::Steak);
    Staging::Stock(Item::Egg);
    game.SetTodayItemList();
    int seq = 0;
    int index = 0;
    ASSERT_TRUE(game.GetRandomTodayDrink(seq, index));
    // The list takes three colas and the steak, but not the egg, which is a material. One cola has
    // just been served, so 4 - 1 = 3 remain.
    EXPECT_EQ(game.GetTodayItemListCount(), 3);

    game.ResetRestart();
    EXPECT_EQ(game.GetDrinkListCount(), 2);
    EXPECT_EQ(game.GetFoodMaterialListCount(), 1);
    EXPECT_EQ(game.GetInventoryCount_Food(), 0);
    EXPECT_EQ(game.GetTodayItemListCount(), 0);
    EXPECT_EQ(game.dayCount(), 2);
}

TEST_F(GameManagerTest, WaitsLookOnlyAtMinutesAndSeconds) {
    // The wait lasts 900 seconds, and only the minutes and seconds of the remainder decide. With
    // the clock set back by 2700, exactly 3600 seconds remain, which is 0 minutes and 0 seconds,
    // so the wait counts as over. At -2701 one second shows beyond the hour, and it goes on.
    for (const auto& [passed, stillWaiting] :
         {std::pair{870, true}, {900, false}, {901, false}, {-2700, false}, {-2701, true}}) {
        game.StartFreeGoldTime();
        platform.clock.Advance({passed});
        game.RefreshFreeGoldTime();
        EXPECT_EQ(game.checkGetFreeGoldTime(), stillWaiting) << passed;
        EXPECT_EQ(game.GetFreeGoldRemainTime().totalSeconds, stillWaiting ? 900 - passed : 0);
    }
}

TEST_F(GameManagerTest, ClaimedQuestsRestartOneLevelHigher) {
    QuestData& quest = *game.GetQuestData(eQuestType::Upgrade);
    const int baseReward = quest.GetRewardCount();
    game.AddQuestCount(eQuestType::Upgrade, 999);
    // Progress was cut off at the quest's goal, and a finished quest whose reward is unclaimed
    // survives the daily reset with it.
    game.ResetQuestData();
    EXPECT_EQ(quest.currCount(), quest.questCount());
    EXPECT_TRUE(game.CheckQuest_PossibleGetReward());

    // Runs one round more than there are levels: the earlier rounds raise the level to the
    // maximum, and the last one claims at the maximum. There Upgrade stays claimed for good, while
    // Connect opens again at the same level.
    for (int day = 0; day <= QuestData::kMaxLevel; ++day) {
        for (const eQuestType type : {eQuestType::Upgrade, eQuestType::Connect})
            game.GetQuestData(type)->SetRewardComplete();
        game.ResetQuestData();
    }
    EXPECT_EQ(quest.GetRewardCount(), baseReward + QuestData::kMaxLevel);
    EXPECT_TRUE(quest.getRewardComplete()) << "only this quest retires";
    EXPECT_FALSE(game.GetQuestData(eQuestType::Connect)->getRewardComplete());
    EXPECT_EQ(game.GetQuestData(eQuestType::Connect)->level(), QuestData::kMaxLevel);

    EXPECT_EQ(game.GetQuestDataID(eQuestType::Upgrade), "");
    platform.kind = PlatformKind::IPhone;
    EXPECT_EQ(game.GetQuestDataID_Max(eQuestType::Upgrade), quest.QuestID_Max_IOS());
}

TEST_F(GameManagerTest, ARecordEarnsGradesAndStars) {
    using enum eRestaurantGradeType;
    // The count that follows Silver is Gold's goal, so a record one short of it leaves the
    // restaurant at Silver.
    const int goldGoal = game.GetNextAchievmentCount(Silver);
    Staging::SetRecord(goldGoal - 1);
    EXPECT_EQ(game.restaurantData().restaurantGradeType(), Silver);
    EXPECT_EQ(game.GetRestaurantGradeComleteCount(), 2);
    EXPECT_EQ(game.GetRestaurantGradeData(Gold)->currCount(), goldGoal - 1);
    // 5 is the tip of a new game; the other 6 come with the record.
    EXPECT_EQ(game.GetCustomerFoodTip(), 5 + 6);
    EXPECT_TRUE(game.CheckRestaurantGrade_PossibleGetReward());
    EXPECT_EQ(game.GetNextAchievmentCount(Legend), game.GetNextAchievmentCount(Diamond));
}

TEST_F(GameManagerTest, StatisticsKeepFiveDaysAndTheRecord) {
    ReportData& report = game.reportData();
    // Nine days of sales, with 5 of each amount booked as tip. Day 2 sets the record of 50 and day
    // 3 only equals it.
    for (const int sales : {10, 50, 50, 20, 20, 20, 20, 20, 20}) {
        const int day = game.dayCount();
        report.AddSales(day, sales - 5);
        report.AddTip(day, 5);
        report.SetHighTotalSales(day, report.CalculateTotalSales_ExceptShowAds(day));
        game.ResetRestart();
    }
    std::vector<int> days;
    for (int day = 1; day <= game.dayCount(); ++day) {
        if (report.GetResultSales(day) > 0) days.push_back(day);
    }
    // Days 5 to 9 are the last five with sales, and day 2 is kept beyond them for its record.
    EXPECT_THAT(days, ElementsAre(2, 5, 6, 7, 8, 9)) << "equalling the record does not move it";
    EXPECT_EQ(report.highTotalSales(), 200);
    // The sum of all nine amounts, although the entries of days 1, 3 and 4 are gone.
    EXPECT_EQ(report.GetTotalHighSales(), 230);
    // Lists are saved as JSON texts inside JSON texts, so quotes gain a further layer of
    // backslashes at each level. Readers of old saves depend on this exact form. Entry 0 is day 9,
    // the latest with a tip.
    EXPECT_THAT(report.ConvertDataToJsonStr(),
                testing::HasSubstr(R"("tipList":"{\"0\":\"{\\\"day\\\":\\\"9\\\", \\\"tip\\\":\\\"5\\\"}\")"));
}

TEST_F(GameManagerTest, TheFloorFollowsChairsAndExpansion) {
    EXPECT_EQ(game.GetRightCorridorPosiiton(), Vec2(110, 150));
    Staging::BuyUntil(Upgrade::Restaurant_Seat, Effect::Chair, 2);
    EXPECT_EQ(game.GetRightCorridorPosiiton(), Vec2(165, 150));
    EXPECT_EQ(game.GetSeatPos(1), Vec2(40, 350));
    Staging::BuyUntil(Upgrade::Restaurant_Seat, Effect::Chair, 5);
    // Seat 1 has moved from y 350 to 390 as chairs were added, so a position must be asked for
    // anew after a purchase and not remembered.
    EXPECT_EQ(game.GetSeatPos(1), Vec2(40, 390));
    EXPECT_EQ(game.GetTableCount(), 3);
    EXPECT_EQ(game.GetEnterCorridorPosiiton(), Vec2(-280, 190));
    // A seat that does not exist yields the zero vector.
    EXPECT_EQ(game.GetSeatPos(8), Vec2());
}

}  // namespace
}  // namespace solvarra
