#include "platform/local/LocalGameServices.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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

std::string DayName(const DateTime::Parts& parts) {
    return Format("{0}-{1:00}-{2:00}", parts.year, parts.month, parts.day);
}

/// Names the running period of a scope by its first day. Weeks begin on Monday.
std::string Period(TimeScope scope) {
    if (scope == TimeScope::AllTime) return "always";
    DateTime day = Platform::Instance().Now();
    if (scope == TimeScope::Week) day = day - TimeSpan::FromDays((day.DayOfWeek() + 6) % 7);
    return DayName(day.ToParts());
}

/// Whether the text names a day as `DayName` writes it.
bool IsDayName(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, '-');
    if (fields.size() != 3) return false;
    const std::optional<int> year = ParseInt(fields[0]);
    const std::optional<int> month = ParseInt(fields[1]);
    const std::optional<int> day = ParseInt(fields[2]);
    if (!year || !month || !day) return false;
    const std::optional<DateTime> date = DateTime::From({*year, *month, *day});
    return date && DayName(date->ToParts()) == text;
}

/// A best score as the game writes it: a whole number above zero, in decimal, which may be larger than an int.
std::optional<std::int64_t> ParseScore(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value <= 0 || text.front() == '0') return std::nullopt;
    return value;
}

/// What a board holds for a scope: the period it was set in, and the best score of that period.
struct StoredScore {
    std::string period;
    std::int64_t value = 0;
};

/// Nothing for a text that the game did not write.
std::optional<StoredScore> ReadScore(std::string_view stored, TimeScope scope) {
    const std::size_t space = stored.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view period = stored.substr(0, space);
    const std::optional<std::int64_t> value = ParseScore(stored.substr(space + 1));
    const bool known = scope == TimeScope::AllTime ? period == "always" : IsDayName(period);
    if (!known || !value) return std::nullopt;
    return StoredScore{std::string(period), *value};
}

/// Whether the game could have written this: an achievement holds the day it was earned, a board its best score.
/// What is no record is not the game's to judge.
bool IsReadable(std::string_view key, std::string_view value) {
    if (key.starts_with(kAchievementPrefix)) return IsDayName(value);
    for (const TimeScope scope : {TimeScope::Today, TimeScope::Week, TimeScope::AllTime}) {
        if (key.starts_with(kScorePrefixes[ToInt(scope)])) return ReadScore(value, scope).has_value();
    }
    return true;
}

}  // namespace

LocalGameServices::LocalGameServices(KeyValueStore& store, AnswerQueue& answers, const PlainScreens& screens)
    : m_answers(answers), m_store(store), m_screens(screens) {
    // Taken for no record, it would be written over by the next score: it is damage, kept apart and told.
    std::vector<std::string> unreadable;
    for (const auto& [key, value] : m_store.Values()) {
        if (!IsReadable(key, value)) unreadable.push_back(key);
    }
    if (unreadable.empty()) return;
    const std::optional<std::string> kept = m_store.SetAside(unreadable, true);
    Log::Warning("LocalGameServices:: LocalGameServices - {0} records cannot be read. They are kept in {1}.",
                 unreadable.size(), kept.value_or("memory until the folder can be written"));
}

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
    const std::optional<StoredScore> stored = ReadScore(m_store.Get(ScoreKey(boardId, scope)), scope);
    const std::int64_t value = stored && stored->period == Period(scope) ? stored->value : 0;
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
