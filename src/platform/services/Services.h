#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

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

/// What the game shows on behalf of a platform that has no screens of its own.
struct PlainScreens {
    /// The identifiers of the completed achievements, and what to call when the list has closed.
    Callback<const std::vector<std::string>&, Action> showAchievements;
    Callback<const std::vector<BestScores>&, Action> showScores;
    /// Where a shared picture was written; empty if that failed.
    Callback<const std::string&> showPictureSaved;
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
