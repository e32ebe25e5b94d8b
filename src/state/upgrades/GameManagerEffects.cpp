/*
 * Turns the bought upgrades, fever and the special day into the numbers that the game runs on.
 * RefreshUpgradeData works out the player's speeds, the chances, counts and capacities and stores
 * them in members, which stay as they are until it runs again, even if an upgrade is bought or
 * fever starts in between. The functions for guests, tips and opening hours read the state on each
 * call instead. An upgrade that has not been bought counts as 0, so the base constants alone then
 * decide.
 */
#include "state/GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace solvarra {
namespace {

using Effect = eUpgradeRewardType;

constexpr float kBaseMoveSpeed = 300;
// The upgrade's value is a factor on this: 0.4 adds 60 to the base of 300.
constexpr float kMoveSpeedPerUpgrade = 150;
constexpr float kTopMoveSpeed = 500;
constexpr float kFeverMoveFactor = 1.3F;
constexpr float kBaseWorkTime = 2.01F;
constexpr float kFeverWorkFactor = 0.65F;
// Keeps a work time above zero however much the upgrades take off.
constexpr float kShortestTime = 0.1F;
constexpr float kBaseFeverTime = 15;
/// The cow draws pink cats and rich guests, and the chicken tips, from the first day.
constexpr int kAnimalBonusPercent = 5;

constexpr float kGuestMoveSpeed = 200;
constexpr float kGuestFeverMoveSpeed = 340;
constexpr float kOrderTime = 2;
constexpr float kFeverOrderTime = 1.3F;
constexpr float kUsualEatingTime = 5;
constexpr int kBaseTip = 5;
constexpr int kBaseOpeningSeconds = 100;
constexpr int kSpecialDaySeconds = 10;
constexpr float kWeekendPasserByGain = 2;

constexpr int kKitchenCapacity = 3;
constexpr int kStationCapacity = 1;

/// How much of a category fits at first, and the upgrade that makes more room.
struct Storage {
    int baseCapacity;
    eUpgradeType upgrade;
};

// The empty answer marks a category without storage; the capacity checks below depend on telling
// it apart from a capacity of 0.
std::optional<Storage> StorageOf(eFoodCategoryType category) {
    using enum eUpgradeType;
    switch (category) {
        case eFoodCategoryType::Food: return Storage{kKitchenCapacity, Restaurant_FoodInventory};
        case eFoodCategoryType::FoodMaterial: return Storage{kKitchenCapacity, Restaurant_FoodMaterialInventory};
        case eFoodCategoryType::Drink: return Storage{kStationCapacity, Restaurant_DrinkInventory};
        case eFoodCategoryType::Dessert: return Storage{kStationCapacity, Restaurant_DessertInventory};
        default: return std::nullopt;
    }
}

// A time, so a faster guest has a lower number. A slow dish takes 8 and a slow drink 4; outside
// dishes, drinks and desserts the speed does not matter and the answer is 5.
float EatingTime(eFoodCategoryType category, eFoodEatSpeedType speed) {
    const bool isDish = category == eFoodCategoryType::Food;
    if (!isDish && category != eFoodCategoryType::Drink && category != eFoodCategoryType::Dessert)
        return kUsualEatingTime;
    switch (speed) {
        case eFoodEatSpeedType::Fast: return 2;
        case eFoodEatSpeedType::Normal: return isDish ? 5 : 3;
        case eFoodEatSpeedType::Slow: return isDish ? 8 : 4;
        default: return kUsualEatingTime;
    }
}

/// Nothing for an item that its table does not have.
std::optional<eFoodEatSpeedType> EatSpeedOf(const GameTables& tables, eFoodCategoryType category, int number) {
    // The number means different things: for a dish it is the index of a recipe, for a drink or
    // dessert the item's type.
    if (category == eFoodCategoryType::Food) {
        const std::optional<FoodData> recipe = tables.GetFoodXMLData(number);
        return recipe ? std::optional(recipe->eatSpeedType()) : std::nullopt;
    }
    if (category == eFoodCategoryType::Drink || category == eFoodCategoryType::Dessert) {
        const FoodItemData* row = tables.GetItemXMLData(category, static_cast<eFoodItemType>(number));
        return row ? std::optional(row->eatSpeedType()) : std::nullopt;
    }
    // No table is asked here, so other categories never count as missing.
    return eFoodEatSpeedType::Normal;
}

}  // namespace

