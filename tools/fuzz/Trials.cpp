/*
 * Runs a save text through the game, either by calling its managers directly or by letting a robot
 * work the real screens, and aborts the process at the first check that fails. The rules trial
 * keeps one static game between calls, so each run begins with a new game and ends by emptying the
 * timers, sounds and log. The screen trial and the seed writer build a Driver on a FakePlatform
 * instead, and its store is what carries a game from one Driver to the next.
 */
#include "fuzz/Trials.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "BuildSettings.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "shell/Managers.h"
#include "shell/Settlement.h"
#include "state/save/DESEncryption.h"
#include "support/FakePlatform.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

// Unlike assert, this also stops builds with NDEBUG. libFuzzer catches the abort and keeps the
// input that led to it.
void Require(bool kept, std::string_view promise) {
    if (kept) return;
    std::fprintf(stderr, "%s\n", Format("Broken promise: {0}", promise).c_str());
    std::abort();
}

void RequireSame(std::string_view before, std::string_view after, std::string_view promise) {
    constexpr std::size_t kContext = 80;
    if (before == after) return;
    // Where one text is only the beginning of the other, this is the shorter one's length, so it
    // never passes the end of either and substr below cannot throw.
    const auto same = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    // The min keeps the unsigned subtraction from wrapping: a difference at 200 shows 160
    // characters from 120 on, one at 30 shows them from 0.
    const std::size_t from = same - std::min(same, kContext);
    Require(false,
            Format("{0}\n{1}\n{2}", promise, before.substr(from, 2 * kContext), after.substr(from, 2 * kContext)));
}

/// The game without screens. It lasts from one trial to the next, since reading the tables takes longer than a trial.
struct Rules {
    Rules() {
        LocalizeManager::Instance().LoadLocalization();
        game.LoadXML();
    }

    void NewGame() {
        // With the same seed every time, a trial can be repeated and two new games can be
        // compared, as the check of a refused save does.
        platform.random.Reseed(1);
        LocalizeManager::Instance().SetCurrLanguage(eLanguageType::English);
        game.Init();
    }

    // Members are built in this order, before the constructor's body loads the tables, and
    // destroyed in reverse, so the log and the platform outlast what stands below them.
    LogRecorder log;
    FakePlatform platform;
    Resources resources;
    Audio audio;
    Managers managers;
    Engine engine;
    GameManager& game = GameManager::Instance();
};

// The results are dropped on purpose. The calls only have to survive whatever state the save or
// the day has left behind.
void LookAround(GameManager& game) {
    game.CheckNextDay();
    game.CheckNotiPopop();
    game.RefreshFreeGoldTime();
    game.RefreshFirstCowGoldTime();
    game.GetRestaurantGradeName();
    game.GetNextAchievmentCount(game.restaurantData().restaurantGradeType());
    game.GetRestaurantGradeComleteCount();
    game.GetCustomerFoodTip();
    game.reportData().GetTotalHighSales();
    game.blackCatData().GetName();
    game.CheckUpgradePossible();
    GameManager::ConvertIntToFormatNumber(game.gold());
    DayTimeData::GetSpecialDayTypeName(game.dayTimeData().GetSpecialDayType());
    for (int seat = 0; seat < game.chairCount(); ++seat) game.GetSeatPos(seat);
    for (const eFoodCategoryType category : kMarketCategories) game.CheckRecipeBook_PossibleReward(category);
}

void Shop(GameManager& game) {
    // Purchases and gifts are both added through AddFoodItem_Temp, between this call and the
    // refresh that ends the step.
    game.SetInventoryList_Temp();
    for (int opened = 0; opened < game.GetShopKepperCount(); ++opened) {
        ShopkeeperData& stall = *game.GetShopkeeperData(game.GetShopkeeperSeq(opened));
        for (int slot = 0; slot < stall.GetCurrentItemListCount() && stall.IsPossiblePurchase(); ++slot) {
            const eFoodItemType item = stall.GetCurrentItemType(slot);
            const eFoodCategoryType category = GameManager::ConvertItemTypeToFoodCategoryType(item);
            GameManager::GetFoodItemName(category, item, stall.GetCurrentItemGradeType(slot));
            game.GetItemPriceType(category, item, stall.GetItemPrice(slot));
            game.AddFoodItem_Temp(category, item, stall.GetCurrentItemGradeType(slot));
            game.MinusGold(stall.GetItemPrice(slot));
            // Comes last, after the slot's type, grade and price have been read.
            stall.RemoveItemCount(slot);
        }
    }
    for (int place = 0; place < game.blackCatData().GetItemDataListCount(); ++place) {
        const BlackCatDataItem& gift = *game.blackCatData().GetItemData(place);
        gift.GetSpriteName();
        game.AddFoodItem_Temp(gift.foodCategoryType(), gift.foodItemType(), gift.foodGradeType());
    }
    game.RefreshFoodItemList_AfterSolvarra();
}

