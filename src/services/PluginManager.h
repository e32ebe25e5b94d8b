#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "platform/services/GameServices.h"
#include "platform/services/Sharing.h"
#include "services/MakerLinks.h"
#include "state/CallBackType.h"
#include "state/goals/GoalTypes.h"
#include "state/goals/RankingData.h"

namespace solvarra {

struct Bitmap;
struct Services;
enum class NotificationPermission;

NAMED_ENUM(eRankingType, None, Day, Week, AllTime, Count);

/// Where the game can be found. Empty where the build was given nothing.
struct StoreListing {
    std::string androidPackage;
    std::string iPhoneAppId;
    std::string androidLink;
    std::string iPhoneLink;
};

/// The one gateway to the platform's services. A request that takes a callback calls it at most once, and a newer
/// request of the same kind replaces one that is still waiting.
class PluginManager : public Singleton<PluginManager> {
public:
    using OnCloseAchievementCallback = Action;
    using OnCloseRankingCallback = Action;
    /// The result, and with `Success` the enciphered save text.
    using OnFinishedLoadDataCallback = Callback<eCallBackType, const std::string&>;
    using FirstConnectLoadDataCallback = OnFinishedLoadDataCallback;
    using OnFinishedShowVideoAdsCallback = Callback<eCallBackType>;

    PluginManager();

    // ---- Start-up, the store and links: PluginManager.cpp

    void Init();
    StoreListing& storeListing() { return m_storeListing; }
    MakerLinks& makerLinks() { return m_makerLinks; }
    /// Whether the build names the game's page in this platform's store. The review is asked for only then.
    bool HasStorePage() const { return !StorePageId().empty(); }
    void RequestAppReivew();
    void OpenAppStorePage();
    /// Tells the player if the address is empty or the system does not take it.
    static void OpenLink(const std::string& url);

    // ---- Sign-in and achievements: PluginManager_GameServices.cpp

    void ConnectGameServices();
    /// Signed in, or on a development host, which needs no sign-in.
    bool CheckConnectServer(bool isShowAlertPopup) const;
    /// The last sign-in ended with an error.
    bool checkConnectFail() const { return m_checkConnectFail; }

    void LoadAchievement();
    void ReportAchievement(eQuestType type);
    void ReportAchievement_Max(eQuestType type);
    void ReportAchievement(eRestaurantGradeType type);
    /// Both open the platform's own screen. If they cannot, they say why and call back at once.
    void ShowAchievement(OnCloseAchievementCallback callback = {});
    void ShowRanking(OnCloseRankingCallback callback = {});

    // ---- Leaderboards: PluginManager_Leaderboards.cpp

    void LoadLeaderboard();
    int GetLeaderBoardCount(eRankingType rankingType) const;
    /// Null if there is no such row.
    const RankingData* GetLeaderBoardData(eRankingType rankingType, int seq) const;
    /// The player's own row, or null. Its rank is 0 while they have no score, and a local player has no name.
    const RankingData* myRankingData(eRankingType rankingType) const;
    void ReportRanking(int highTotalSales);
    void ReportRanking_DayCount();

    // ---- The cloud copy of the save: PluginManager_CloudServices.cpp

    /// A synchronisation has succeeded since sign-in and since the last write.
    bool checkInitLoadData() const { return m_checkInitLoadData; }
    /// Answered when the next synchronisation ends.
    void SetFirstConnectLoadDataCallback(FirstConnectLoadDataCallback callback);
    /// Answered at once, from the last synchronisation.
    void LoadDataFromServer(OnFinishedLoadDataCallback callback);
    void SaveDataAtServer();

    // ---- Reminders: PluginManager_Notifications.cpp

    /// Whether the device shows reminders at all. The settings offer their switch only then.
    bool CanNotify() const;
    void SettingPushNotification();
    void CancelPushNotification();

    // ---- Sharing a picture: PluginManager_Media.cpp

    /// Whether that app is there. The share sheet always is.
    bool CanShare(ShareTarget target) const;
    /// Tells the player if that app is not there.
    void Share(ShareTarget target, const Bitmap& picture);

