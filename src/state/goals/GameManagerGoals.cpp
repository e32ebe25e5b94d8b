/*
 * Finds quests and restaurant grades, moves their counts and answers whether a reward waits. The
 * two key lists in `m_saved` decide which entries the lookups admit, while the entries and their
 * progress come from `GetQuestXMLData` and `GetRestaurantGradeXMLData`. A key outside its list
 * yields null, an empty identifier or a logged warning. The rules for counting and completing live
 * in `Goal`; the methods here choose the entries and pass values on.
 */
#include "state/GameManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "platform/Platform.h"

namespace solvarra {
namespace {

std::string ForThisPlatform(const std::string& android, const std::string& iPhone) {
    switch (Platform::Instance().Kind()) {
        case PlatformKind::Android: return android;
        case PlatformKind::IPhone: return iPhone;
        default: return {};
    }
}

}  // namespace

const QuestData* GameManager::GetQuestData(eQuestType type) const {
    return std::ranges::count(m_saved.questListKeyList, type) > 0 ? GetQuestXMLData(type) : nullptr;
}

QuestData* GameManager::GetQuestData(eQuestType type) {
    // `std::as_const` picks the const overload; without it this method would call itself without
    // end.
    return const_cast<QuestData*>(std::as_const(*this).GetQuestData(type));
}

void GameManager::AddQuestCount(eQuestType type, int addCount) {
    if (QuestData* quest = GetQuestData(type)) {
        quest->AddCount(addCount);
    } else {
        Log::Warning("GameManager_SaveData:: AddQuestCount - data is null. questType: {0}", type);
    }
}

bool GameManager::CheckQuest_PossibleGetReward() const {
    // Each key is dereferenced without a check, so the list may hold only types that have a row.
    // An empty list answers false.
    return std::ranges::any_of(m_saved.questListKeyList,
                               [this](eQuestType type) { return GetQuestXMLData(type)->IsRewardWaiting(); });
}

void GameManager::ResetQuestData() {
    for (const eQuestType type : m_saved.questListKeyList) {
        QuestData& quest = *GetQuestXMLData(type);
        // There are only so many upgrades to buy.
        const bool isRetired = type == eQuestType::Upgrade && quest.level() >= QuestData::kMaxLevel;
        // A quest whose reward still waits is left alone, since a reset would clear `complete` and
        // the reward with it. Upgrade stays finished at level 50, while other quests at 50 start
        // again at that same level.
        if (quest.getRewardComplete() && !isRetired) quest.ResetData();
    }
}

std::string GameManager::GetQuestDataID(eQuestType type) const {
    const QuestData* quest = GetQuestData(type);
    return quest ? ForThisPlatform(quest->QuestID_AOS(), quest->QuestID_IOS()) : std::string();
}

std::string GameManager::GetQuestDataID_Max(eQuestType type) const {
    const QuestData* quest = GetQuestData(type);
    return quest ? ForThisPlatform(quest->QuestID_Max_AOS(), quest->QuestID_Max_IOS()) : std::string();
}

std::string GameManager::GetRestaurantGradeID(eRestaurantGradeType grade) const {
    const RestaurantGradeData* data = GetRestaurantGradeData(grade);
    return data ? ForThisPlatform(data->restaurantGradeID_AOS(), data->restaurantGradeID_IOS()) : std::string();
}

const RestaurantGradeData* GameManager::GetRestaurantGradeData(eRestaurantGradeType grade) const {
    return std::ranges::count(m_saved.restaurantGradeKeyList, grade) > 0 ? GetRestaurantGradeXMLData(grade) : nullptr;
}

RestaurantGradeData* GameManager::GetRestaurantGradeData(eRestaurantGradeType grade) {
    return const_cast<RestaurantGradeData*>(std::as_const(*this).GetRestaurantGradeData(grade));
}

// Hands one total to every grade, and each measures it against its own goal: with goals of 100 and
// 300, a total of 150 completes the first at 100 and leaves the second open at 150. The total
// replaces the earlier count, so an open grade can also go down.
void GameManager::SetRestaurantGradeCount(int setCount) {
    for (const eRestaurantGradeType grade : EnumValues<eRestaurantGradeType>()) {
        RestaurantGradeData* data = GetRestaurantGradeData(grade);
        if (!data) {
            Log::Warning("GameManager_SaveData:: SetRestaurantGradeCount - data is null. type: {0}", grade);
        } else if (!data->getRewardComplete()) {
            data->SetCount(setCount);
        }
    }
}

int GameManager::GetRestaurantGradeComleteCount() const {
    return static_cast<int>(std::ranges::count_if(m_saved.restaurantGradeKeyList, [this](eRestaurantGradeType grade) {
        // Relies on the order of the enum: Chick to Skilled do not count even when complete.
        // Whether the reward was taken makes no difference.
        return grade >= eRestaurantGradeType::Bronze && GetRestaurantGradeXMLData(grade)->complete();
    }));
}

bool GameManager::CheckRestaurantGrade_PossibleGetReward() const {
    return std::ranges::any_of(m_saved.restaurantGradeKeyList, [this](eRestaurantGradeType grade) {
        return GetRestaurantGradeXMLData(grade)->IsRewardWaiting();
    });
}

std::string GameManager::GetRestaurantGradeName() const {
    return GetRestaurantGradeName(restaurantData().restaurantGradeType());
}

std::string GameManager::GetRestaurantGradeName(eRestaurantGradeType grade) {
    return Localize(Format("RestaurantGrade_{0}", grade));
}

}  // namespace solvarra
