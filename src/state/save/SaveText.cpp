/*
 * Turns a game into the text of a save and back, and does the same for the settings alone. Writing
 * goes through the game once, in the order of the format; reading works on a copy of the current
 * game, so a text that proves malformed half way costs nothing but the copy. Tables that pair a
 * key with a member, a category or an upgrade group drive both directions, which keeps the two in
 * step. Upgrades, items, quests and grades that the game tables do not know are dropped with a
 * warning. The tutorial step is settled after the gold, stock, stalls, restaurant and upgrades,
 * because it is judged by them.
 */
#include "state/save/SaveText.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "state/save/RecordText.h"
#include "state/tables/GameTables.h"

namespace solvarra {
namespace {

// Pairs an entry's key with the member that holds its value. As `flag` points to a member and not
// into one particular game, the same constant table serves whichever game is written or read.
struct FlagKey {
    std::string_view key;
    bool SavedGame::*flag;
};

/// What the player chooses in the settings, which is kept as soon as it is chosen, with the language.
constexpr FlagKey kChoices[] = {{"sound", &SavedGame::sound},
                                {"soundEffect", &SavedGame::soundEffect},
                                {"vibration", &SavedGame::vibration},
                                {"push", &SavedGame::push},
                                {"pushPermission", &SavedGame::pushPermission}};
// Stands apart from the choices because it is stored as a number, not as true or false, and its
// value lies in `SaveContents` beside the game.
constexpr std::string_view kLanguageKey = "languageType";

// The order of the rows is their order in the text, so moving one changes the format.
constexpr FlagKey kExplanations[] = {{"checkTutorial_FirstDrink", &SavedGame::checkTutorial_FirstDrink},
                                     {"checkTutorial_PinkCat", &SavedGame::checkTutorial_PinkCat},
                                     {"checkTutorial_RichCustomer", &SavedGame::checkTutorial_RichCustomer},
                                     {"checkTutorial_DrinkFurniture", &SavedGame::checkTutorial_DrinkFurniture},
                                     {"checkTutorial_DessertFurniture", &SavedGame::checkTutorial_DessertFurniture},
                                     {"checkTutorial_RareFood", &SavedGame::checkTutorial_RareFood},
                                     {"checkTutorial_Review", &SavedGame::checkTutorial_Review}};

constexpr FlagKey kCarriedFlags[] = {{"checkGDPRAgreement", &SavedGame::checkGDPRAgreement},
                                     {"restaurantLevelReward", &SavedGame::restaurantLevelReward}};

// A wait fills several entries: a flag under `running`, and the numbers of its end time, for which
// `end` is only the prefix of the keys.
struct WaitKeys {
    std::string_view running;
    std::string_view end;
};

constexpr WaitKeys kLackOfGoldAds{"checkLackOfGoldAds", "lackOfGoldAds"};
constexpr WaitKeys kFirstCowGold{"checkFirstCowGoldTime", "firstCowGold"};
constexpr WaitKeys kFreeGold{"checkGetFreeGoldTime", "getFreeGold"};

// Decides what counts as stock as well as what is saved, since `IsStockEmpty` goes through the
// same rows. A category without a row here would be lost on saving.
constexpr std::pair<std::string_view, eFoodCategoryType> kInventories[] = {
    {"foodInventoryList", eFoodCategoryType::Food},
    {"foodMaterialInventoryList", eFoodCategoryType::FoodMaterial},
    {"drinkInventoryList", eFoodCategoryType::Drink},
    {"dessertInventoryList", eFoodCategoryType::Dessert}};

// The game keeps its upgrades in one vector, the text in one list for each group. Within a list
// they stay in the order of that vector.
constexpr std::pair<std::string_view, eUpgradeType> kUpgradeLists[] = {
    {"upgradeMyCharacterSeqList", eUpgradeType::MyCharacter},
    {"upgradeRestaurantSeqList", eUpgradeType::Restaurant},
    {"upgradeMarketSeqList", eUpgradeType::Market}};

/// Quests and grades are listed alike.
struct GoalKeys {
    // This key belongs to the save itself; the other two are looked up inside each entry of the
    // list.
    std::string_view list;
    std::string_view type;
    std::string_view data;
};

constexpr GoalKeys kQuests{"questList", "questType", "questData"};
constexpr GoalKeys kGrades{"restaurantGradeList", "restaurantGradeType", "restaurantGradeData"};

void WriteFlags(RecordWriter& writer, std::span<const FlagKey> flags, const SavedGame& game) {
    for (const FlagKey& entry : flags) writer.Flag(entry.key, game.*entry.flag);
}

// Overwrites each listed flag, even if the text lacks its key: a missing entry reads as false,
// also for a flag such as `sound` that is true in a new game.
void ReadFlags(const RecordReader& reader, std::span<const FlagKey> flags, SavedGame& game) {
    for (const FlagKey& entry : flags) game.*entry.flag = reader.Flag(entry.key);
}

void WriteWait(RecordWriter& writer, WaitKeys keys, const Wait& wait) {
    writer.Flag(keys.running, wait.running).Time(keys.end, wait.end);
}

// Without its entries a wait comes back as not running.
Wait ReadWait(const RecordReader& reader, WaitKeys keys) {
    return {reader.Flag(keys.running), reader.Time(keys.end)};
}

void WriteUpgrades(RecordWriter& writer, const SavedGame& game) {
    for (const auto& [key, group] : kUpgradeLists) {
        std::vector<std::string> entries;
        for (const BoughtUpgrade& bought : game.upgradeSeqList) {
            // Sorts the upgrades into their lists. One whose group has no list is not written at
            // all.
            if (UpgradeGroupOf(bought.type) != group) continue;
            entries.push_back(RecordWriter().Enum("upgradeType", bought.type).Int("upgradeSeq", bought.seq).Finish());
        }
        writer.List(key, entries);
    }
}

// Checks each upgrade against the tables, so that what is returned has a known type, no type
// twice, and a `seq` that is a valid row of its table.
std::vector<BoughtUpgrade> ReadUpgrades(const RecordReader& reader, const GameTables& tables) {
    std::vector<BoughtUpgrade> upgrades;
    for (const auto& [key, group] : kUpgradeLists) {
        for (const std::string& text : reader.List(key)) {
            const RecordReader entry(text);
            // The raw number is kept, so that the warning can show what the text held. An unknown
            // type is caught below by having no rows.
            const auto type = entry.AnyEnum<eUpgradeType>("upgradeType");
            const int seq = entry.Int("upgradeSeq");
            const int rowCount = static_cast<int>(tables.UpgradeRows(type).size());
            // Looks through the upgrades of all lists read so far. The first entry of a type wins.
            const bool repeated = std::ranges::count(upgrades, type, &BoughtUpgrade::type) > 0;
            if (seq < 0 || rowCount == 0 || UpgradeGroupOf(type) != group || repeated) {
                Log::Warning("GameManager_SaveData::LoadData - upgrade is skipped. upgradeType : {0}, upgradeSeq : {1}",
                             type, seq);
                continue;
            }
            // A row beyond the end of the table becomes the last one: with 5 rows, 7 is read as 4.
            // There is at least one row here, so the result cannot be negative.
            upgrades.push_back({type, std::min(seq, rowCount - 1)});
        }
    }
    return upgrades;
}

// `type` is the getter that tells a row's type, which lets quests and grades share this code. The
// row's own text is nested as the data of its entry.
template <class Row, class Type>
void WriteGoals(RecordWriter& writer, GoalKeys keys, const std::vector<Row>& rows, Type (Row::*type)() const) {
    writer.List(keys.list, rows, [&](const Row& row) {
        return RecordWriter().Enum(keys.type, (row.*type)()).Text(keys.data, row.ConvertDataToJsonStr()).Finish();
    });
}

// Returns the rows and fills `keyList` with their types, both in the order of the text, so that
// the two match place for place.
template <class Row, class Type>
std::vector<Row> ReadGoals(const RecordReader& reader, GoalKeys keys, const GameTables& tables,
                           const Row* (GameTables::*findRow)(Type) const, std::vector<Type>& keyList) {
    std::vector<Row> rows;
    keyList.clear();
    for (const std::string& text : reader.List(keys.list)) {
        const RecordReader entry(text);
        const Type type = entry.AnyEnum<Type>(keys.type);
        const Row* row = (tables.*findRow)(type);
        if (!row) {
            Log::Warning("GameManager_SaveData::LoadData - {0} is null. {1} : {2}", keys.data, keys.type, ToInt(type));
        } else if (std::ranges::count(keyList, type) == 0) {
            // A repeated type does not get here and is passed over without a warning. The table's
            // row is copied before the saved text is read into it, so the tables stay unchanged.
            keyList.push_back(type);
            rows.emplace_back(*row).ConvertJsonStrToData(entry.Text(keys.data));
        }
    }
    return rows;
}

// Cooked food is known by the index of its recipe, everything else by its type. Each unit is
// checked by whichever of the two applies, and the other is then set to match.
Inventories ReadInventories(const RecordReader& reader, const GameTables& tables) {
    Inventories inventories;
    for (const auto& [key, category] : kInventories) {
        for (const std::string& text : reader.List(key)) {
            FoodItemData unit;
            unit.ConvertJsonStrToData(text);
            int index = unit.index();
            eFoodItemType type = eFoodItemType::Food;
            if (category != eFoodCategoryType::Food) {
                type = unit.foodItemType();
                const FoodItemData* row = tables.GetItemXMLData(category, type);
                if (!row) {
                    Log::Warning("GameManager_SaveData::LoadData - xmlData is null. foodItemType : {0}", type);
                    continue;
                }
                // The index comes from the table and replaces the one in the text.
                index = row->index();
            } else if (!tables.GetFoodXMLData(index)) {
                Log::Warning("GameManager_SaveData::LoadData - xmlData is null. foodIndex : {0}", index);
                continue;
            }
            // Only the index and the type are corrected; category, grade and price are handed back
            // as they were read. The list that a unit was found in decides which inventory it
            // joins.
            unit.Init(index, unit.foodCategoryType(), type, unit.foodGradeType(), unit.price());
            inventories.Add(category, unit);
        }
    }
    return inventories;
}

void ReadStalls(const RecordReader& reader, SavedGame& game) {
    // `game` starts as a copy of the current one, whose stalls would otherwise mix with those of
    // the text.
    game.shopkeeperList.clear();
    game.shopkeeperKeyList.clear();
    for (const std::string& text : reader.List("shopKeeperList")) {
        ShopkeeperData stall;
        stall.ConvertJsonStrToData(text);
        // Taken out before the stall is moved into the map, as it is still needed for the key
        // list.
        const int seat = stall.seatSeq();
        if (seat < 0 || seat >= ShopkeeperData::kStallCount) {
            Log::Warning("GameManager_SaveData::LoadData - stall is skipped. seatSeq : {0}", seat);
            continue;
        }
        // For a repeated seat the later stall replaces the earlier, but the seat is listed once,
        // where it first came. Seats 0, 2, 0 give the key list 0, 2, with the third stall at seat
        // 0. Map and key list thus name the same seats, which writing relies on.
        if (game.shopkeeperList.insert_or_assign(seat, std::move(stall)).second) game.shopkeeperKeyList.push_back(seat);
    }
}

/// The tutorial cannot be taken up in the middle.
eTutorialType ResumableStep(eTutorialType step) {
    // Steps are compared by their number, so the unfinished ones are those below `AllFinish`.
    // Writing uses this too, so a save never names one of the steps between.
    return step < eTutorialType::AllFinish ? eTutorialType::StartGame : step;
}

bool IsStockEmpty(const SavedGame& game) {
    return std::ranges::all_of(kInventories,
                               [&game](const auto& list) { return game.inventories[list.second].empty(); });
}

/// Whether the tutorial can run: it has the player buy two onions from a new game's stall, and offers no other way on.
bool CanBeGuided(const SavedGame& game) {
    constexpr int kOnions = 2;
    const RestaurantData& restaurant = game.restaurantData;
    const bool isUntouched = restaurant.dayCount() == 1 && !restaurant.checkAlreadyInvite_Solvarra() &&
                             game.upgradeSeqList.size() == 1 &&
                             game.upgradeSeqList[0].type == eUpgradeType::Market_FoodMaterial &&
                             game.upgradeSeqList[0].seq == 0 && IsStockEmpty(game);
    // The key list must be exactly the seat 0, which is also what makes the `at(0)` below certain
    // to find a stall after `ReadStalls`.
    if (!isUntouched || game.shopkeeperKeyList != std::vector{0}) return false;

    const ShopkeeperData& stall = game.shopkeeperList.at(0);
    // The count is tested before slot 0 is looked at. The last condition is about money: at a
    // price of 30, the two onions need 60 gold.
    return stall.upgradeType() == eUpgradeType::Market_FoodMaterial && stall.GetCurrentItemListCount() == 1 &&
           stall.GetCurrentItemType(0) == eFoodItemType::Onion && stall.GetCurrentItemCount(0) >= kOnions &&
           kOnions * stall.GetItemPrice(0) <= game.gold;
}

/// A game that the tutorial would get stuck in goes on without it. One that was saved on the morning after the first
/// day, with the tutorial unfinished, is told the last lines, which need neither the report nor the news.
eTutorialType LoadedStep(eTutorialType step, const SavedGame& game) {
    // A finished tutorial is let through first, since a game that has moved on would fail the test
    // for a new one.
    if (step >= eTutorialType::AllFinish) return step;
    if (CanBeGuided(game)) return ResumableStep(step);
    return game.restaurantData.dayCount() == 2 ? eTutorialType::TutorialEnd : eTutorialType::AllFinish;
}

// The order of the steps matters where one looks at what others have read: the stock check needs
// the inventories, and `LoadedStep` needs nearly everything before it.
SaveContents ReadContents(const RecordReader& reader, const SavedGame& current, const GameTables& tables) {
    SaveContents contents{current};
    SavedGame& game = contents.game;

    // The one text that keeps its current value when the entry is missing or empty.
    if (const std::string_view version = reader.Text("prevGameVersion"); !version.empty())
        game.prevGameVersion = version;
    ReadFlags(reader, kChoices, game);
    game.firstLoadData = reader.Flag("firstLoadData");
    contents.language = reader.AnyEnum<eLanguageType>(kLanguageKey);
    game.lackOfGoldAds = ReadWait(reader, kLackOfGoldAds);
    // A negative amount is read as 0.
    game.gold = reader.Int("gold", 0, INT_MAX);
    game.dayTimeData.ConvertJsonStrToData(reader.Text("dayTimeData"));
    game.blackCatData.ConvertJsonStrToData(reader.Text("blackCatData"));
    game.inventories = ReadInventories(reader, tables);
    game.reportData.ConvertJsonStrToData(reader.Text("reportData"));
    ReadStalls(reader, game);
    // Entries are appended below, so the current game's recipes have to go first.
    game.recipeBookList.clear();
    for (const std::string& text : reader.List("recipeBookList")) {
        game.recipeBookList.emplace_back().ConvertJsonStrToData(text);
    }
    game.restaurantData.ConvertJsonStrToData(reader.Text("restaurantData"));
    // With nothing to cook or to sell, only the market leads on.
    if (IsStockEmpty(game)) game.restaurantData.SetCheckAlreadyInvite_Solvarra(false);
    game.upgradeSeqList = ReadUpgrades(reader, tables);
    // Any earlier, this would judge the current game's gold, stalls or upgrades instead of the
    // saved ones.
    game.tutorialType = LoadedStep(reader.AnyEnum<eTutorialType>("tutorialType"), game);
    ReadFlags(reader, kExplanations, game);
    // The rows go into `contents` and their types into the game's key list. The key list has no
    // entry of its own in the text and is rebuilt here.
    contents.quests = ReadGoals(reader, kQuests, tables, &GameTables::GetQuestXMLData, game.questListKeyList);
    contents.grades =
        ReadGoals(reader, kGrades, tables, &GameTables::GetRestaurantGradeXMLData, game.restaurantGradeKeyList);
    ReadFlags(reader, kCarriedFlags, game);
    game.firstCowGold = ReadWait(reader, kFirstCowGold);
    game.freeGold = ReadWait(reader, kFreeGold);
    return contents;
}

}  // namespace

std::string WriteSaveText(const SaveContents& contents) {
    const SavedGame& game = contents.game;
    RecordWriter writer;

    writer.Text("prevGameVersion", game.prevGameVersion);
    WriteFlags(writer, kChoices, game);
    writer.Flag("firstLoadData", game.firstLoadData);
    writer.Enum(kLanguageKey, contents.language);
    WriteWait(writer, kLackOfGoldAds, game.lackOfGoldAds);
    writer.Int("gold", game.gold);
    writer.Text("dayTimeData", game.dayTimeData.ConvertDataToJsonStr());
    writer.Text("blackCatData", game.blackCatData.ConvertDataToJsonStr());
    for (const auto& [key, category] : kInventories) {
        writer.List(key, game.inventories[category], [](const auto& unit) { return unit->ConvertDataToJsonStr(); });
    }
    writer.Text("reportData", game.reportData.ConvertDataToJsonStr());
    // Goes by the key list and not by the map, to keep the order in which the stalls were opened.
    // `at` throws if a listed seat has no stall, so the two must agree.
    writer.List("shopKeeperList", game.shopkeeperKeyList,
                [&game](int seat) { return game.shopkeeperList.at(seat).ConvertDataToJsonStr(); });
    writer.List("recipeBookList", game.recipeBookList, [](const auto& entry) { return entry.ConvertDataToJsonStr(); });
    writer.Text("restaurantData", game.restaurantData.ConvertDataToJsonStr());
    WriteUpgrades(writer, game);
    writer.Enum("tutorialType", ResumableStep(game.tutorialType));
    WriteFlags(writer, kExplanations, game);
    // Written from the rows, which carry the progress, and not from the key list in the game.
    WriteGoals(writer, kQuests, contents.quests, &QuestData::questType);
    WriteGoals(writer, kGrades, contents.grades, &RestaurantGradeData::restaurantGradeType);
    WriteFlags(writer, kCarriedFlags, game);
    WriteWait(writer, kFirstCowGold, game.firstCowGold);
    WriteWait(writer, kFreeGold, game.freeGold);
    return writer.Finish();
}

// Uses the same keys as `WriteSaveText`, which is what lets `RewriteSettings` lay this record over
// a whole save.
std::string WriteSettingsText(const SavedGame& game, eLanguageType language) {
    RecordWriter writer;
    WriteFlags(writer, kChoices, game);
    return writer.Enum(kLanguageKey, language).Finish();
}

std::optional<eLanguageType> ReadSettingsText(std::string_view text, SavedGame& game) {
    try {
        // Parsing comes before the first flag is set, so a malformed text is found while `game` is
        // still untouched.
        const RecordReader reader(text);
        ReadFlags(reader, kChoices, game);
        // A well-formed text without a language gives the language numbered 0, not an empty
        // result.
        return reader.AnyEnum<eLanguageType>(kLanguageKey);
    } catch (const MalformedRecord& error) {
        Log::Warning("GameManager_SaveData::LoadData - the settings are malformed: {0}.", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> RewriteSettings(std::string_view saveText, const SavedGame& game, eLanguageType language) {
    try {
        // Replaces the choices and the language in the stored text and nothing else, so progress
        // made since that save is not written along with them.
        return ReplaceEntries(saveText, WriteSettingsText(game, language));
    } catch (const MalformedRecord& error) {
        Log::Warning("GameManager_SaveData:: SaveSettings - the stored save is malformed: {0}.", error.what());
        return std::nullopt;
    }
}

std::optional<SaveContents> ReadSaveText(std::string_view text, const SavedGame& current, const GameTables& tables) {
    try {
        // A list or record nested deep in the text can throw as well as the outer one. Either way
        // the half-filled contents are discarded and `current` is unchanged.
        return ReadContents(RecordReader(text), current, tables);
    } catch (const MalformedRecord& error) {
        Log::Warning("GameManager_SaveData::LoadData - the save is malformed: {0}.", error.what());
        return std::nullopt;
    }
}

}  // namespace solvarra