void Cook(GameManager& game) {
    // Looks at index 0 each time, so the loop ends only because every pass takes one unit of
    // material away.
    while (const FoodItemData* unit = game.GetFoodItemData_AtInventory(eFoodCategoryType::FoodMaterial, 0)) {
        // Type and grade are copied first, so that unit is not read after RemoveFoodMaterial has
        // changed the inventory it came from.
        const eFoodItemType materials[] = {unit->foodItemType()};
        const eFoodGradeType grade = unit->foodGradeType();
        game.RemoveFoodMaterial(materials[0], grade, 1);
        game.AddFood(eFoodCategoryType::Food, grade, game.GetMatchFoodIndexAtXMLData(materials));
    }
}

void Serve(GameManager& game) {
    game.SetTodayItemList();
    for (const eFoodCategoryType course :
         {eFoodCategoryType::Food, eFoodCategoryType::Drink, eFoodCategoryType::Dessert}) {
        // Nothing in the body advances order or index; the loop runs until GetRandomTodayItem
        // returns false. The used item below is dereferenced without a test, which relies on that
        // draw having succeeded.
        for (int order = 0, index = 0; game.GetRandomTodayItem(course, order, index);) {
            game.GetCustomerEatingSpeed(course, index);
            game.reportData().AddSales(game.dayCount(), game.GetUsedTodayItemData(course, order)->price());
            game.reportData().AddTip(game.dayCount(), game.GetCustomerFoodTip());
        }
    }
}

void TakeRewardsAndUpgrade(GameManager& game) {
    for (const eQuestType type : EnumValues<eQuestType>()) {
        game.AddQuestCount(type, 1);
        QuestData* quest = game.GetQuestData(type);
        // A quest type may have no quest, and one more count need not complete it. Rewards are
        // collected here, before ResetQuestData runs.
        if (!quest || !quest->IsRewardWaiting()) continue;
        game.AddGold(quest->GetRewardCount());
        quest->SetRewardComplete();
    }
    game.ResetQuestData();
    for (const eUpgradeType type : EnumValues<eUpgradeType>()) {
        if (!game.UpgradeRows(type).empty()) game.AddUpgrade(type, true);
    }
    game.RefreshUpgradeData();
}

void EndDay(GameManager& game) {
    constexpr int kDaysIntoNextMonth = 31;
    SettleDay(game);
    // The max only moves the tutorial forward: a stage past AllFinish stays as it is.
    game.SetTutorialType(std::max(game.tutorialType(), eTutorialType::AllFinish));
    game.dayTimeData().AddWeek(kDaysIntoNextMonth);
    game.ResetRestart();
    game.RefreshShopkeeperData();
}

void RequireReloadsAlike(Rules& rules) {
    const std::string saved = rules.game.GetPlainSaveData();
    // Starting anew in between makes a value that the load does not restore show up as a
    // difference, instead of surviving from the game just saved.
    rules.NewGame();
    Require(rules.game.LoadPlainData(saved), "the game loads what it saved");
    rules.game.LoadData_AfterProcess();
    RequireSame(saved, rules.game.GetPlainSaveData(), "a save loads as the same game");
}

void Store(FakePlatform& platform, std::string_view save) {
    // An empty text leaves the key unset, so the game starts without a save instead of with an
    // encrypted empty one.
    if (!save.empty()) platform.store.Set("SaveData", DESEncryption::Encrypt(save, build::kSavePassword));
}

