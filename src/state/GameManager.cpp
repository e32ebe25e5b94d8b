/*
 * Starts and resets the game's state, and keeps the current screen, the cat's queue of jobs and
 * the percentage rolls. Init clears the running day and then, through Init_SaveData, everything
 * that is saved. Clear prepares for a reload of the scene and keeps the game in progress.
 */
#include "state/GameManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/Messages.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr int kStartingGold = 45;

/// A number below 100, or nothing if `percent` is no percentage.
std::optional<int> RollFor(std::int64_t percent) {
    if (percent < 0 || percent > 100) {
        Log::Warning("GameManager::GetRandomPercent - percent is out of 100.");
        return std::nullopt;
    }
    return Random::Int(0, 100);
}

}  // namespace

GameManager::GameManager() {
    ResetCheckTime_AfterTutorial();
}

GameManager::~GameManager() = default;

void GameManager::Init() {
    m_isFirstConnect = false;
    m_myCharacterFeverTime = false;
    m_checkPinkCat = false;
    m_currentUIType = eUIType::Title;
    m_prevUIType = eUIType::None;
    ResetPinkCatCustomerIndex();
    m_gameStatusType = eGameStatusType::StnadBy;
    m_waitingJobs.clear();
    m_todayMenu = {};
    m_usedToday = {};
    // Walks the quest and grade tables, which is why they must be loaded before Init.
    Init_SaveData();
}

void GameManager::Init_SaveData() {
    // Drops the settings and one-time flags too, not just the progress.
    m_saved = {};
    m_saved.gold = kStartingGold;
    m_saved.tutorialType = eTutorialType::StartGame;
    m_saved.dayTimeData.RefreshSpecialDay();
    m_saved.reportData.Init();
    m_saved.restaurantData.Init();
    InitWaits();

    // A new game owns the first market row, with its stall open at place 0. RefreshUpgradeData
    // must follow for the row to take effect.
    AddUpgrade(eUpgradeType::Market_FoodMaterial, false);
    AddShopkeeper(0, eUpgradeType::Market_FoodMaterial);
    RefreshUpgradeData();

    for (int seq = 0; seq < GetQuestXMLDataListCount(); ++seq) {
        const eQuestType type = GetQuestTypeAtXMLData(seq);
        // The record is reached through the tables, so clearing m_saved does not reset it; m_saved
        // only gets its key.
        GetQuestXMLData(type)->InitData();
        m_saved.questListKeyList.push_back(type);
    }
    for (int seq = 0; seq < GetRestaurantGradeXMLDataListCount(); ++seq) {
        const eRestaurantGradeType grade = GetRestaurantGradeTypeAtXMLData(seq);
        GetRestaurantGradeXMLData(grade)->InitData();
        m_saved.restaurantGradeKeyList.push_back(grade);
    }

    // Otherwise the next Clear could bring the old game's shopping into the new stock.
    DropBasket();
    m_showRestaurantGradeStarAnimation = false;
}

void GameManager::Clear() {
    Clear_Sprite();
    // The new scene starts at home, so a cat that was at the market brings its shopping along.
    if (m_isBasketInUse) RefreshFoodItemList_AfterSolvarra();
}

void GameManager::SetCurrentUIType(eUIType type) {
    // Setting the same type twice makes the previous type equal to the current one.
    m_prevUIType = std::exchange(m_currentUIType, type);
}

void GameManager::AddMyCharacterNextStatusType(eMyCharacterStatusType status, std::string_view text) {
    m_waitingJobs.push_back({status, std::string(text)});
}

void GameManager::GetMyCharacterNextStatusType(eMyCharacterStatusType& status, std::string& text) {
    if (m_waitingJobs.empty()) return;
    status = m_waitingJobs.front().status;
    text = std::move(m_waitingJobs.front().text);
    m_waitingJobs.erase(m_waitingJobs.begin());
}

bool GameManager::CheckMyCharacterNextStatusType(eMyCharacterStatusType status) const {
    return !m_waitingJobs.empty() && m_waitingJobs.front().status == status;
}

bool GameManager::GetRandomPercent(int percent) {
    const std::optional<int> roll = RollFor(percent);
    // Rolls run from 0 to 99, so 30 succeeds on 0 to 29, 0 never and 100 always.
    return roll && *roll < percent;
}

bool GameManager::GetRandomPercent(int num1, int num2, int& resultSeq) {
    // Added in 64 bits, so that two large numbers can't overflow before the range check. If the
    // sum is refused, resultSeq stays untouched.
    const std::optional<int> roll = RollFor(std::int64_t{num1} + num2);
    if (!roll) return false;
    // With 20 and 30, rolls of 0 to 19 give 0, 20 to 49 give 1, and the rest give -1.
    resultSeq = *roll < num1 ? 0 : *roll < num1 + num2 ? 1 : -1;
    return resultSeq >= 0;
}

}  // namespace solvarra