void GameManager::RefreshUpgradeData() {
    using enum eUpgradeType;
    const bool fever = m_myCharacterFeverTime;
    const auto workTime = [this, fever](eUpgradeType work) {
        // The upgrade is taken off before fever shortens the rest. With nothing bought the time is
        // 2.01, or about 1.31 in fever; an upgrade of 0.5 makes it 1.51.
        return std::max(kShortestTime,
                        (kBaseWorkTime - GetUpgradeValue(work, Effect::SpeedUp)) * (fever ? kFeverWorkFactor : 1));
    };
    // In single precision: as a double, 0.35F x 100 would come out just under 35.
    const auto chance = [this](eUpgradeType type, Effect effect) {
        // An upgrade of 0.35 gives 40 percent, and none gives 5.
        return kAnimalBonusPercent + static_cast<int>(100.0F * GetUpgradeValue(type, effect));
    };

    const float moveSpeed =
        kBaseMoveSpeed + kMoveSpeedPerUpgrade * GetUpgradeValue(MyCharacter_MoveSpeed, Effect::MoveSpeedUp);
    // The limit comes after the fever factor. An upgrade worth 1 gives 450, which fever would
    // raise to 585, so the result is 500.
    m_myCharacterMoveSpeed = std::min(kTopMoveSpeed, moveSpeed * (fever ? kFeverMoveFactor : 1));
    m_myCharacterWasingSpeed = workTime(MyCharacter_DishWashing);
    m_myCharacterCleanSeatSpeed = workTime(MyCharacter_CleanSeat);
    m_myCharacterTakeOutFoodSpeed = workTime(MyCharacter_TakeOutFood);
    m_myCharacterPaymentSpeed = workTime(MyCharacter_Payment);
    m_myCharacterServeSpeed = workTime(MyCharacter_Serve);
    m_pinkCatPercent = static_cast<float>(chance(MyCharacter_PinkCat, Effect::AppearPercent));
    // The upgrade lengthens the base by a share of itself: 0.2 turns 15 into 18.
    m_pinkCatCheeringTime =
        kBaseFeverTime + kBaseFeverTime * GetUpgradeValue(MyCharacter_PinkCat, Effect::CheeringTimeUp);

    // Must be set before the four capacities below, since kitchen and station read this member and
    // would otherwise use the value of the previous refresh.
    m_expensionCount = GetWholeUpgradeValue(Restaurant_Seat, Effect::Expension);
    // Chairs, waiting line and countertops never fall below one, even with no upgrade bought.
    m_chairCount = std::max(1, GetWholeUpgradeValue(Restaurant_Seat, Effect::Chair));
    m_furnitureCount = GetUpgradeLevel(Restaurant_Decoration);
    m_tipPercent = chance(Restaurant_Decoration, Effect::TipPercent);
    m_waitingLineCount = std::max(1, GetWholeUpgradeValue(Restaurant_Seat, Effect::WaitingLine));
    m_fanCustomerCount = GetWholeUpgradeValue(Restaurant_Promote, Effect::FanCustomer);
    m_counterTopCount = std::max(1, GetWholeUpgradeValue(Restaurant_Seat, Effect::CounterTopSlotUp));
    m_richCustomerPercnet = chance(Restaurant_Promote, Effect::RichCustomerPercentUp);

    const auto room = [this](eUpgradeType type) { return GetWholeUpgradeValue(type, Effect::InventoryCountUp); };
    // What was bought replaces the starting 3 and is not added to it: with one expansion, nothing
    // bought gives 4 and a bought value of 5 gives 6.
    const auto kitchen = [this](int bought) { return m_expensionCount + (bought > 0 ? bought : kKitchenCapacity); };
    // Here the purchase and the expansions add up, and 1 is only the lower limit: two expansions
    // and a bought value of 1 give 3.
    const auto station = [this](int bought) { return std::max(kStationCapacity, m_expensionCount + bought); };
    m_foodMaterialInventoryCapacity = kitchen(room(Restaurant_FoodMaterialInventory));
    m_foodInventoryCapacity = kitchen(room(Restaurant_FoodInventory));
    m_drinkInventoryCapacity = station(room(Restaurant_DrinkInventory));
    m_dessertInventoryCapacity = station(room(Restaurant_DessertInventory));

    m_blackCatItemCount = BlackCatData::CountUnlockedGifts();
    restaurantData().RefreshSaleTime();
}

float GameManager::GetCustomerMoveSpeed() const {
    return m_myCharacterFeverTime ? kGuestFeverMoveSpeed : kGuestMoveSpeed;
}

// A time and not a speed: fever lowers it from 2 to 1.3.
float GameManager::GetCustomerOrderDishSpeed() const {
    return m_myCharacterFeverTime ? kFeverOrderTime : kOrderTime;
}

