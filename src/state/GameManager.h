#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "state/display/GameSprites.h"
#include "state/display/GameTexts.h"
#include "state/market/MarketLayout.h"
#include "state/save/SavedGame.h"
#include "state/tables/GameTables.h"
#include "state/upgrades/UpgradeEffects.h"

namespace solvarra {

class PopupBase;
enum class eUIType;

/// What the player is told about a save before choosing to load it.
struct SaveSummary {
    int gold = 0;
    int dayCount = 0;
    eRestaurantGradeType restaurantGradeType = eRestaurantGradeType::None;
};

/// The whole game: what is saved, what follows from it, and the state of the running day. Its bases add the tables,
/// the effects of the upgrades, the market's layout, the sprites and the texts.
///
/// The records that it hands out are its own. Don't keep a pointer to one across a load or a new game.
class GameManager : public Singleton<GameManager>,
                    public GameTables,
                    public UpgradeEffects,
                    public MarketLayout,
                    public GameSprites,
                    public GameTexts {
public:
    GameManager();
    ~GameManager();

    // ---- Starting, and the state of the day: GameManager.cpp

    /// Starts a new game. `LoadXML` comes first.
    void Init();
    /// Before the scene is reloaded.
    void Clear();
    /// True until the first `Init`.
    bool isFirstConnect() const { return m_isFirstConnect; }

    eUIType currentUIType() const { return m_currentUIType; }
    eUIType prevUIType() const { return m_prevUIType; }
    void SetCurrentUIType(eUIType type);
    eGameStatusType gameStatusType() const { return m_gameStatusType; }
    void SetGameStatusType(eGameStatusType type) { m_gameStatusType = type; }
    bool myCharacterFeverTime() const { return m_myCharacterFeverTime; }
    void SetMyCharacterFeverTime(bool fever) { m_myCharacterFeverTime = fever; }
    /// Today's pink cat has joined the line.
    bool checkPinkCat() const { return m_checkPinkCat; }
    void SetCheckPinkCat(bool joined) { m_checkPinkCat = joined; }
    int pinkCatCustomerIndex() const { return m_pinkCatCustomerIndex; }
    void SetPinkCatCustomerIndex(int index) { m_pinkCatCustomerIndex = index; }
    void ResetPinkCatCustomerIndex() { m_pinkCatCustomerIndex = -1; }
    bool showRestaurantGradeStarAnimation() const { return m_showRestaurantGradeStarAnimation; }
    void SetShowRestaurantGradeStarAnimation(bool owed) { m_showRestaurantGradeStarAnimation = owed; }

    // The jobs that wait for the cat, oldest first, each with the text of the message that asked for it.
    void AddMyCharacterNextStatusType(eMyCharacterStatusType status, std::string_view text);
    /// Takes the oldest. With none waiting, the arguments stay as they are.
    void GetMyCharacterNextStatusType(eMyCharacterStatusType& status, std::string& text);
    /// Whether the oldest is of this kind.
    bool CheckMyCharacterNextStatusType(eMyCharacterStatusType status) const;
    int GetMyCharacterNextStatusTypeCount() const { return static_cast<int>(m_waitingJobs.size()); }
    void ClearMyCharacterNextStatusType() { m_waitingJobs.clear(); }
    eMyCharacterStatusType tempPrevMyCharacterStatusType() const { return m_tempPrevMyCharacterStatusType; }
    void SetPrevMyCharacterStatusType(eMyCharacterStatusType status) { m_tempPrevMyCharacterStatusType = status; }

    static bool GetRandomPercent(int percent);
    /// One roll with two ways to succeed: `resultSeq` becomes 0 or 1, or -1 for neither.
    static bool GetRandomPercent(int num1, int num2, int& resultSeq);

    int GetChickenCount() const { return 1; }
    int GetCowCount() const { return 1; }
    eChickenType GetChickenType(int seq) const { return seq == 0 ? eChickenType::Nomal : eChickenType::None; }

    // ---- The saved records, settings and flags. Setting one does not save it.

    /// All of it, past every rule: for tests and tools that stage a game.
    SavedGame& savedGame() { return m_saved; }

    DayTimeData& dayTimeData() { return m_saved.dayTimeData; }
    const DayTimeData& dayTimeData() const { return m_saved.dayTimeData; }
    BlackCatData& blackCatData() { return m_saved.blackCatData; }
    const BlackCatData& blackCatData() const { return m_saved.blackCatData; }
    ReportData& reportData() { return m_saved.reportData; }
    const ReportData& reportData() const { return m_saved.reportData; }
    RestaurantData& restaurantData() { return m_saved.restaurantData; }
    const RestaurantData& restaurantData() const { return m_saved.restaurantData; }
    /// The restaurant's running day count, which keys the statistics.
    int dayCount() const { return m_saved.restaurantData.dayCount(); }

    bool sound() const { return m_saved.sound; }
    void SetSound(bool on) { m_saved.sound = on; }
    bool soundEffect() const { return m_saved.soundEffect; }
    void SetSoundEffect(bool on) { m_saved.soundEffect = on; }
    bool vibration() const { return m_saved.vibration; }
    void SetVibration(bool on) { m_saved.vibration = on; }
    bool push() const { return m_saved.push; }
    void SetPush(bool on) { m_saved.push = on; }
    bool pushPermission() const { return m_saved.pushPermission; }
    void SetPushPermission(bool on) { m_saved.pushPermission = on; }
    /// A cloud copy has been fetched once.
    bool firstLoadData() const { return m_saved.firstLoadData; }
    void SetFirstLoadData(bool loaded) { m_saved.firstLoadData = loaded; }
    bool checkGDPRAgreement() const { return m_saved.checkGDPRAgreement; }
    void SetCheckGDPRAgreement(bool agreed) { m_saved.checkGDPRAgreement = agreed; }

    eTutorialType tutorialType() const { return m_saved.tutorialType; }
    void SetTutorialType(eTutorialType step) { m_saved.tutorialType = step; }
    bool IsTutorialFinished() const { return m_saved.tutorialType >= eTutorialType::AllFinish; }
    /// Whether the first day has been settled, or the tutorial is over anyway. From then on the game is saved, so that
    /// a finished day is never lost, though the tutorial may still have its last lines to say.
    bool IsFirstDayOver() const { return IsTutorialFinished() || m_saved.restaurantData.dayCount() > 1; }

    // The explanations that are given only once.
    bool checkTutorial_FirstDrink() const { return m_saved.checkTutorial_FirstDrink; }
    void SetCheckTutorial_FirstDrink() { m_saved.checkTutorial_FirstDrink = true; }
    bool checkTutorial_PinkCat() const { return m_saved.checkTutorial_PinkCat; }
    void SetCheckTutorial_PinkCat() { m_saved.checkTutorial_PinkCat = true; }
    bool checkTutorial_RichCustomer() const { return m_saved.checkTutorial_RichCustomer; }
    void SetCheckTutorial_RichCustomer() { m_saved.checkTutorial_RichCustomer = true; }
    bool checkTutorial_DrinkFurniture() const { return m_saved.checkTutorial_DrinkFurniture; }
    void SetCheckTutorial_DrinkFurniture() { m_saved.checkTutorial_DrinkFurniture = true; }
    bool checkTutorial_DessertFurniture() const { return m_saved.checkTutorial_DessertFurniture; }
    void SetCheckTutorial_DessertFurniture() { m_saved.checkTutorial_DessertFurniture = true; }
    bool checkTutorial_RareFood() const { return m_saved.checkTutorial_RareFood; }
    void SetCheckTutorial_RareFood() { m_saved.checkTutorial_RareFood = true; }
    bool checkTutorial_Review() const { return m_saved.checkTutorial_Review; }
    void SetCheckTutorial_Review() { m_saved.checkTutorial_Review = true; }

    // ---- The save: save/GameManagerSave.cpp

    /// Does nothing until the first day has been settled. Answers whether the game is kept as it is now.
    bool SaveData_ToLocal() const;
    /// Keeps the settings and the language at once, whatever else has changed since the last save point: in the stored
    /// game, or in a record of their own while there is none.
    void SaveSettings() const;
    void LoadData_FromLocal();
    /// From now on the player is told when the game cannot be saved, once until it is saved again, and then that it
    /// is. Popups must be able to open.
    void WatchSaves();
    /// Tells the player, once, that the saved game or the records could not be read and where the damaged files are
    /// kept. Null if there is nothing to tell.
    PopupBase* TellDamagedFiles();
    /// The saved game's file could not be read, or may not be opened, and is left as it is: nothing is saved over it,
    /// nor over its backup.
    static bool IsSaveLeftAsItIs();
    /// The enciphered save text, as the store and the cloud keep it.
    std::string GetSaveData() const;
    std::string GetPlainSaveData() const;
    /// Deciphers a save text; empty if it cannot.
    static std::string GetDesData(std::string_view data);
    /// Applies an enciphered save text, all of it or none. It always answers false: ask `InspectSaveData` instead.
    bool LoadData(std::string_view serverData);
    /// Applies a plain save text, all of it or none, and tells which.
    bool LoadPlainData(std::string_view text);
    /// Follows every load.
    void LoadData_AfterProcess();
    /// Reads an enciphered save text without applying it. Nothing if `LoadData` would refuse it.
    std::optional<SaveSummary> InspectSaveData(std::string_view data) const;
    /// Empties the store and starts a new game.
    void ClearSaveData();

    // ---- Gold, stock, the market basket and the recipe book: items/GameManagerStock.cpp

    int gold() const { return m_saved.gold; }
    void AddGold(int value);
    void MinusGold(int value);

    /// One food material, drink or dessert.
    void AddFoodItem(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade);
    /// One cooked dish.
    void AddFood(eFoodCategoryType category, eFoodGradeType grade, int foodIndex);
    void RemoveFoodMaterial(eFoodItemType type, eFoodGradeType grade, int count);
    /// Null out of range.
    const FoodItemData* GetFoodItemData_AtInventory(eFoodCategoryType category, int seq) const;
    int GetInventoryCount(eFoodCategoryType category) const { return m_saved.inventories.Count(category); }
    /// Everything but the dishes.
    int GetInventoryCount() const { return GetFoodMaterialListCount() + GetDrinkListCount() + GetDessertListCount(); }
    int GetInventoryCount_Food() const { return GetInventoryCount(eFoodCategoryType::Food); }
    int GetFoodMaterialListCount() const { return GetInventoryCount(eFoodCategoryType::FoodMaterial); }
    int GetDrinkListCount() const { return GetInventoryCount(eFoodCategoryType::Drink); }
    int GetDessertListCount() const { return GetInventoryCount(eFoodCategoryType::Dessert); }

    /// Setting off for the market: the basket starts as a copy of the stock.
    void SetInventoryList_Temp();
    void AddFoodItem_Temp(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade);
    /// Coming home: the basket becomes the stock.
    void RefreshFoodItemList_AfterSolvarra();
    const FoodItemData* GetFoodItemData_AtInventory_Temp(eFoodCategoryType category, int seq) const;
    int GetInventoryCount_Temp(eFoodCategoryType category) const { return m_basket.Count(category); }
    int GetFoodMaterialListCount_Temp() const { return GetInventoryCount_Temp(eFoodCategoryType::FoodMaterial); }
    int GetFoodMaterialCount_Temp() const { return GetFoodMaterialListCount_Temp(); }
    int GetDrinkListCount_Temp() const { return GetInventoryCount_Temp(eFoodCategoryType::Drink); }
    int GetDessertListCount_Temp() const { return GetInventoryCount_Temp(eFoodCategoryType::Dessert); }

    // In the recipe book the item type of a dish is its dish number.
    void AddFoodRecipeBook(eFoodItemType itemType, eFoodGradeType grade);
    bool CheckExistRecipeBook(eFoodItemType itemType, eFoodGradeType grade) const;
    bool CheckRecipeBookRewardExist() const;
    bool CheckRecipeBook_PossibleReward(eFoodCategoryType category) const;
    bool CheckRecipeBook_AlreadyRewardComplete(eFoodItemType itemType, eFoodGradeType grade) const;
    void SetRecipeBookRewardComplete(eFoodItemType itemType, eFoodGradeType grade);

    // ---- Today's menu: restaurant/GameManagerMenu.cpp

    /// Puts everything cooked or bought on the menu, the best first.
    void SetTodayItemList();
    /// Takes an order off the menu and counts it as sold; false if that course is sold out. `orderSeq` finds the item
    /// again for the rest of the day, and `index` is its dish or item number.
    bool GetRandomTodayItem(eFoodCategoryType category, int& orderSeq, int& index);
    bool GetRandomTodayFood(int& orderSeq, int& index);
    bool GetRandomTodayDrink(int& orderSeq, int& index);
    bool GetRandomTodayDessert(int& orderSeq, int& index);
    const FoodItemData* GetUsedTodayItemData(eFoodCategoryType category, int orderSeq) const;
    /// What is still unsold.
    int GetTodayItemListCount() const;
    int GetTodayItemListCount(eFoodCategoryType category) const { return m_todayMenu.Count(category); }

    // ---- The stalls: market/GameManagerMarket.cpp

    /// Opens and stocks the stall at this place, unless it is open already.
    void AddShopkeeper(int seq, eUpgradeType upgradeType);
    /// Restocks them all.
    void RefreshShopkeeperData();
    int GetShopKepperCount() const { return static_cast<int>(m_saved.shopkeeperKeyList.size()); }
    /// The place of the stall that was opened `seq`-th.
    int GetShopkeeperSeq(int seq) const;
    /// Null, with a warning, if it is not open.
    ShopkeeperData* GetShopkeeperData(int seatSeq);
    bool IsPossiblePurchaseFoodMaterial() const { return IsPossiblePurchase(eShopkeeperType::FoodMaterial); }
    bool IsPossiblePurchaseDrink() const { return IsPossiblePurchase(eShopkeeperType::Drink); }
    bool IsPossiblePurchaseDessert() const { return IsPossiblePurchase(eShopkeeperType::Dessert); }
    bool IsPossiblePurchaseSpecial() const { return IsPossiblePurchase(eShopkeeperType::Special); }
    // How many units a slot holds until an upgrade says otherwise.
    static int GetFoodItemMinCount(eShopkeeperType type);
    static int GetFoodItemMaxCount(eShopkeeperType type);

    // ---- Buying upgrades: upgrades/GameManagerUpgrades.cpp

    /// Moves the type to its next row, if it has one. `RefreshUpgradeData` makes it count.
    void AddUpgrade(eUpgradeType type, bool addQuest);
    /// The row that was bought last; -1 before the first.
    int GetUpgradeSeq(eUpgradeType type) const;
    int GetUpgradeNextSeq(eUpgradeType type) const { return GetUpgradeSeq(type) + 1; }
    /// Whether `seq` lies past the type's last row. Ask with the next seq to learn whether all is bought.
    bool CheckFinishedUpgrade(eUpgradeType type, int seq) const { return seq >= GetUpgradeDataListCount(type); }
    bool CheckFinishedUpgrade(eUpgradeType type) const { return CheckFinishedUpgrade(type, GetUpgradeSeq(type)); }

    using GameTables::GetUpgradeXMLData;
    /// The row that was bought last; null before the first.
    const UpgradeData* GetUpgradeXMLData(eUpgradeType type) const;
    /// The last row bought that has this effect.
    const UpgradeData* GetUpgradeXMLData(eUpgradeType type, eUpgradeRewardType effect) const;
    bool CheckExistUpgradeXmlData(eUpgradeType type, eUpgradeRewardType effect) const;
    // These are 0 until a row with the effect is bought.
    float GetUpgradeValue(eUpgradeType type, eUpgradeRewardType effect) const;
    float GetUpgradeValueMin(eUpgradeType type, eUpgradeRewardType effect) const;
    float GetUpgradeValueMax(eUpgradeType type, eUpgradeRewardType effect) const;
    /// The value without its fraction.
    int GetWholeUpgradeValue(eUpgradeType type, eUpgradeRewardType effect) const;
    int GetUpgradeLevel(eUpgradeType type) const;

    /// What the next prices below answer where nothing is left to buy.
    static constexpr int kNothingToBuy = -1;
    /// `kNothingToBuy` once the type is used up; 0 for a type without rows.
    int GetUpgradeNextPrice(eUpgradeType type) const;
    // The cheapest that the group has left; `kNothingToBuy` once all of it is used up.
    int GetLowUpgradeNextPrice_MyCharacter() const;
    int GetLowUpgradeNextPrice_Restaurant() const;
    int GetLowUpgradeNextPrice_Market() const;
    /// The cheapest of the groups that have something left.
    int GetLowUpgradeNextPrice() const;
    bool CheckUpgradePossible() const;
    /// For the whole group that the type belongs to.
    bool CheckUpgradePossible(eUpgradeType type) const;

    // ---- What follows from upgrades, calendar and fever: upgrades/GameManagerEffects.cpp

    /// Follows every purchase, load and change of fever time.
    void RefreshUpgradeData();
    float GetCustomerMoveSpeed() const;
    /// In seconds, like the next.
    float GetCustomerOrderDishSpeed() const;
    float GetCustomerEatingSpeed(eFoodCategoryType category, int number) const;
    float GetCustomerEatingSpeed(eFoodCategoryType category, eFoodItemType type) const;
    int GetCustomerFoodTip() const;
    /// The chance that a guest orders one more of the same course.
    static int GetOnMoreFoodPercent(eFoodGradeType grade);
    /// In seconds.
    int GetRestaurantOpeningHours() const;
    /// The seconds by which passers-by come sooner at the weekend.
    float GetSpecialDay_Holiday_PasserByTime() const;

    int GetInventoryCapacity(eFoodCategoryType category) const;
    int GetInventoryCapacityMax(eFoodCategoryType category) const;
    bool CheckInventoryCapacityMax(eFoodCategoryType category) const;
    int GetInventoryRemainCapacity_Temp(eFoodCategoryType category) const;
    /// Whether the basket has room.
    bool CheckInventoryCapacity_Temp(eFoodCategoryType category) const;
    bool CheckIsPossibleAddFood(int count = 1) const;

    // ---- Where things stand on the floor: restaurant/GameManagerFloor.cpp

    Vec2 GetCounterMyCharacterPosition() const;
    Vec2 GetCounterPosition() const;
    Vec2 GetCounterEntrancePos() const;
    Vec2 GetWaitingLinePosition() const;
    Vec2 GetEnterRestaurantPosition() const;
    Vec2 GetExitRestaurantPosition() const;
    Vec2 GetLeftCorridorPosiiton() const;
    Vec2 GetRightCorridorPosiiton() const;
    Vec2 GetEnterCorridorPosiiton() const;
    Vec2 GetSeatPos(int seat) const;
    int GetTableCount() const;

    // ---- Waits, the change of day and the version notice: restaurant/GameManagerDays.cpp

    bool checkFirstCowGoldTime() const { return m_saved.firstCowGold.running; }
    void StartFirstCowGoldTime();
    TimeSpan GetFirstCowRemainTime() const { return m_saved.firstCowGold.Remaining(); }
    void RefreshFirstCowGoldTime() { m_saved.firstCowGold.Refresh(); }
    bool checkGetFreeGoldTime() const { return m_saved.freeGold.running; }
    DateTime getFreeGoldTime() const { return m_saved.freeGold.end; }
    void StartFreeGoldTime();
    TimeSpan GetFreeGoldRemainTime() const { return m_saved.freeGold.Remaining(); }
    void RefreshFreeGoldTime() { m_saved.freeGold.Refresh(); }
    void ResetCheckTime_AfterTutorial();

    /// Whether this is the first start on a new real day.
    bool CheckNextDay() const;
    /// Ends the day of the game. The stalls are restocked separately.
    void ResetRestart();
    void Test_AddDay();
    void Test_AddWeek();
    void Test_AddMonth();

    static std::string GetGameVersion();
    /// Whether the notice of this version is still to be shown.
    bool CheckNotiPopop() const;
    void SetPrevGameVersion() { m_saved.prevGameVersion = GetGameVersion(); }

    // ---- Quests and grades: goals/GameManagerGoals.cpp

    /// Null if it is not in play.
    const QuestData* GetQuestData(eQuestType type) const;
    QuestData* GetQuestData(eQuestType type);
    void AddQuestCount(eQuestType type, int addCount);
    bool CheckQuest_PossibleGetReward() const;
    /// Restarts those whose reward was taken.
    void ResetQuestData();
    // Achievement identifiers; empty on a platform without achievements.
    std::string GetQuestDataID(eQuestType type) const;
    std::string GetQuestDataID_Max(eQuestType type) const;
    std::string GetRestaurantGradeID(eRestaurantGradeType grade) const;

    /// Null if it is not in play.
    const RestaurantGradeData* GetRestaurantGradeData(eRestaurantGradeType grade) const;
    RestaurantGradeData* GetRestaurantGradeData(eRestaurantGradeType grade);
    /// Tells every grade the best day's total.
    void SetRestaurantGradeCount(int setCount);
    /// The restaurant's stars: its complete grades from Bronze up.
    int GetRestaurantGradeComleteCount() const;
    bool CheckRestaurantGrade_PossibleGetReward() const;
    std::string GetRestaurantGradeName() const;
    static std::string GetRestaurantGradeName(eRestaurantGradeType grade);

private:
    struct Job {
        eMyCharacterStatusType status;
        std::string text;
    };

    void Init_SaveData();
    void InitWaits();
    void CountDays(int days);
    void PlayEffect_Goldcounter();
    /// A unit as its table describes it; `suffix` tells the log which list it was meant for.
    std::optional<FoodItemData> MakeUnit(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade,
                                         std::string_view suffix) const;
    void DropBasket();
    bool IsPossiblePurchase(eShopkeeperType stall) const;
    int GetLowestNextPrice(eUpgradeType group, eUpgradeType groupEnd) const;
    Vec2 ByExpansion(Vec2 before, Vec2 after) const;

    SavedGame m_saved;

    bool m_isFirstConnect = true;
    eUIType m_currentUIType{};
    eUIType m_prevUIType{};
    eGameStatusType m_gameStatusType = eGameStatusType::None;
    bool m_myCharacterFeverTime = false;
    bool m_checkPinkCat = false;
    int m_pinkCatCustomerIndex = -1;
    bool m_showRestaurantGradeStarAnimation = false;

    std::vector<Job> m_waitingJobs;
    eMyCharacterStatusType m_tempPrevMyCharacterStatusType = eMyCharacterStatusType::None;

    Inventories m_basket;
    /// From setting off for the market to coming home. Meanwhile it is the basket that a save must hold.
    bool m_isBasketInUse = false;
    /// Still to be sold, and ordered so far.
    Inventories m_todayMenu;
    Inventories m_usedToday;
};

}  // namespace solvarra
