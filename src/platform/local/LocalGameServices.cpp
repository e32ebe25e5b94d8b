#include "platform/local/LocalGameServices.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "platform/local/AnswerQueue.h"

namespace solvarra {
namespace {

constexpr std::string_view kAchievementPrefix = "achievement/";
/// By `TimeScope`. Under each is a key per board, which holds "<period> <score>".
constexpr std::string_view kScorePrefixes[] = {"today/", "week/", "alltime/"};

std::string ScoreKey(const std::string& boardId, TimeScope scope) {
    return std::string(kScorePrefixes[ToInt(scope)]) + boardId;
}

/// Names the running period of a scope by its first day. Weeks begin on Monday.
std::string Period(TimeScope scope) {
    if (scope == TimeScope::AllTime) return "always";
    DateTime day = Platform::Instance().Now();
    if (scope == TimeScope::Week) day = day - TimeSpan::FromDays((day.DayOfWeek() + 6) % 7);
    const DateTime::Parts parts = day.ToParts();
    return Format("{0}-{1:00}-{2:00}", parts.year, parts.month, parts.day);
}

}  // namespace

void LocalGameServices::Authenticate() {
    m_answers.Post(m_authListener, AuthStatus::Authenticated, ServiceError());
}

void LocalGameServices::LoadAchievements(Answer<std::vector<Achievement>> answer) {
    std::vector<Achievement> achievements;
    for (std::string& id : KeysUnder(kAchievementPrefix)) achievements.push_back({std::move(id), true});
    m_answers.Post(std::move(answer), achievements, ServiceError());
}

void LocalGameServices::LoadAchievementDescriptions(Answer<std::vector<std::string>> answer) {
    m_answers.Post(std::move(answer), std::vector<std::string>(), ServiceError());
}

void LocalGameServices::ReportAchievementProgress(const std::string& id, int percent, ServiceAnswer answer) {
    const std::string key = std::string(kAchievementPrefix) + id;
    const bool earned = percent >= 100 && m_store.Get(key).empty();
    if (earned) m_store.Set(key, Period(TimeScope::Today));
    Commit(earned, std::move(answer));
}

void LocalGameServices::ShowAchievements(ServiceAnswer onClosed) {
    m_screens.showAchievements(KeysUnder(kAchievementPrefix), AnswerWhenClosed(std::move(onClosed)));
}

void LocalGameServices::LoadLeaderboards(Answer<std::vector<Leaderboard>> answer) {
    std::vector<Leaderboard> boards;
    for (const std::string& id : KeysUnder(ScoreKey("", TimeScope::AllTime))) {
        boards.push_back({id, TimeScope::AllTime, BestScore(id, TimeScope::AllTime)});
    }
    m_answers.Post(std::move(answer), boards, ServiceError());
}

void LocalGameServices::LoadPlayerCenteredScores(const std::string& boardId, TimeScope scope, int,
                                                 Answer<ScorePage> answer) {
    ScorePage page{BestScore(boardId, scope)};
    if (page.localPlayerScore->rank > 0) page.scores.push_back(*page.localPlayerScore);
    m_answers.Post(std::move(answer), page, ServiceError());
}

void LocalGameServices::ReportScore(const std::string& boardId, std::int64_t value, ServiceAnswer answer) {
    bool improved = false;
    for (const TimeScope scope : {TimeScope::Today, TimeScope::Week, TimeScope::AllTime}) {
        if (value <= BestScore(boardId, scope).value) continue;
        m_store.Set(ScoreKey(boardId, scope), Format("{0} {1}", Period(scope), value));
        improved = true;
    }
    Commit(improved, std::move(answer));
}

void LocalGameServices::ShowLeaderboards(TimeScope, ServiceAnswer onClosed) {
    std::vector<BestScores> boards;
    for (const std::string& id : KeysUnder(ScoreKey("", TimeScope::AllTime))) {
        boards.push_back({id, BestScore(id, TimeScope::Today).value, BestScore(id, TimeScope::Week).value,
                          BestScore(id, TimeScope::AllTime).value});
    }
    m_screens.showScores(boards, AnswerWhenClosed(std::move(onClosed)));
}

std::vector<std::string> LocalGameServices::KeysUnder(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_store.Values()) {
        if (key.starts_with(prefix)) keys.push_back(key.substr(prefix.size()));
    }
    return keys;
}

Score LocalGameServices::BestScore(const std::string& boardId, TimeScope scope) const {
    const std::string stored = m_store.Get(ScoreKey(boardId, scope));
    const std::vector<std::string_view> fields = Split(stored, ' ');
    const int value = fields.front() == Period(scope) ? ParseInt(fields.back()).value_or(0) : 0;
    return {Player{.id = "local"}, value > 0 ? 1 : 0, value};
}

void LocalGameServices::Commit(bool changed, ServiceAnswer answer) {
    m_unwritten = (m_unwritten || changed) && !m_store.Flush();
    m_answers.Post(std::move(answer), m_unwritten ? "the records could not be written" : ServiceError());
}

Action LocalGameServices::AnswerWhenClosed(ServiceAnswer onClosed) {
    return {this, [this, onClosed = std::move(onClosed)] { m_answers.Post(onClosed, ServiceError()); }};
}

}  // namespace solvarra
