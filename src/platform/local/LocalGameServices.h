#pragma once

#include "platform/services/GameServices.h"
#include "platform/services/Services.h"

namespace solvarra {

class AnswerQueue;
class KeyValueStore;

/// Game services for one local player, with no rivals: their own achievements and best scores, kept in a store.
/// A board exists once a score has been reported to it. Records in the store that the game could not have written are
/// set aside as damaged when it is taken.
class LocalGameServices : public IGameServices, public Tracked {
public:
    LocalGameServices(KeyValueStore& store, AnswerQueue& answers, const PlainScreens& screens);

    bool IsAvailable() const override { return true; }
    void SetAuthListener(Answer<AuthStatus> listener) override { m_authListener = std::move(listener); }
    void Authenticate() override;

    void LoadAchievements(Answer<std::vector<Achievement>> answer) override;
    void LoadAchievementDescriptions(Answer<std::vector<std::string>> answer) override;
    void ReportAchievementProgress(const std::string& id, int percent, ServiceAnswer answer) override;
    void ShowAchievements(ServiceAnswer onClosed) override;

    void LoadLeaderboards(Answer<std::vector<Leaderboard>> answer) override;
    void LoadPlayerCenteredScores(const std::string& boardId, TimeScope scope, int count,
                                  Answer<ScorePage> answer) override;
    void ReportScore(const std::string& boardId, std::int64_t value, ServiceAnswer answer) override;
    void ShowLeaderboards(TimeScope scope, ServiceAnswer onClosed) override;

protected:
    AnswerQueue& m_answers;
    Answer<AuthStatus> m_authListener;

private:
    /// The rest of every key that begins so.
    std::vector<std::string> KeysUnder(std::string_view prefix) const;
    Score BestScore(const std::string& boardId, TimeScope scope) const;
    /// Flushes the store if it has changed or was not written last time, and answers how that went.
    void Commit(bool changed, ServiceAnswer answer);
    Action AnswerWhenClosed(ServiceAnswer onClosed);

    KeyValueStore& m_store;
    const PlainScreens& m_screens;
    bool m_unwritten = false;
};

}  // namespace solvarra
