#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/StoreWatch.h"

namespace solvarra {

class IAppStore;
class ICloudStore;
class IConsent;
class IGameServices;
class INotifications;
class ISharing;

/// The local player's best scores on one board; 0 where there is none.
struct BestScores {
    std::string boardId;
    std::int64_t today = 0;
    std::int64_t week = 0;
    std::int64_t allTime = 0;
};

/// Where a shared picture was written, or why it was not.
struct PictureSaved {
    /// Empty if it was not written.
    std::string path;
    /// What kept it out of which folder; none where there was no folder to write to, or no picture.
    std::optional<WriteFailure> failure;
};

/// What the game shows on behalf of a platform that has no screens of its own.
struct PlainScreens {
    /// The identifiers of the completed achievements, and what to call when the list has closed.
    Callback<const std::vector<std::string>&, Action> showAchievements;
    Callback<const std::vector<BestScores>&, Action> showScores;
    Callback<const PictureSaved&> showPictureSaved;
};

/// The services that a phone's maker and its store offer.
struct Services {
    IGameServices& games;
    ICloudStore& cloud;
    INotifications& notifications;
    ISharing& sharing;
    IAppStore& appStore;
    IConsent& consent;
    PlainScreens& plainScreens;
};

}  // namespace solvarra
