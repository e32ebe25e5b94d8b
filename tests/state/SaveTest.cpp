/*
 * Checks how a game is written to a save and what becomes of it when that save is intact, odd or
 * damaged. A save is a JSON record whose nested records and lists are themselves texts, so the
 * helpers parse it level by level. The usual path is to take the plain text of a staged game, swap
 * one value with Edited, load the result and compare getters or the newly written text. Other
 * tests go through encryption and the platform's store, where a restart has to find the save
 * again.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "state/StateTest.h"
#include "state/save/DESEncryption.h"
#include "state/save/RecordText.h"

namespace solvarra {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::HasSubstr;

// Joins the keys with spaces in the order of the text, which ordered_json keeps; a plain json
// would sort them and hide a wrong order.
std::string Keys(const std::string& text) {
    const Json record = Json::parse(text);
    std::string keys;
    for (const auto& entry : record.items()) keys += (keys.empty() ? "" : " ") + entry.key();
    return keys;
}

/// The text with one value replaced; each step of the path but the last leads into a nested text.
std::string Edited(const std::string& text, std::vector<std::string> path, const std::string& value) {
    // For {"restaurantData", "dayCount"} the outer value is itself a text: it is edited by the
    // same function and goes back as a string, which dump() escapes again. The path needs at least
    // one key, and all keys but the last must exist, since a missing one yields null and not a
    // text.
    Json record = Json::parse(text);
    const std::string key = path.front();
    path.erase(path.begin());
    record[key] = path.empty() ? value : Edited(record[key], path, value);
    return record.dump();
}

/// The paths of all single values, through the first entry of each list.
void CollectLeaves(const std::string& text, std::vector<std::string> path,
                   std::vector<std::vector<std::string>>& leaves) {
    const Json record = Json::parse(text);
    for (const auto& entry : record.items()) {
        path.push_back(entry.key());
        const std::string value = entry.value();
        // A nested record or list is a string that starts with a brace. An empty list, "{}", is
        // entered as well and adds no path.
        if (value.starts_with('{')) {
            CollectLeaves(value, path, leaves);
        } else {
            leaves.push_back(path);
        }
        path.pop_back();
        // List entries have the keys 0, 1 and so on, so the first one stands for its list.
        if (entry.key() == "0") break;
    }
}

class SaveTest : public StateTest {
protected:
    // Leaves the game on day 8 with 1234 gold and the Customer quest at level 1, values that tests
    // below compare with. The gold is set after the purchases so that they cannot change it.
    void StageLateGame() {
        Staging::FinishTutorial();
        Staging::BuyEverything();
        Staging::SetGold(1234);
        Staging::Stock(Item::Hamburger, 2, Grade::Rare);
        Staging::Stock(Item::Beef);
        Staging::Stock(Item::Wine);
        Staging::Stock(Item::Cake, 1, Grade::Rare);
        Staging::SetRecord(2000);
        game.reportData().AddSales(1, 500);
        game.GetQuestData(eQuestType::Customer)->ResetData();
        game.StartFreeGoldTime();
        game.SetVibration(false);
        game.Test_AddWeek();
    }

    void Restart() {
        NewGame();
        game.LoadData_FromLocal();
    }
};

// Numbers and flags are written as strings too, and a list becomes a nested text with its indexes
// as keys, plus a field for its count. Quotes inside a list entry are therefore escaped twice. The
// byte \x01, the slash and é go out unescaped.
TEST_F(SaveTest, RecordsAreWrittenByteForByte) {
    EXPECT_EQ(RecordWriter()
                  .Int("gold", -45)
                  .Flag("on", true)
                  .Text("t", "\"\\\b\t\n\f\r\x01/é")
                  .List("l", Lines{R"({"a":"1"})"})
                  .List("none", Lines())
                  .Finish(),
              R"({"gold":"-45", "on":"true", "t":"\"\\\b\t\n\f\r)"
              "\x01"
              R"(/é", "l":"{\"0\":\"{\\\"a\\\":\\\"1\\\"}\"}", "lCount":"1", "none":"{}", "noneCount":"0"})");
    // A strict JSON parser refuses a bare control byte inside a string, so the reader has to
    // accept what the writer puts out.
    EXPECT_EQ(RecordReader(RecordWriter().Text("t", "\x01\n\"é").Finish()).Text("t"), "\x01\n\"é");

    EXPECT_EQ(game.restaurantData().ConvertDataToJsonStr(),
              R"({"dayCount":"1", "continueDayCount":"1", "lastConnectTimeYear":"2025", "lastConnectTimeMonth":"3", )"
              R"("lastConnectTimeDay":"1", "lastConnectTimeHour":"10", "lastConnectTimeMinute":"0", )"
              R"("lastConnectTimeSecond":"0", "saleTime":"100", "restaurantGradeType":"0", )"
              R"("checkAlreadyInvite_Solvarra":"false", "checkAlreadyInvite_Cook":"false"})");
    EXPECT_EQ(game.GetQuestData(eQuestType::CookFood)->ConvertDataToJsonStr(),
              R"({"index":"3", "currCount":"0", "complete":"false", "getRewardComplete":"false", "level":"0"})");
}

TEST_F(SaveTest, KeysStandInTheOrderOfTheFormat) {
    // Turns one name into its six keys: firstCowGold gives firstCowGoldYear, firstCowGoldMonth and
    // so on to firstCowGoldSecond.
    const auto time = [](std::string_view name) {
        return Format("{0}Year {0}Month {0}Day {0}Hour {0}Minute {0}Second", name);
    };
    const std::string text = game.GetPlainSaveData();
    EXPECT_EQ(
        Keys(text),
        "prevGameVersion sound soundEffect vibration push pushPermission firstLoadData languageType "
        "checkLackOfGoldAds " +
            time("lackOfGoldAds") +
            " gold dayTimeData blackCatData foodInventoryList foodInventoryListCount foodMaterialInventoryList "
            "foodMaterialInventoryListCount drinkInventoryList drinkInventoryListCount dessertInventoryList "
            "dessertInventoryListCount reportData shopKeeperList shopKeeperListCount recipeBookList "
            "recipeBookListCount restaurantData upgradeMyCharacterSeqList upgradeMyCharacterSeqListCount "
            "upgradeRestaurantSeqList upgradeRestaurantSeqListCount upgradeMarketSeqList upgradeMarketSeqListCount "
            "tutorialType checkTutorial_FirstDrink checkTutorial_PinkCat checkTutorial_RichCustomer "
            "checkTutorial_DrinkFurniture checkTutorial_DessertFurniture checkTutorial_RareFood checkTutorial_Review "
            "questList questListCount restaurantGradeList restaurantGradeListCount checkGDPRAgreement "
            "restaurantLevelReward checkFirstCowGoldTime " +
            time("firstCowGold") + " checkGetFreeGoldTime " + time("getFreeGold"));

    const std::string report = Json::parse(text)["reportData"];
    EXPECT_EQ(Json::parse(report).size(), 83U);
    EXPECT_THAT(
        Keys(report),
        testing::EndsWith(
            "sales_Additional onlySalesAndTip totalSales highTotalSales highTotalSalesDay useGold "
            "useGoldAtMarket useGoldAtUpgrade openYear openMonth openDay upgradeCount questCount solvarraPurchase"));
}

TEST_F(SaveTest, TheStatisticsAreWrittenNewestFirstAndReadForWhatIsThere) {
    ReportData written;
    written.Init();
    written.AddTip(3, 2);
    written.AddTip(7, 4);
    written.AddSolvarraPurchase();
    Json text = Json::parse(written.ConvertDataToJsonStr());
    const Json tips = Json::parse(text["tipList"].get<std::string>());
    EXPECT_EQ(tips.size(), 2U);
    EXPECT_EQ(Json::parse(tips["0"].get<std::string>()), Json::parse(R"({"day":"7", "tip":"4"})"));
    EXPECT_EQ(Json::parse(tips["1"].get<std::string>()), Json::parse(R"({"day":"3", "tip":"2"})"));
    EXPECT_EQ(text["tipListCount"], "2");
    EXPECT_EQ(text["salesList"], "{}");
    EXPECT_EQ(text["openYear"], "2025");

    // A count beyond the entries, a lost counter and a date without its year.
    text["tipListCount"] = "5";
    text.erase("solvarraPurchase");
    text["openYear"] = "0";
    text["openMonth"] = "7";
    ReportData read;
    read.AddSales(1, 99);
    read.ConvertJsonStrToData(text.dump());
    EXPECT_EQ(read.GetTip(7), 4);
    EXPECT_EQ(read.GetTip(3), 2);
    EXPECT_EQ(read.Total(ReportData::Figure::Tip), 6);
    EXPECT_EQ(read.GetSales(1), 0) << "what was there before is replaced";
    EXPECT_EQ(read.solvarraPurchase(), 0);
    // Year 0 spoils the whole date, so month 7 is given up as well and today's date stands in for
    // all three parts.
    EXPECT_EQ(std::tuple(read.openYear(), read.openMonth(), read.openDay()), std::tuple(2025, 3, 1)) << "today";

    read.ConvertJsonStrToData("");
    EXPECT_EQ(read.GetTip(7), 4) << "an empty text changes nothing";
}

TEST_F(SaveTest, ALateGameSurvivesARestart) {
    StageLateGame();
    LocalizeManager::Instance().SetCurrLanguage(eLanguageType::Thai);
    const std::string before = game.GetPlainSaveData();
    game.SaveData_ToLocal();

    // The language is held by a singleton outside the game, so it is switched away first; still
    // set to Thai, it could hide a load that leaves it out.
    LocalizeManager::Instance().SetCurrLanguage(eLanguageType::English);
    // A day later, times taken from the clock instead of the save would differ in the comparison,
    // and CheckNextDay has a new day to find.
    platform.clock.Advance(TimeSpan::FromDays(1));
    Restart();
    EXPECT_EQ(game.GetPlainSaveData(), before);
    EXPECT_EQ(game.chairCount(), 8);
    // Both calls return pointers, so this asks for the very same object: the loaded progress lives
    // in the quest table's entry, not in a copy.
    EXPECT_EQ(game.GetQuestData(eQuestType::Customer), game.GetQuestXMLData(eQuestType::Customer));
    EXPECT_EQ(game.GetQuestData(eQuestType::Customer)->level(), 1);
    EXPECT_TRUE(game.CheckNextDay());

    game.ClearSaveData();
    EXPECT_EQ(platform.store.Get("SaveData"), "");
    EXPECT_EQ(game.gold(), 45);
    EXPECT_EQ(game.GetShopkeeperData(0)->GetCurrentItemListCount(), 1);
    EXPECT_EQ(game.GetQuestData(eQuestType::Customer)->level(), 0);
}

TEST_F(SaveTest, TheTutorialIsNeitherSavedNorResumed) {
    game.SetTutorialType(eTutorialType::TutorialEnd);
    game.SaveData_ToLocal();
    EXPECT_EQ(platform.store.Get("SaveData"), "");
    EXPECT_THAT(game.GetPlainSaveData(), HasSubstr(R"("tutorialType":"1")"));
    ASSERT_TRUE(game.LoadPlainData(Edited(game.GetPlainSaveData(), {"tutorialType"}, "13")));
    EXPECT_EQ(game.tutorialType(), eTutorialType::StartGame);
}

// Both loads read a tutorialType of 1; the day count in the nested restaurantData makes the
// difference, and day 7 skips the rest of the guide.
TEST_F(SaveTest, TheFirstDayIsSavedFromItsSettlementAndOnlyTheLastLinesAreTakenUp) {
    game.SetTutorialType(eTutorialType::NextDay);
    game.ResetRestart();
    game.SaveData_ToLocal();
    ASSERT_NE(platform.store.Get("SaveData"), "");
    const std::string morning = game.GetPlainSaveData();
    EXPECT_THAT(morning, HasSubstr(R"("tutorialType":"1")")) << "as a game that is in its tutorial has always been";

    ASSERT_TRUE(game.LoadPlainData(morning));
    EXPECT_EQ(game.tutorialType(), eTutorialType::TutorialEnd);
    // Only the second morning can be one that the guide has not finished.
    ASSERT_TRUE(game.LoadPlainData(Edited(morning, {"restaurantData", "dayCount"}, "7")));
    EXPECT_EQ(game.tutorialType(), eTutorialType::AllFinish);
}

TEST_F(SaveTest, AGameThatTheTutorialCannotGuideGoesOnWithoutIt) {
    const std::string fresh = game.GetPlainSaveData();
    // The edits all start from the same fresh text, so each obstacle has to end the tutorial by
    // itself: no gold, no stall, a changed market upgrade, or a single item on the stall.
    for (const std::string& text : {Edited(fresh, {"gold"}, "0"), Edited(fresh, {"shopKeeperListCount"}, "0"),
                                    Edited(fresh, {"upgradeMarketSeqList", "0", "upgradeSeq"}, "5"),
                                    Edited(fresh, {"shopKeeperList", "0", "itemList", "0", "count"}, "1")}) {
        ASSERT_TRUE(game.LoadPlainData(text));
        EXPECT_TRUE(game.IsTutorialFinished());
    }
}

TEST_F(SaveTest, ASlotThatTheStallDoesNotShowKeepsNobodyAtTheMarket) {
    ASSERT_TRUE(game.IsPossiblePurchaseFoodMaterial());
    // The goods stay in the stall's saved list, but with a count of 0 the market upgrades are not
    // taken up, and without them the slot is not on offer.
    ASSERT_TRUE(game.LoadPlainData(Edited(game.GetPlainSaveData(), {"upgradeMarketSeqListCount"}, "0")));
    EXPECT_FALSE(game.IsPossiblePurchaseFoodMaterial());
    log.Take();
}

TEST_F(SaveTest, GoodsPaidForAtTheMarketAreNotLost) {
    Staging::FinishTutorial();
    Staging::Stock(Item::Cola);
    // Purchases now go into a temporary list: the normal material list still reads 0 after the
    // save, while the stored text already holds the Egg. The Cola must come back once, neither
    // lost nor doubled.
    game.SetInventoryList_Temp();
    game.AddFoodItem_Temp(Category::FoodMaterial, Item::Egg, Grade::Rare);
    game.SaveData_ToLocal();
    EXPECT_EQ(game.GetFoodMaterialListCount(), 0);

    game.Clear();
    EXPECT_EQ(game.GetFoodMaterialListCount(), 1) << "after a scene reload";
    Restart();
    EXPECT_EQ(game.GetFoodMaterialListCount(), 1) << "after a restart";
    EXPECT_EQ(game.GetDrinkListCount(), 1);
}

TEST_F(SaveTest, AnUnreadableSaveAndWhatTheGameDoesNotUseLeaveTheStore) {
    // This decrypts well and is valid JSON, but an array is not a record, so it is refused for its
    // shape.
    const std::string malformed = DESEncryption::Encrypt("[]", build::kSavePassword);
    for (const std::string& text : {std::string("garbage"), malformed}) {
        platform.store.Set("SaveData", text);
        platform.store.Set("SaveData_Unreadable1", "what an older version kept");
        Restart();
        EXPECT_THAT(log.TakeLines(), Contains(HasSubstr("the save cannot be read")));
        EXPECT_EQ(game.gold(), 45);
        EXPECT_TRUE(platform.store.Values().empty()) << "so that no save writes them again";
        EXPECT_EQ(platform.watch.TakeDamaged().size(), 1U) << "the player is told of the save, not of the rest";
    }
}

TEST_F(SaveTest, AMalformedTextChangesNothing) {
    StageLateGame();
    const std::string late = Edited(game.GetPlainSaveData(), {"languageType"}, "2");
    NewGame();
    const std::string before = game.GetPlainSaveData();

    // A text cut in half, a very deep nesting, a string instead of a record, a value that is no
    // string, and two faults deep in nested texts. The last two leave the fields before them
    // readable, so the whole text has to be checked before anything is applied.
    for (const std::string& text : {late.substr(0, late.size() / 2), std::string(100'000, '['), std::string("\"text\""),
                                    std::string(R"({"gold":{}})"), Edited(late, {"reportData", "salesList", "0"}, "{"),
                                    Edited(late, {"restaurantGradeList", "9", "restaurantGradeData"}, "7")}) {
        // Encrypted with the matching password, so that the parser and not the decryption has to
        // refuse it.
        const std::string cipher = DESEncryption::Encrypt(text, build::kSavePassword);
        EXPECT_FALSE(game.InspectSaveData(cipher));
        game.LoadData(cipher);
        EXPECT_EQ(game.GetPlainSaveData(), before);
        EXPECT_THAT(log.TakeLines(), Contains(HasSubstr("malformed")));
    }
}

TEST_F(SaveTest, ASaveCanBeLookedIntoWithoutLoadingIt) {
    StageLateGame();
    const std::string cloud = game.GetSaveData();
    NewGame();
    const std::string before = game.GetPlainSaveData();

    const std::optional<SaveSummary> summary = game.InspectSaveData(cloud);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->gold, 1234);
    EXPECT_EQ(summary->dayCount, 8);
    EXPECT_EQ(game.GetPlainSaveData(), before);
    // The false does not mean that the load failed, as the gold on the next line shows; do not
    // read this result as a sign of success.
    EXPECT_FALSE(game.LoadData(cloud));
    EXPECT_EQ(game.gold(), 1234);
}

TEST_F(SaveTest, OddEntriesOfAWellFormedTextAreMendedOrDropped) {
    StageLateGame();
    std::string text = game.GetPlainSaveData();
    text = Edited(text, {"getFreeGoldMonth"}, "13");
    text = Edited(text, {"prevGameVersion"}, "");
    // Flags are read without regard to case; "yes" is neither word and ends as true, although the
    // late game had saved false.
    text = Edited(text, {"sound"}, "FALSE");
    text = Edited(text, {"vibration"}, "yes");
    // A count is an upper limit: too large, it yields the two foods that are there; too small, as
    // with the 2 for the stalls, it cuts the list short.
    text = Edited(text, {"foodInventoryListCount"}, "2147483647");
    text = Edited(text, {"shopKeeperListCount"}, "2");
    // 301 lies among the desserts, so this entry of the drink list is dropped.
    text = Edited(text, {"drinkInventoryList", "0", "foodItemType"}, "301");
    text = Edited(text, {"upgradeMyCharacterSeqList", "0", "upgradeSeq"}, "-1");
    text = Edited(text, {"upgradeMyCharacterSeqList", "1", "upgradeType"}, "77");
    // A number beyond the last level is capped so that the next level equals the row count, which
    // leaves nothing more to buy.
    text = Edited(text, {"upgradeMyCharacterSeqList", "2", "upgradeSeq"}, "999");
    text = Edited(text, {"questList", "0", "questType"}, "10");
    ASSERT_TRUE(game.LoadPlainData(text));

    EXPECT_EQ(game.getFreeGoldTime(), platform.Now());
    EXPECT_EQ(game.savedGame().prevGameVersion, "v.1.0.1");
    EXPECT_FALSE(game.sound());
    EXPECT_TRUE(game.vibration());
    EXPECT_EQ(game.GetInventoryCount_Food(), 2);
    EXPECT_EQ(game.GetShopKepperCount(), 2);
    EXPECT_EQ(game.GetDrinkListCount(), 0);
    EXPECT_EQ(game.GetUpgradeSeq(Upgrade::MyCharacter_MoveSpeed), -1);
    EXPECT_EQ(game.GetUpgradeSeq(Upgrade::MyCharacter_PinkCat), -1);
    EXPECT_EQ(game.GetUpgradeNextSeq(Upgrade::MyCharacter_DishWashing),
              game.GetUpgradeDataListCount(Upgrade::MyCharacter_DishWashing));
    EXPECT_EQ(game.GetQuestData(eQuestType::Connect), nullptr);
    EXPECT_THAT(log.TakeLines(),
                testing::IsSupersetOf({"GameManager_SaveData::LoadData - xmlData is null. foodItemType : Candy",
                                       "GameManager_SaveData::LoadData - questData is null. questType : 10"}));
}

TEST_F(SaveTest, NoExtremeNumberBreaksTheNextDay) {
    StageLateGame();
    const std::string text = game.GetPlainSaveData();
    std::vector<std::vector<std::string>> leaves;
    CollectLeaves(text, {}, leaves);
    ASSERT_GT(leaves.size(), 150U);

    // Each round edits the untouched text, so one value at a time is extreme. Two numbers for more
    // than 150 paths make over 300 rounds.
    for (const std::vector<std::string>& path : leaves) {
        for (const int value : {INT_MIN, INT_MAX}) {
            SCOPED_TRACE(Format("{0} of {1}: {2}", path.back(), path.front(), value));
            ASSERT_TRUE(game.LoadPlainData(Edited(text, path, std::to_string(value))));
            game.LoadData_AfterProcess();
            const int total = game.reportData().CalculateTotalSales_ExceptShowAds(game.dayCount());
            game.reportData().SetHighTotalSales(game.dayCount(), total);
            game.AddGold(100);
            game.ResetRestart();
            game.RefreshShopkeeperData();
            game.ResetQuestData();

            // With INT_MIN loaded as gold, this holds only if the debt is raised to 0 first; with
            // INT_MAX, only if adding 100 does not wrap around.
            EXPECT_GE(game.gold(), 100);
            EXPECT_GE(game.dayCount(), 1);
            EXPECT_TRUE(FindEnum<eWeekType>(ToInt(game.dayTimeData().week())));
            EXPECT_TRUE(FindEnum<eDayOfWeekType>(ToInt(game.dayTimeData().dayOfWeek())));
        }
    }
    log.Take();
}

}  // namespace
}  // namespace solvarra
