/*
 * Packs a picture into a JPEG post with a caption and, when one is set, a store link, and hands it
 * to the sharing service for the chosen target. Instagram takes a path of its own: the picture is
 * first written to a file, and that file is shared as a story. Both paths report through the same
 * answer, which logs a line chosen by target.
 */
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "framework/LocalizeManager.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"
#include "popups/common/CommonPopup.h"
#include "services/PluginManager.h"

namespace solvarra {
namespace {

constexpr int kJpegQuality = 90;
constexpr std::string_view kStoryFile = "story.jpg";

/// The log line for a share that failed.
std::string_view FailurePattern(ShareTarget target) {
    switch (target) {
        case ShareTarget::FaceBook: return "PluginManager_Media:: OnFinishedShareFaceBook - error: {0}";
        case ShareTarget::Twitter: return "PluginManager_Media:: OnFinishedShareTwitter - error: {0}";
        case ShareTarget::WhatsApp: return "PluginManager_Media:: OnFinishedShareWhatsApp - error: {0}";
        case ShareTarget::Instagram: return "PluginManager_Media:: OnShareComplete - success: False, error: {0}";
        case ShareTarget::Sheet: break;
    }
    return "PluginManager_Media:: SNS_Etc - error: {0}";
}

}  // namespace

bool PluginManager::CanShare(ShareTarget target) const {
    return target == ShareTarget::Sheet || GetServices().sharing.IsAvailable(target);
}

void PluginManager::Share(ShareTarget target, const Bitmap& picture) {
    ISharing& sharing = GetServices().sharing;
    if (!sharing.IsAvailable(target)) {
        CommonPopup::Tell(Localize("SystemMessage_AppNotExist"));
        return;
    }
    const bool onIPhone = Platform::Instance().Kind() == PlatformKind::IPhone;
    // Any platform other than IPhone gets the Android link, the development host included. An
    // empty link becomes nullopt in the post.
    const std::string& link = onIPhone ? m_storeListing.iPhoneLink : m_storeListing.androidLink;
    const Post post{EncodeJpeg(picture, kJpegQuality),
                    Localize(target == ShareTarget::WhatsApp ? "AppName" : "AppMarketing05"),
                    link.empty() ? std::nullopt : std::optional(link)};
    // An empty error means success and logs nothing. The target is captured by value, so the
    // answer does not depend on this call's stack frame.
    const ServiceAnswer answer{this, [target](const ServiceError& error) {
                                   if (error) Log::Error(FailurePattern(target), *error);
                               }};
    if (target != ShareTarget::Instagram) {
        sharing.Share(target, post, answer);
    } else if (const std::optional<std::string> path = sharing.WritePicture(kStoryFile, post.jpeg)) {
        sharing.ShareStory(*path, post.link, answer);
    }
}

}  // namespace solvarra