    // ---- Consent, and the gate that keeps advertisements out: PluginManager_Advertisement.cpp

    void RequestConsent();
    /// Calls back when the form was dismissed without an error.
    void ShowPrivacyOptionsForm(Action onDismissed);
    bool IsPrivacyOptionsRequired() const;
    /// Whether there is anything that the player may choose. The settings offer the form only then.
    bool HasPrivacyOptions() const;

    /// Another full-screen surface is in front, or no longer is.
    void DisableAppOpenAD() { m_checkShowOtherAD = true; }
    void EnableAppOpenAD() { m_checkShowOtherAD = false; }
    bool checkShowOtherAD() const { return m_checkShowOtherAD; }

    // No advertisement is ever loaded or shown: whoever asks for one has their reward at once.
    void Init_Advertisement() {}
    void ShowAppOpenAD() {}
    bool CheckATTTrackingStatusBinding() const { return true; }
    void ShowVideoAD(const OnFinishedShowVideoAdsCallback& callback = {}) { callback(eCallBackType::Success); }
    void ShowRewardedVideoAD(const OnFinishedShowVideoAdsCallback& callback = {}) { ShowVideoAD(callback); }
    void ShowRewardedInterstitialAD(const OnFinishedShowVideoAdsCallback& callback = {}) { ShowVideoAD(callback); }

private:
    /// What is known of one time scope of the leaderboard.
    struct Ranking {
        /// Whether a board that serves this scope has been seen.
        bool hasBoard = false;
        std::optional<RankingData> mine;
        std::vector<RankingData> rows;
    };

    static Services GetServices();
    /// An answer that only logs its error, as a warning after `origin`, which must be a literal.
    ServiceAnswer WarnOnError(std::string_view origin);
    bool IsOnline() const;
    void MarkOtherSurfaceBriefly();
    /// The package on Android and elsewhere, the app's number on the iPhone.
    const std::string& StorePageId() const;

    void Init_GameServices();
    void OnAuthStatusChange(AuthStatus status, const ServiceError& error);
    void OnFinishedLoadAchievement(const std::vector<Achievement>& achievements, const ServiceError& error);
    void ReportAchievement(const std::string& id, std::string_view fallbackId);
    bool BeginNativeScreen(Action& closeCallback);
    void EndNativeScreen(Action& closeCallback, std::string_view origin, const ServiceError& error);

    std::string BoardId(std::string_view suffix) const;
    void OnFinishedLoadLeaderboards(const std::vector<Leaderboard>& boards, const ServiceError& error);
    void LoadScores(const Leaderboard& board, TimeScope scope);
    void OnFinishedLoadPlayerCenteredScores(TimeScope scope, const ScorePage& page, const ServiceError& error);
    Ranking& RankingOf(TimeScope scope) { return m_rankings[static_cast<std::size_t>(scope)]; }
    const Ranking* FindRanking(eRankingType rankingType) const;
    void ReportScore(std::string_view boardSuffix, int value);

    void Init_CloudServices();
    void OnSynchronizeComplete(bool success);

    void Init_Notification();
    void OnFinishedGetNotificationSettings(NotificationPermission permission);
    void OnFinishedRequestPermission(NotificationPermission permission, const ServiceError& error);

    /// Logs the error, or lets the advertising gate know. Tells whether there was none.
    bool OnConsentFormDismissed(const ServiceError& error);

    StoreListing m_storeListing;
    MakerLinks m_makerLinks = MakerLinks::FromBuild();
    bool m_checkConnect = false;
    bool m_checkConnectFail = false;
    bool m_checkShowOtherAD = false;

    std::vector<std::string> m_achievementList;
    std::vector<std::string> m_completeAchievementList;
    OnCloseAchievementCallback m_onCloseAchievementCallback;
    OnCloseRankingCallback m_onCloseRankingCallback;

    /// The main board's. The others add a suffix to it.
    std::string m_leaderboardID;
    /// By `TimeScope`.
    std::array<Ranking, 3> m_rankings;

    bool m_checkInitLoadData = false;
    FirstConnectLoadDataCallback m_firstConnectLoadDataCallback;
};

}  // namespace solvarra
