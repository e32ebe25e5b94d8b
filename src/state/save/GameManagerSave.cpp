#include "state/GameManager.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "state/save/DESEncryption.h"
#include "state/save/SaveText.h"

namespace solvarra {
namespace {

constexpr std::string_view kSaveKey = "SaveData";

/// Keeps a save that cannot be read from being overwritten by the next game, and answers the key it is under.
std::string SetAside(KeyValueStore& store, const std::string& text) {
    for (int number = 1;; ++number) {
        std::string key = Format("{0}_Unreadable{1}", kSaveKey, number);
        const std::string held = store.Get(key);
        if (!held.empty() && held != text) continue;
        store.Set(key, text);
        store.Flush();
        return key;
    }
}

}  // namespace

void GameManager::SaveData_ToLocal() const {
    if (!IsTutorialFinished()) return;
    KeyValueStore& store = Platform::Instance().Store();
    store.Set(kSaveKey, GetSaveData());
    store.Flush();
}

void GameManager::LoadData_FromLocal() {
    KeyValueStore& store = Platform::Instance().Store();
    const std::string text = store.Get(kSaveKey);
    if (text.empty()) return;

    if (!LoadPlainData(GetDesData(text))) {
        Log::Error("GameManager_SaveData:: LoadData_FromLocal - the save cannot be read. It is kept under the key {0}.",
                   SetAside(store, text));
    }
    LoadData_AfterProcess();
}

std::string GameManager::GetSaveData() const {
    return DESEncryption::Encrypt(GetPlainSaveData(), build::kSavePassword);
}

std::string GameManager::GetPlainSaveData() const {
    SaveContents contents{m_saved, LocalizeManager::Instance().currLanguage()};
    if (m_isBasketInUse) {
        // The gold is already spent, so the goods must be in the save too.
        for (const eFoodCategoryType category : kMarketCategories)
            contents.game.inventories[category] = m_basket[category];
    }
    for (const eQuestType type : m_saved.questListKeyList) contents.quests.push_back(*GetQuestXMLData(type));
    for (const eRestaurantGradeType grade : m_saved.restaurantGradeKeyList) {
        contents.grades.push_back(*GetRestaurantGradeXMLData(grade));
    }
    return WriteSaveText(contents);
}

std::string GameManager::GetDesData(std::string_view data) {
    std::string text;
    DESEncryption::TryDecrypt(data, build::kSavePassword, text);
    return text;
}

bool GameManager::LoadData(std::string_view serverData) {
    LoadPlainData(GetDesData(serverData));
    return false;
}

bool GameManager::LoadPlainData(std::string_view text) {
    if (text.empty()) return false;
    std::optional<SaveContents> contents = ReadSaveText(text, m_saved, *this);
    if (!contents) return false;

    LocalizeManager::Instance().SetCurrLanguage(contents->language);
    m_saved = std::move(contents->game);
    for (const QuestData& quest : contents->quests) *GetQuestXMLData(quest.questType()) = quest;
    for (const RestaurantGradeData& grade : contents->grades) {
        *GetRestaurantGradeXMLData(grade.restaurantGradeType()) = grade;
    }
    // Otherwise the old game's basket would replace the stock that was just loaded.
    if (m_isBasketInUse) SetInventoryList_Temp();
    return true;
}

void GameManager::LoadData_AfterProcess() {
    RefreshUpgradeData();
}

std::optional<SaveSummary> GameManager::InspectSaveData(std::string_view data) const {
    const std::string text = GetDesData(data);
    if (text.empty()) return std::nullopt;
    const std::optional<SaveContents> contents = ReadSaveText(text, SavedGame(), *this);
    if (!contents) return std::nullopt;
    const RestaurantData& restaurant = contents->game.restaurantData;
    return SaveSummary{contents->game.gold, restaurant.dayCount(), restaurant.restaurantGradeType()};
}

void GameManager::ClearSaveData() {
    KeyValueStore& store = Platform::Instance().Store();
    store.DeleteAll();
    store.Flush();
    Init();
}

}  // namespace solvarra