// Also a time. The special day replaces the item's own speed, and fever then halves the result: a
// slow dish takes 8, or 4 in fever, and on an EatFoodFast day 2, or 1 in fever.
float GameManager::GetCustomerEatingSpeed(eFoodCategoryType category, int number) const {
    std::optional<eFoodEatSpeedType> speed = EatSpeedOf(*this, category, number);
    // Checked before the special day, so an unknown item gives 0 on those days too.
    if (!speed) {
        Log::Warning("GameManager:: GetCustomerEatingSpeed - data is null.");
        return 0;
    }
    const eSpecialDayType today = dayTimeData().GetSpecialDayType();
    if (today == eSpecialDayType::EatFoodFast) speed = eFoodEatSpeedType::Fast;
    if (today == eSpecialDayType::EatFoodSlow) speed = eFoodEatSpeedType::Slow;
    return EatingTime(category, *speed) / (m_myCharacterFeverTime ? 2.0F : 1.0F);
}

float GameManager::GetCustomerEatingSpeed(eFoodCategoryType category, eFoodItemType type) const {
    return GetCustomerEatingSpeed(category, ToInt(type));
}

// Decoration level 3 and a grade with the number 2 make a tip of 10.
int GameManager::GetCustomerFoodTip() const {
    const int decoration = GetUpgradeLevel(eUpgradeType::Restaurant_Decoration);
    return std::max(1, kBaseTip + decoration + ToInt(restaurantData().restaurantGradeType()));
}

int GameManager::GetOnMoreFoodPercent(eFoodGradeType grade) {
    switch (grade) {
        case eFoodGradeType::Normal: return 10;
        case eFoodGradeType::Rare: return 30;
        case eFoodGradeType::SuperRare: return 70;
        default: return 0;
    }
}

// Counted in seconds. An upgrade of 20 gives 120, which becomes 130 on an OverTimeDay and 110 on
// an EarlyTimeDay.
int GameManager::GetRestaurantOpeningHours() const {
    const int seconds =
        kBaseOpeningSeconds + GetWholeUpgradeValue(eUpgradeType::Restaurant_OpeningHours, Effect::OpeningHoursUp);
    switch (dayTimeData().GetSpecialDayType()) {
        case eSpecialDayType::OverTimeDay: return seconds + kSpecialDaySeconds;
        case eSpecialDayType::EarlyTimeDay: return seconds - kSpecialDaySeconds;
        default: return seconds;
    }
}

float GameManager::GetSpecialDay_Holiday_PasserByTime() const {
    // Compares enum numbers, so a day counts as weekend if its number is Saturday's or higher; a
    // change in the order of the days would change the answer.
    return dayTimeData().dayOfWeek() >= eDayOfWeekType::Saturday ? kWeekendPasserByGain : 0;
}

// Gives what the last RefreshUpgradeData stored, while GetInventoryCapacityMax reads the upgrades
// anew.
int GameManager::GetInventoryCapacity(eFoodCategoryType category) const {
    switch (category) {
        case eFoodCategoryType::Food: return m_foodInventoryCapacity;
        case eFoodCategoryType::FoodMaterial: return m_foodMaterialInventoryCapacity;
        case eFoodCategoryType::Drink: return m_drinkInventoryCapacity;
        case eFoodCategoryType::Dessert: return m_dessertInventoryCapacity;
        default: return 0;
    }
}

int GameManager::GetInventoryCapacityMax(eFoodCategoryType category) const {
    const std::optional<Storage> storage = StorageOf(category);
    if (!storage) return 0;
    // Each row of the storage upgrade counts as one place. A kitchen store with one expansion and
    // four rows comes to 3 + 1 + 4 = 8.
    return storage->baseCapacity + GetWholeUpgradeValue(eUpgradeType::Restaurant_Seat, Effect::Expension) +
           GetUpgradeDataListCount(storage->upgrade);
}

bool GameManager::CheckInventoryCapacityMax(eFoodCategoryType category) const {
    // Without the first test a category that has no storage would count as full, because 0 >= 0
    // holds.
    return StorageOf(category) && GetInventoryCapacity(category) >= GetInventoryCapacityMax(category);
}

int GameManager::GetInventoryRemainCapacity_Temp(eFoodCategoryType category) const {
    // Outside the market categories 0 does not mean full: CheckInventoryCapacity_Temp lets those
    // through without looking at the room.
    return IsMarketCategory(category) ? GetInventoryCapacity(category) - GetInventoryCount_Temp(category) : 0;
}

bool GameManager::CheckInventoryCapacity_Temp(eFoodCategoryType category) const {
    return !IsMarketCategory(category) || GetInventoryRemainCapacity_Temp(category) > 0;
}

bool GameManager::CheckIsPossibleAddFood(int count) const {
    // A batch that fills the store exactly still fits: with room for 3 and 2 inside, 1 passes and
    // 2 do not.
    return count <= m_foodInventoryCapacity - GetInventoryCount_Food();
}

}  // namespace solvarra
