/*
 * Plays a day on saves that can be read but hold impossible values. The test stages a real game,
 * takes its plain save text, changes it through SaveTree as one entry of kSaves says, then
 * encrypts and stores it for Start to load. The driver's robot plays from there, and a case passes
 * if it reaches the end of the day with gold that is not negative.
 */
#include "BuildSettings.h"
#include "state/GameManager.h"
#include "state/save/DESEncryption.h"
#include "support/GameTest.h"
#include "support/SaveTree.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

// The ends of the 32-bit int range: adding 1 to this one, or negating the next, no longer fits an
// int. They are text because SaveTree is given its values as text.
constexpr std::string_view kHuge = "2147483647";
constexpr std::string_view kHugeDebt = "-2147483648";

/// A well-formed save that no game would have written.
struct HostileSave {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    /// Each value goes to every field of its key.
    std::vector<std::pair<std::string_view, std::string_view>> values;
    // Lists to cut or stretch to the given length: 0 empties one, 200 overfills it.
    std::vector<std::pair<std::string_view, int>> listLengths;
};

const HostileSave kSaves[] = {
    {"TutorialStepPastTheEnd", {{"tutorialType", kHuge}, {"languageType", "-7"}, {"prevGameVersion", "{0}<b>((("}}},
    {"TutorialStepInTheMiddle", {{"tutorialType", "13"}}},
    {"UnknownGrades", {{"restaurantGradeType", "77"}, {"foodGradeType", "9"}, {"questType", "-1"}}},
    {"BackFromTheMarketWithNothing",
     {{"checkAlreadyInvite_Solvarra", "true"}},
     {{"foodInventoryList", 0},
      {"foodMaterialInventoryList", 0},
      {"drinkInventoryList", 0},
      {"dessertInventoryList", 0}}},
    {"NoStalls", {{"seatSeq", "4"}, {"upgradeSeq", kHuge}}},
    {"StallsOfNoKind", {{"upgradeType", "54"}, {"foodCategoryType", "1"}}},
    {"UnknownItems", {{"foodItemType", "999"}, {"index", kHugeDebt}, {"foodIndex", kHuge}, {"itemType", "-5"}}},
    {"HugeNumbers",
     {{"gold", kHuge},
      {"dayCount", kHuge},
      {"day", kHuge},
      {"year", kHuge},
      {"count", kHuge},
      {"price", kHuge},
      {"sales", kHuge},
      {"tip", kHuge},
      {"currCount", kHuge},
      {"foodInventoryListCount", kHuge}}},
    {"NegativeNumbers",
     {{"gold", kHugeDebt},
      {"dayCount", "0"},
      {"day", "0"},
      {"year", kHugeDebt},
      {"count", kHugeDebt},
      {"price", "-1"},
      {"sales", kHugeDebt},
      {"tip", kHugeDebt},
      {"highTotalSales", kHugeDebt}}},
    {"OverfullShelves",
     {},
     {{"foodInventoryList", 200},
      {"foodMaterialInventoryList", 200},
      {"drinkInventoryList", 200},
      {"dessertInventoryList", 200}}},
};

// GoogleTest finds this by its name and the argument's type; without it a failure would print the
// struct as raw bytes.
void PrintTo(const HostileSave& save, std::ostream* out) {
    *out << save.name;
}

class HostileSaveTest : public GameTest, public testing::WithParamInterface<HostileSave> {};

TEST_P(HostileSaveTest, TheDayCanBePlayedToItsEnd) {
    using enum eFoodItemType;
    // Buys and stocks things first, so that the save has entries for the keys to hit.
    SaveGame([](GameManager& game) {
        Staging::BuyEverything();
        Staging::SetGold(500);
        for (const eFoodItemType item : {OnionRings, Onion, Cola, Candy}) Staging::Stock(item);
        game.reportData().AddSales(game.dayCount(), 1);
        game.reportData().AddTip(game.dayCount(), 1);
    });
    SaveTree save = SaveTree::Parse(GameManager::Instance().GetPlainSaveData());
    // SetAll answers how many fields it changed. A key that matches nothing stops the test here,
    // or the case would pass on an unharmed save.
    for (const auto& [key, value] : GetParam().values) ASSERT_GT(save.SetAll(key, value), 0) << key;
    for (const auto& [list, length] : GetParam().listLengths) save.Resize(list, length);
    // Encrypted with the game's own password, so that loading gets past the cipher and meets the
    // changed values.
    platform.store.Set("SaveData", DESEncryption::Encrypt(save.Write(), build::kSavePassword));

    Start();
    if (!driver->GetRobot().PlayDay()) Abort("the robot is stuck at " + driver->GetRobot().Whereabouts());
    EXPECT_GE(GameManager::Instance().gold(), 0);
    // A save set aside as damaged would mean that the day was played on some other game, which
    // proves nothing about this one.
    EXPECT_TRUE(platform.watch.TakeDamaged().empty()) << "the save was never played";
    // The game is right to complain.
    driver->Log().Take();
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileSaveTest, testing::ValuesIn(kSaves),
                         [](const auto& save) { return save.param.name; });

}  // namespace
}  // namespace solvarra
