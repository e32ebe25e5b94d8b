#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/GameTypes.h"
#include "state/calendar/DayTimeData.h"
#include "state/goals/GoalTypes.h"
#include "state/items/Inventory.h"
#include "state/items/RecipeBookData.h"
#include "state/market/BlackCatData.h"
#include "state/market/ShopkeeperData.h"
#include "state/restaurant/ReportData.h"
#include "state/restaurant/RestaurantData.h"
#include "state/restaurant/Wait.h"

namespace solvarra {

/// An upgrade that has been bought, and the row of its table that it has reached.
struct BoughtUpgrade {
    eUpgradeType type;
    int seq;
};

/// What a save holds, but for the language and for the progress that the rows of the quest and grade tables carry.
/// It is a value, so that a save can be read to its end before it replaces the running game.
struct SavedGame {
    std::string prevGameVersion = "v.1.0.1";
    bool sound = true;
    bool soundEffect = true;
    bool vibration = true;
    /// Reminders are wanted: they are scheduled only while this is on.
    bool push = true;
    /// The settings' reminder switch, which goes with `push` once the platform has first been asked.
    bool pushPermission = false;
    bool firstLoadData = false;

    int gold = 0;
    DayTimeData dayTimeData;
    BlackCatData blackCatData;
    Inventories inventories;
    std::vector<RecipeBookData> recipeBookList;
    ReportData reportData;
    RestaurantData restaurantData;
    /// The stalls by their place, and the places in the order in which they were opened.
    std::map<int, ShopkeeperData> shopkeeperList;
    std::vector<int> shopkeeperKeyList;
    /// In the order in which they were first bought.
    std::vector<BoughtUpgrade> upgradeSeqList;
    /// The quests and grades that are in play.
    std::vector<eQuestType> questListKeyList;
    std::vector<eRestaurantGradeType> restaurantGradeKeyList;

    eTutorialType tutorialType = eTutorialType::None;
    bool checkTutorial_FirstDrink = false;
    bool checkTutorial_PinkCat = false;
    bool checkTutorial_RichCustomer = false;
    bool checkTutorial_DrinkFurniture = false;
    bool checkTutorial_DessertFurniture = false;
    bool checkTutorial_RareFood = false;
    bool checkTutorial_Review = false;

    Wait firstCowGold;
    Wait freeGold;

    // Only carried from one save to the next.
    Wait lackOfGoldAds;
    bool checkGDPRAgreement = false;
    bool restaurantLevelReward = false;
};

}  // namespace solvarra
