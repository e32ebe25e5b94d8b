/*
 * Signs the player in, reports achievements and opens the platform's own screens. The first
 * successful sign-in starts the cloud store and loads achievements and leaderboards. Two lists, of
 * achievements known and of those completed, are filled by those loads and steer later reports. A
 * native screen is framed by BeginNativeScreen and EndNativeScreen, which set and clear the flag
 * for another surface and see that the caller's close callback is run.
 */
#include <algorithm>

#include "platform/Platform.h"
#include "platform/services/Services.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {

void PluginManager::Init_GameServices() {
    m_checkConnect = false;
    m_checkConnectFail = false;
    // The listener must be there before sign-in is attempted, because the result arrives only
    // through it.
    GetServices().games.SetAuthListener({this, &PluginManager::OnAuthStatusChange});
    ConnectGameServices();
}

void PluginManager::ConnectGameServices() {
    IGameServices& games = GetServices().games;
    if (GameManager::CheckNetwork(false) && games.IsAvailable()) games.Authenticate();
}

void PluginManager::OnAuthStatusChange(AuthStatus status, const ServiceError& error) {
    // An error marks the attempt as failed but does not undo an earlier sign-in: m_checkConnect
    // keeps its value.
    if (error) {
        m_checkConnectFail = true;
    } else if (status == AuthStatus::NotAvailable) {
        m_checkConnect = false;
    } else if (status == AuthStatus::Authenticated) {
        m_checkConnectFail = false;
        // Exchange sets the flag and returns its old value, so a repeated Authenticated does not
        // load everything again. After NotAvailable has cleared the flag, the next sign-in does.
        // It must be set before the loads, since LoadLeaderboard checks it through IsOnline.
        if (std::exchange(m_checkConnect, true)) return;
        Init_CloudServices();
        LoadAchievement();
        LoadLeaderboard();
    }
}

bool PluginManager::CheckConnectServer(bool isShowAlertPopup) const {
    if (m_checkConnect || Platform::Instance().Kind() == PlatformKind::DevelopmentHost) return true;
    if (isShowAlertPopup) GameManager::ShowCallbackMessagePopup(eCallBackType::ConnectFail);
    return false;
}

void PluginManager::LoadAchievement() {
    IGameServices& games = GetServices().games;
    games.LoadAchievements({this, &PluginManager::OnFinishedLoadAchievement});
    games.LoadAchievementDescriptions(
        {this, [this](const std::vector<std::string>& ids, const ServiceError& error) {
             WarnOnError("PluginManager_GameServices:: OnFinishedLoadAchievementDescriptions")(error);
             if (!error) m_achievementList = ids;
         }});
}

void PluginManager::OnFinishedLoadAchievement(const std::vector<Achievement>& achievements, const ServiceError& error) {
    WarnOnError("PluginManager_GameServices:: OnFinishedLoadAchievement")(error);
    // After an error the completed achievements from the last good load are kept.
    if (error) return;
    m_completeAchievementList.clear();
    for (const Achievement& achievement : achievements) {
        if (achievement.completed) m_completeAchievementList.push_back(achievement.id);
    }
}

void PluginManager::ReportAchievement(eQuestType type) {
    ReportAchievement(GameManager::Instance().GetQuestDataID(type), EnumName(type));
}

void PluginManager::ReportAchievement_Max(eQuestType type) {
    ReportAchievement(GameManager::Instance().GetQuestDataID_Max(type), EnumName(type));
}

void PluginManager::ReportAchievement(eRestaurantGradeType type) {
    ReportAchievement(GameManager::Instance().GetRestaurantGradeID(type), EnumName(type));
}

void PluginManager::ReportAchievement(const std::string& id, std::string_view fallbackId) {
    constexpr int kComplete = 100;
    // An achievement already known to be completed is not sent again.
    if (!IsOnline() || std::ranges::count(m_completeAchievementList, id) > 0) return;
    // An identifier that the service has not described is replaced by the enum's name. This also
    // happens while the descriptions are still on their way, as the list is then empty.
    const bool described = std::ranges::count(m_achievementList, id) > 0;
    GetServices().games.ReportAchievementProgress(
        described ? id : std::string(fallbackId), kComplete,
        WarnOnError("PluginManager_GameServices:: OnFinishedReportAchievement"));
}

void PluginManager::ShowAchievement(OnCloseAchievementCallback callback) {
    // Stored first, because BeginNativeScreen runs the stored callback itself when the screen
    // cannot open.
    m_onCloseAchievementCallback = std::move(callback);
    if (!BeginNativeScreen(m_onCloseAchievementCallback)) return;
    const auto onClosed = [this](const ServiceError& error) {
        EndNativeScreen(m_onCloseAchievementCallback, "PluginManager_GameServices:: OnCloseAchievement", error);
    };
    GetServices().games.ShowAchievements({this, onClosed});
}

void PluginManager::ShowRanking(OnCloseRankingCallback callback) {
    m_onCloseRankingCallback = std::move(callback);
    if (!BeginNativeScreen(m_onCloseRankingCallback)) return;
    const auto onClosed = [this](const ServiceError& error) {
        EndNativeScreen(m_onCloseRankingCallback, "PluginManager_GameServices:: OnCloseLeaderboards", error);
    };
    GetServices().games.ShowLeaderboards(TimeScope::AllTime, {this, onClosed});
}

// Returns true only with a network and a sign-in, and then the flag is up and EndNativeScreen must
// follow. Otherwise the callback has already been run and the caller must stop.
bool PluginManager::BeginNativeScreen(Action& closeCallback) {
    if (GameManager::CheckNetwork(true)) {
        if (CheckConnectServer(true)) {
            DisableAppOpenAD();
            return true;
        }
        // The player has just been told that the connection failed. A new sign-in is tried for
        // next time, but this request does not wait for it.
        ConnectGameServices();
    }
    closeCallback.RunOnce();
    return false;
}

void PluginManager::EndNativeScreen(Action& closeCallback, std::string_view origin, const ServiceError& error) {
    // Lowered before the callback, so that code run from there no longer sees another surface in
    // front. An error is logged last and does not keep the callback from running.
    EnableAppOpenAD();
    closeCallback.RunOnce();
    WarnOnError(origin)(error);
}

}  // namespace solvarra
