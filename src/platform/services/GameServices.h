/*
 * An abstract interface for signing the local player in, reading and reporting achievements and
 * scores, and opening the lists of both. Apart from the availability check, results come back
 * through callbacks instead of return values. A load hands its callback a result and an error
 * together, so a caller has to look at the error before it uses the result.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/services/ServiceError.h"

namespace solvarra {

enum class AuthStatus { NotAvailable, Authenticating, Authenticated };
enum class TimeScope { Today, Week, AllTime };

struct Player {
    std::string id;
    /// Empty for a local player who has none.
    std::string name;
};

struct Score {
    // Check it before reading a name or an id; a score may come without its player.
    std::optional<Player> player;
    /// 0 for a player who is not on the board yet.
    std::int64_t rank = 0;
    std::int64_t value = 0;
};

struct Leaderboard {
    std::string id;
    TimeScope scope = TimeScope::AllTime;
    std::optional<Score> localPlayerScore;
};

struct ScorePage {
    std::optional<Score> localPlayerScore;
    std::vector<Score> scores;
};

struct Achievement {
    std::string id;
    bool completed = false;
};

/// Sign-in, achievements and leaderboards.
class IGameServices {
public:
    // The error is an empty optional on success. Both arguments are references, so copy whatever
    // must outlive the callback.
    template <class Result>
    using Answer = Callback<const Result&, const ServiceError&>;

    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    // Authenticate takes no callback of its own, so set this first to hear how signing in went.
    virtual void SetAuthListener(Answer<AuthStatus> listener) = 0;
    virtual void Authenticate() = 0;

    /// The local player's.
    virtual void LoadAchievements(Answer<std::vector<Achievement>> answer) = 0;
    /// The identifiers of all that the service knows.
    virtual void LoadAchievementDescriptions(Answer<std::vector<std::string>> answer) = 0;
    // Achievement carries only a completed flag, so partial progress reported here cannot be read
    // back through LoadAchievements.
    virtual void ReportAchievementProgress(const std::string& id, int percent, ServiceAnswer answer) = 0;
    virtual void ShowAchievements(ServiceAnswer onClosed) = 0;

    virtual void LoadLeaderboards(Answer<std::vector<Leaderboard>> answer) = 0;
    virtual void LoadPlayerCenteredScores(const std::string& boardId, TimeScope scope, int count,
                                          Answer<ScorePage> answer) = 0;
    virtual void ReportScore(const std::string& boardId, std::int64_t value, ServiceAnswer answer) = 0;
    virtual void ShowLeaderboards(TimeScope scope, ServiceAnswer onClosed) = 0;
};

}  // namespace solvarra
