#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/FolderSharing.h"
#include "platform/local/AbsentServices.h"
#include "platform/local/LocalCloudStore.h"
#include "platform/local/LocalGameServices.h"

namespace solvarra {

class IClock;

/// What a desktop run depends on.
struct DesktopSettings {
    /// Empty where there is none: then nothing is kept.
    std::string dataFolder;
    std::uint64_t seed = 0;
    std::string systemLanguage;
    /// Must outlive the platform.
    const IClock* clock = nullptr;

    /// The user's data folder, locale and clock, and a fresh seed.
    static DesktopSettings FromSystem();
};

/// Where the user's games live, after the environment or the user's account; empty if the account has no home. A
/// relative path in the environment is passed over.
std::string UserDataFolder();

/// The name that `Platform::SystemLanguage` has for a locale such as "ko_KR.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

/// A Linux desktop. To the game it is the development host, with a network that is always there. It holds its data
/// folder while it lives; if another game holds it, its stores are kept in memory and the folder is left as it is.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(DesktopSettings settings);

    PlatformKind Kind() const override { return PlatformKind::DevelopmentHost; }
    DateTime Now() const override;
    IRandom& RandomSource() override { return m_random; }
    KeyValueStore& Store() override { return *m_store; }
    StoreWatch& Watch() override { return m_watch; }
    std::string SystemLanguage() const override { return m_settings.systemLanguage; }
    Reachability GetReachability() const override { return Reachability::ViaLocalNetwork; }
    bool CanVibrate() const override { return false; }
    void Vibrate() override {}
    bool OpenUrl(const std::string& url) override;
    Services GetServices() override {
        return {m_games, m_cloud, m_notifications, m_sharing, m_appStore, m_consent, m_plainScreens};
    }
    void Update() override {
        m_answers.Deliver();
        m_folder.Refresh();
    }
    /// Names this game in its folder's lock file again where that is due, whether or not the game takes steps: a
    /// minimised window takes none, and its record must not go stale while it is open.
    void RefreshFolder() { m_folder.Refresh(); }

private:
    DesktopSettings m_settings;
    SeededRandom m_random;
    StoreWatch m_watch;
    DataFolder m_folder{m_settings.dataFolder, m_watch};
    std::unique_ptr<KeyValueStore> m_store = m_folder.OpenStore(StoreKind::Game);
    std::unique_ptr<KeyValueStore> m_backup = m_folder.OpenStore(StoreKind::Backup);
    std::unique_ptr<KeyValueStore> m_records = m_folder.OpenStore(StoreKind::Records);

    AnswerQueue m_answers;
    PlainScreens m_plainScreens;
    LocalGameServices m_games{*m_records, m_answers, m_plainScreens};
    LocalCloudStore m_cloud{*m_backup, m_answers};
    FolderSharing m_sharing{m_folder.Files(), m_answers, m_plainScreens};
    NoNotifications m_notifications{m_answers};
    NoAppStore m_appStore;
    NoConsentRequired m_consent{m_answers};
};

}  // namespace solvarra
