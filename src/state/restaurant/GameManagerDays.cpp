#include "state/GameManager.h"

#include "BuildSettings.h"
#include "engine/core/Format.h"
#include "platform/Platform.h"

namespace solvarra {
namespace {

constexpr TimeSpan kLackOfGoldWait = TimeSpan::FromMinutes(10);
constexpr TimeSpan kCowGoldWait = TimeSpan::FromMinutes(10);
constexpr TimeSpan kFreeGoldWait = TimeSpan::FromMinutes(15);
constexpr int kDaysInAWeek = 7;
/// Players coming from v.1.0.1 up to this one get no notice. A new game starts as v.1.0.1.
constexpr int kLastPatchWithoutNotice = 29;

}  // namespace

void GameManager::InitWaits() {
    const DateTime now = Platform::Instance().Now();
    m_saved.lackOfGoldAds = {false, now + kLackOfGoldWait};
    m_saved.firstCowGold = {false, now + kCowGoldWait};
    m_saved.freeGold = {false, now + kFreeGoldWait};
}

void GameManager::StartFirstCowGoldTime() {
    m_saved.firstCowGold.Start(kCowGoldWait);
}

void GameManager::StartFreeGoldTime() {
    m_saved.freeGold.Start(kFreeGoldWait);
}

void GameManager::ResetCheckTime_AfterTutorial() {
    const DateTime now = Platform::Instance().Now();
    for (Wait* wait : {&m_saved.lackOfGoldAds, &m_saved.firstCowGold, &m_saved.freeGold}) wait->end = now;
}

bool GameManager::CheckNextDay() const {
    return restaurantData().lastConnectTime().Date() < Platform::Instance().Now().Date();
}

void GameManager::ResetRestart() {
    m_myCharacterFeverTime = false;
    dayTimeData().AddDay();

    // Dishes don't keep. Drinks and desserts do, unless they were served.
    m_saved.inventories[eFoodCategoryType::Food].clear();
    for (const eFoodCategoryType course : {eFoodCategoryType::Drink, eFoodCategoryType::Dessert}) {
        for (const auto& served : m_usedToday[course]) std::erase(m_saved.inventories[course], served);
    }
    m_todayMenu = {};
    m_usedToday = {};

    blackCatData().Init();
    blackCatData().RefreshFreeFoodData();

    restaurantData().SetCheckAlreadyInvite_Solvarra(false);
    restaurantData().SetCheckAlreadyInvite_Cook(false);
    CountDays(1);
    DropBasket();
}

void GameManager::CountDays(int days) {
    restaurantData().AddDayCount(days);
    // The new day may be a long or a short one, and a fever that ended with the old one leaves no speed behind.
    RefreshUpgradeData();
}

void GameManager::Test_AddDay() {
    dayTimeData().AddDay();
    CountDays(1);
}

void GameManager::Test_AddWeek() {
    dayTimeData().AddWeek(kDaysInAWeek);
    CountDays(kDaysInAWeek);
}

void GameManager::Test_AddMonth() {
    const int days = dayTimeData().GetTotalDay();
    dayTimeData().AddMonth();
    CountDays(days);
}

std::string GameManager::GetGameVersion() {
    return Format("v.{0}", build::kAppVersion);
}

bool GameManager::CheckNotiPopop() const {
    for (int patch = 1; patch <= kLastPatchWithoutNotice; ++patch) {
        if (m_saved.prevGameVersion == Format("v.1.0.{0}", patch)) return false;
    }
    return m_saved.prevGameVersion != GetGameVersion();
}

}  // namespace solvarra
