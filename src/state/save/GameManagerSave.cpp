#include "state/GameManager.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "popups/common/CommonPopup.h"
#include "state/save/DESEncryption.h"
#include "state/save/SaveText.h"

namespace solvarra {
namespace {

constexpr std::string_view kSaveKey = "SaveData";
/// The player's settings while there is no saved game to keep them in.
constexpr std::string_view kSettingsKey = "Settings";

}  // namespace

bool GameManager::SaveData_ToLocal() const {
    if (!IsFirstDayOver()) return false;
    KeyValueStore& store = Platform::Instance().Store();
    store.Set(kSaveKey, GetSaveData());
    // The store's watch tells the player if this failed; the next save tries again.
    return store.Flush();
}

void GameManager::SaveSettings() const {
    KeyValueStore& store = Platform::Instance().Store();
    const eLanguageType language = LocalizeManager::Instance().currLanguage();
    // The rest of the running game is saved at its save points only: a day is never stored half played.
    if (const std::string stored = store.Get(kSaveKey); !stored.empty()) {
        if (const std::optional<std::string> text = RewriteSettings(GetDesData(stored), m_saved, language)) {
            store.Set(kSaveKey, DESEncryption::Encrypt(*text, build::kSavePassword));
            store.Flush();
            return;
        }
    }
    store.Set(kSettingsKey, WriteSettingsText(m_saved, language));
    store.Flush();
}

void GameManager::LoadData_FromLocal() {
    KeyValueStore& store = Platform::Instance().Store();
    // The store holds the save, and the settings until there is one. Anything else, such as the unreadable saves that
    // older versions kept in it, is kept apart, so that it is not written again with every save.
    std::vector<std::string> others;
    for (const auto& [key, value] : store.Values()) {
        if (key != kSaveKey && key != kSettingsKey) others.push_back(key);
    }
    if (const std::optional<std::string> kept = store.SetAside(others)) {
        Log::Warning("GameManager_SaveData:: LoadData_FromLocal - what the game does not use is kept in {0}", *kept);
    }

    const std::string text = store.Get(kSaveKey);
    if (!text.empty() && LoadPlainData(GetDesData(text))) {
        // The save keeps the settings from now on.
        store.Delete(kSettingsKey);
        LoadData_AfterProcess();
        return;
    }
    if (const std::string settings = store.Get(kSettingsKey); !settings.empty()) {
        if (const std::optional<eLanguageType> language = ReadSettingsText(settings, m_saved)) {
            LocalizeManager::Instance().SetCurrLanguage(*language);
        }
    }
    if (text.empty()) return;
    // The player hears of it however that goes.
    const std::optional<std::string> kept = store.SetAside({std::string(kSaveKey)}, true);
    Log::Error("GameManager_SaveData:: LoadData_FromLocal - the save cannot be read. It is kept in {0}.",
               kept.value_or("memory until the folder can be written"));
    LoadData_AfterProcess();
}

void GameManager::WatchSaves() {
    const auto tellFailure = [](const WriteFailure& failure) {
        const auto key = [&]() -> std::string_view {
            switch (failure.problem) {
                case WriteProblem::DiskFull: return "SystemMessage_SaveFailed_DiskFull";
                case WriteProblem::FileNotPermitted: return "SystemMessage_SaveFailed_NotPermitted";
                case WriteProblem::FileUnreadable: return "SystemMessage_SaveFailed_Unreadable";
                case WriteProblem::TooLarge: return "SystemMessage_SaveFailed_TooLarge";
                case WriteProblem::FolderNotHeld: return "SystemMessage_SaveFailed_NotHeld";
                case WriteProblem::FolderRemoved: return "SystemMessage_SaveFailed_FolderRemoved";
                case WriteProblem::FolderInUse: return "SystemMessage_SaveFailed_InUse";
                case WriteProblem::FolderTakenOver: return "SystemMessage_SaveFailed_TakenOver";
                case WriteProblem::FolderReplaced: return "SystemMessage_SaveFailed_FolderReplaced";
                case WriteProblem::FolderNotWritable: break;
            }
            return "SystemMessage_SaveFailed_NotWritable";
        };
        CommonPopup::Tell(Localize(key(), OutsideText{failure.folder}));
    };
    Platform::Instance().Watch().SetListener({
        .onFailing = {this, tellFailure},
        .onWrittenAgain = {this, [] { CommonPopup::Tell(Localize("SystemMessage_SavedAgain")); }},
        .onMoved = {this,
                    [](const std::string& path, const std::string& where) {
                        CommonPopup::Tell(Localize("SystemMessage_FolderMoved", OutsideText{path}, OutsideText{where}));
                    }},
        .onMadeAnew = {this,
                       [](const std::string& path) {
                           CommonPopup::Tell(Localize("SystemMessage_FolderMadeAnew", OutsideText{path}));
                       }},
    });
}

namespace {

/// Files that are left as they are: those that may not be opened, and those that could not be read now.
bool IsLeftAsItIs(const DamagedCopy& copy) {
    return copy.news == StoreNewsKind::NotPermitted || copy.news == StoreNewsKind::Unreadable;
}

/// Told in one message: left as they are for one reason, in one folder.
bool TellTogether(const DamagedCopy& a, const DamagedCopy& b) {
    const auto folder = [](const DamagedCopy& copy) { return std::filesystem::path(copy.path).parent_path(); };
    return a.news == b.news && a.error == b.error && folder(a) == folder(b);
}

/// The folder, then each file by its name and what it holds.
std::string TellLeftAsTheyAre(const std::vector<DamagedCopy>& files) {
    std::string list;
    for (const DamagedCopy& file : files) {
        const auto holds = [&] {
            switch (file.kind) {
                case StoreKind::Backup: return "SystemMessage_FileOfBackup";
                case StoreKind::Records: return "SystemMessage_FileOfRecords";
                case StoreKind::Game: break;
            }
            return "SystemMessage_FileOfGame";
        };
        const std::string name = std::filesystem::path(file.path).filename().string();
        list += (list.empty() ? "" : "\n") + Localize(holds(), OutsideText{name});
    }
    const bool one = files.size() == 1;
    const DamagedCopy& first = files.front();
    const std::string folder = std::filesystem::path(first.path).parent_path().string();
    if (first.news == StoreNewsKind::Unreadable) {
        return Localize(one ? "SystemMessage_FileUnreadable" : "SystemMessage_FilesUnreadable", OutsideText{folder},
                        list, OutsideText{first.error});
    }
    return Localize(one ? "SystemMessage_FileNotPermitted" : "SystemMessage_FilesNotPermitted", OutsideText{folder},
                    list);
}

}  // namespace

PopupBase* GameManager::TellDamagedFiles() {
    StoreWatch& watch = Platform::Instance().Watch();
    std::vector<DamagedCopy> news = watch.TakeDamaged();
    // A damaged backup costs the player nothing: the game itself is whole, and the next backup replaces it.
    std::erase_if(news, [](const DamagedCopy& copy) {
        return copy.news == StoreNewsKind::Damaged && copy.kind == StoreKind::Backup;
    });
    // The game before its backup and the records.
    std::ranges::stable_sort(news, {}, &DamagedCopy::kind);
    if (news.empty()) return nullptr;

    const DamagedCopy told = news.front();
    // The files that are left as they are for the same reason are told together.
    if (IsLeftAsItIs(told)) {
        std::vector<DamagedCopy> left;
        for (DamagedCopy& copy : news) {
            if (TellTogether(copy, told)) {
                left.push_back(std::move(copy));
            } else {
                watch.FoundDamaged(std::move(copy));
            }
        }
        return CommonPopup::Tell(TellLeftAsTheyAre(left));
    }
    // What is not told now is told at the next call, once this message is closed. The files of one store that were
    // set aside are told as one.
    for (auto other = std::next(news.begin()); other != news.end(); ++other) {
        const bool sameDamage =
            told.news == StoreNewsKind::Damaged && other->news == told.news && other->kind == told.kind;
        if (!sameDamage) watch.FoundDamaged(std::move(*other));
    }
    switch (told.news) {
        case StoreNewsKind::NoFolder:
            if (told.path.empty()) return CommonPopup::Tell(Localize("SystemMessage_NoHome"));
            return CommonPopup::Tell(Localize("SystemMessage_NoFolder", OutsideText{told.path}));
        case StoreNewsKind::NotPermitted:
        case StoreNewsKind::Unreadable:
        case StoreNewsKind::Damaged: break;
    }
    const std::string folder = std::filesystem::path(told.path).parent_path().string();
    return CommonPopup::Tell(
        Localize(told.kind == StoreKind::Game ? "SystemMessage_SaveDamaged" : "SystemMessage_RecordsDamaged",
                 OutsideText{folder}));
}

bool GameManager::IsSaveLeftAsItIs() {
    return Platform::Instance().Watch().IsLeftAsItIs(StoreKind::Game);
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
