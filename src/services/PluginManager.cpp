/*
 * Starts the platform's services, and leads the player to the store, to a review or to a link.
 * Init puts the game's own plain popups in place for achievements, scores and saved pictures, then
 * begins sign-in. Paths that leave the game first raise the flag that another surface is in front,
 * and a timer lowers it again. The helpers at the end, for logging errors and for asking whether
 * the game is online, serve the class's other parts as well.
 */
#include "services/PluginManager.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "framework/QNTimerController.h"
#include "platform/Platform.h"
#include "platform/services/AppStore.h"
#include "platform/services/Services.h"
#include "popups/common/CommonPopup.h"
#include "popups/social/PlainListPopup.h"
#include "services/BoardIds.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// As a failed save does, the message names the folder and the reason.
void ShowPictureSaved(const PictureSaved& saved) {
    if (!saved.path.empty()) {
        CommonPopup::Tell(Localize("Share_PictureSaved", OutsideText{saved.path}));
    } else if (!saved.failure) {
        // With neither a path nor a failure there is no folder to name, so this text takes no
        // argument.
        CommonPopup::Tell(Localize("Share_PictureNotSaved"));
    } else {
        const auto key = [&] {
            switch (saved.failure->problem) {
                case WriteProblem::DiskFull: return "Share_PictureNotSaved_DiskFull";
                case WriteProblem::FolderRemoved: return "Share_PictureNotSaved_FolderRemoved";
                case WriteProblem::FolderInUse: return "Share_PictureNotSaved_InUse";
                case WriteProblem::FolderTakenOver: return "Share_PictureNotSaved_TakenOver";
                case WriteProblem::FolderNotHeld: return "Share_PictureNotSaved_NotHeld";
                case WriteProblem::FolderReplaced: return "Share_PictureNotSaved_FolderReplaced";
                // These share the general text after the switch. They are listed instead of using
                // a default, so that a compiler can warn when a new problem has no case.
                case WriteProblem::FolderNotWritable:
                case WriteProblem::FileNotPermitted:
                case WriteProblem::FileUnreadable:
                case WriteProblem::TooLarge: break;
            }
            return "Share_PictureNotSaved_NotWritable";
        };
        CommonPopup::Tell(Localize(key(), OutsideText{saved.failure->folder}));
    }
}

}  // namespace

PluginManager::PluginManager()
    : m_storeListing{std::string(build::kAndroidPackage), std::string(build::kIPhoneAppId),
                     std::string(build::kAndroidStoreLink), std::string(build::kIPhoneStoreLink)},
      m_leaderboardID(board::kMain) {}

void PluginManager::Init() {
    // Set before sign-in starts, so that the screens are in place by the time a service may want
    // them.
    GetServices().plainScreens = {
        .showAchievements = {this, &PlainListPopup::ShowAchievements},
        .showScores = {this, &PlainListPopup::ShowScores},
        .showPictureSaved = {this, &ShowPictureSaved},
    };
    Init_GameServices();
    // Until the tutorial is finished, start-up leaves reminders alone.
    if (GameManager::Instance().IsTutorialFinished()) Init_Notification();
}

void PluginManager::RequestAppReivew() {
    IAppStore& store = GetServices().appStore;
    // Where the system cannot ask for a review, the store page takes its place, and that path
    // raises the flag itself.
    if (!store.CanAskForReview()) {
        OpenAppStorePage();
        return;
    }
    MarkOtherSurfaceBriefly();
    store.AskForReview();
}

// Everything but the iPhone gets the Android package, so a development host has an identifier too.
const std::string& PluginManager::StorePageId() const {
    return Platform::Instance().Kind() == PlatformKind::IPhone ? m_storeListing.iPhoneAppId
                                                               : m_storeListing.androidPackage;
}

void PluginManager::OpenAppStorePage() {
    MarkOtherSurfaceBriefly();
    const PlatformKind kind = Platform::Instance().Kind();
    const std::string& id = StorePageId();
    if (id.empty()) {
        // An empty address makes OpenLink tell the player that the link is not available.
        OpenLink({});
    } else if (kind == PlatformKind::DevelopmentHost) {
        // The development host goes through a link built from the package name, not through the
        // store service.
        OpenLink("market://details?id=" + id);
    } else {
        GetServices().appStore.OpenPage(id);
    }
}

void PluginManager::OpenLink(const std::string& url) {
    // The order matters: an empty address is never passed to the system, and both kinds of failure
    // end in the same message.
    if (url.empty() || !Platform::Instance().OpenUrl(url))
        CommonPopup::Tell(Localize("SystemMessage_LinkNotAvailable"));
}

void PluginManager::MarkOtherSurfaceBriefly() {
    constexpr float kSeconds = 0.5F;
    DisableAppOpenAD();
    // Nothing reports when the store or the review form closes, so the flag is lowered after half
    // a second, whether or not the player is back.
    QNTimerController::Instance().PlayTimerAnimation(kSeconds, {this, &PluginManager::EnableAppOpenAD});
}

Services PluginManager::GetServices() {
    return Platform::Instance().GetServices();
}

ServiceAnswer PluginManager::WarnOnError(std::string_view origin) {
    // The answer may come long after this call and copies only the view, not its characters. A
    // temporary string as origin would be gone by then.
    return {this, [origin](const ServiceError& error) {
                if (error) Log::Warning("{0} - error: {1}", origin, *error);
            }};
}

bool PluginManager::IsOnline() const {
    // Passing false keeps the sign-in check from opening its popup, so background requests can ask
    // this quietly. On a development host only the network counts.
    return GameManager::CheckNetwork(false) && CheckConnectServer(false);
}

}  // namespace solvarra