/// The robot has no use for the calendar and the records, which show the most of a save.
void OpenEveryPopup(Driver& driver) {
    constexpr int kMostMovesToEnter = 100;
    constexpr float kAnimation = 2;
    // The limit keeps a robot that never gets to the restaurant from looping forever; the taps
    // below are then tried all the same.
    for (int move = 0; move < kMostMovesToEnter && !driver.Find("MyRestaurantGroup"); ++move)
        driver.GetRobot().MakeMoves(1);
    for (const char* button : {"BtnDayCount", "BtnQuest", "BtnRanking", "BtnShop", "BtnUpgrade", "BtnDay"}) {
        driver.Wait(kAnimation);
        const int popups = PopupManager::Instance().GetPopupListCount();
        driver.Tap(button);
        driver.Wait(kAnimation);
        // A tap may open nothing. Back is pressed only if the number of popups grew, since
        // otherwise it would go to the screen underneath.
        if (PopupManager::Instance().GetPopupListCount() > popups) driver.Back();
    }
}

/// Plays on from the store's save, and writes the game as it is on the last morning and a little later.
void PlayAndWrite(FakePlatform& platform, int days, const std::string& path) {
    constexpr int kMovesIntoDay = 60;
    Driver driver(platform.clock);
    driver.Step();
    // With zero days the loop is skipped, and the morning file holds the game as it is after a
    // single step.
    for (int day = 0; day < days; ++day) Require(driver.GetRobot().PlayDay(), "the robot plays a sound game");
    std::ofstream(path + "-morning") << GameManager::Instance().GetPlainSaveData();
    driver.GetRobot().MakeMoves(kMovesIntoDay);
    std::ofstream(path + "-later") << GameManager::Instance().GetPlainSaveData();
}

}  // namespace

void TryRules(std::string_view save) {
    // Built at the first call and kept for the life of the process, so the tables are read once.
    static Rules rules;
    GameManager& game = rules.game;
    rules.NewGame();

    if (game.LoadPlainData(save)) {
        game.LoadData_AfterProcess();
        // LookAround runs at both ends: on the state as loaded, and on the one that a whole day
        // has made of it.
        for (const auto step : {LookAround, Shop, Cook, Serve, TakeRewardsAndUpgrade, EndDay, LookAround}) {
            step(game);
            Require(game.gold() >= 0, "gold is never negative");
        }
        RequireReloadsAlike(rules);
    } else {
        // Must be taken before NewGame, which replaces the state that the refused load left.
        const std::string after = game.GetPlainSaveData();
        rules.NewGame();
        RequireSame(game.GetPlainSaveData(), after, "a refused save changes nothing");
    }

    // Lets the timers run out, and forgets what was heard and logged.
    rules.engine.Step();
    UpdateManager::Instance().QN_OnUpdate();
    rules.audio.TakePlayed();
    rules.log.Take();
}

void TryScreens(std::string_view save) {
    FakePlatform platform;
    // The save has to be in the store before the Driver starts the game on it.
    Store(platform, save);
    Driver driver(platform.clock);
    OpenEveryPopup(driver);
    const bool finished = driver.GetRobot().PlayDay();
    // Taken before Require, which does not return when the day was not finished.
    if (!finished) driver.Shot("stuck.png");
    Require(finished, Format("the day can be finished, but the robot is at {0}", driver.GetRobot().Whereabouts()));
    Require(GameManager::Instance().gold() >= 0, "gold is never negative");
}

void WriteSeeds(const std::string& folder) {
    constexpr int kFortune = 50'000;
    FakePlatform platform;
    // All the calls share one platform, so each plays on from what the store holds by then, and
    // their order matters.
    PlayAndWrite(platform, 0, folder + "/new");
    PlayAndWrite(platform, 1, folder + "/first");
    PlayAndWrite(platform, 3, folder + "/early");
    {
        // The block ends this Driver before PlayAndWrite creates its own.
        Driver driver(platform.clock);
        driver.Step();
        Staging::BuyEverything();
        // Set after the buying, so the late game starts with the full 50,000 whatever the
        // purchases cost.
        Staging::SetGold(kFortune);
        // Puts the staged game into the store, the only way it reaches the next Driver.
        GameManager::Instance().SaveData_ToLocal();
    }
    PlayAndWrite(platform, 1, folder + "/late");
}

}  // namespace solvarra
