/*
 * Loads the leaderboards into one Ranking for each time scope, and sends the player's scores.
 * LoadLeaderboard picks the main board's identifier, the boards that arrive are matched against
 * it, and each match asks for a page of scores for the scopes it serves. The answers fill the rows
 * and the player's own entry, which the getters then read without any request. All of this arrives
 * in callbacks, so the getters may find nothing at first.
 */
#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"
#include "services/BoardIds.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kRowsToLoad = 25;

struct ScopeNames {
    TimeScope scope;
    std::string_view boardSuffix;
    // For the log.
    std::string_view handler;
    std::string_view board;
};

// Must stay in the order of TimeScope, because OnFinishedLoadPlayerCenteredScores uses the scope's
// number as an index here.
constexpr ScopeNames kScopes[] = {
    {TimeScope::Today, board::kToday, "OnFinishedLoadPlayerCenteredScores_Today", "m_leaderboard_Today"},
    {TimeScope::Week, board::kWeek, "OnFinishedLoadPlayerCenteredScores_Week", "m_leaderboard_Week"},
    {TimeScope::AllTime, board::kAllTime, "OnFinishedLoadPlayerCenteredScores_AllTime", "m_leaderboard"},
};

void Warn(std::string_view handler, std::string_view what) {
    Log::Warning("PluginManager_GameServices:: {0} - {1}", handler, what);
}

// The score must have a player. Callers check this first, since the pointer is followed here
// unasked.
RankingData RowOf(const Score& score) {
    return {score.player->id, score.player->name, score.rank, score.value};
}

/// Nothing, with a warning, if the score or its player is missing.
std::optional<RankingData> OwnRow(const std::optional<Score>& score, std::string_view handler) {
    if (score && score->player) return RowOf(*score);
    Warn(handler, score ? "localPlayer is null." : "localPlayerScore is null.");
    return std::nullopt;
}

}  // namespace

std::string PluginManager::BoardId(std::string_view suffix) const {
    return m_leaderboardID + std::string(suffix);
}

void PluginManager::LoadLeaderboard() {
    if (!IsOnline()) return;
    const bool worldwide = Platform::Instance().Kind() == PlatformKind::Android &&
                           LocalizeManager::Instance().currLanguage() != eLanguageType::Korean;
    // Chosen before the request, because the answer is compared with it. Scores sent later use it
    // as well, so a change of language takes effect only at the next load.
    m_leaderboardID = worldwide ? board::kMainWorldwide : board::kMain;
    GetServices().games.LoadLeaderboards({this, &PluginManager::OnFinishedLoadLeaderboards});
}

void PluginManager::OnFinishedLoadLeaderboards(const std::vector<Leaderboard>& boards, const ServiceError& error) {
    constexpr std::string_view kHandler = "OnFinishedLoadLeaderboards";
    // Nothing is cleared on an error, so rows from an earlier load stay visible.
    if (error) return Warn(kHandler, "error: " + *error);

    for (const Leaderboard& loaded : boards) {
        const bool isMain = loaded.id == m_leaderboardID;
        std::vector<TimeScope> served;
        for (const ScopeNames& names : kScopes) {
            // The main board serves all three scopes, any other only the one whose suffix it
            // bears. With the main identifier "leaderboard_ranking", the board
            // "leaderboard_ranking_weekly" serves Week alone.
            if (isMain || loaded.id == BoardId(names.boardSuffix)) served.push_back(names.scope);
        }
        // Boards that match no scope, such as the one for the day count, are passed over.
        if (served.empty()) continue;

        // A board of one scope vouches only for the all-time rows; the others need the main board.
        RankingOf(TimeScope::AllTime).hasBoard = true;
        const std::optional<RankingData> mine = OwnRow(loaded.localPlayerScore, kHandler);
        for (const TimeScope scope : served) {
            Ranking& ranking = RankingOf(scope);
            // The old value is kept in the test, so a later board of one scope cannot take back
            // what the main board has vouched for.
            ranking.hasBoard = ranking.hasBoard || isMain;
            // The score that comes with a board belongs to that board's own scope. For the others
            // the player's entry comes with the page of scores.
            if (mine && scope == loaded.scope) ranking.mine = mine;
            LoadScores(loaded, scope);
        }
    }
}

void PluginManager::LoadScores(const Leaderboard& board, TimeScope scope) {
    // The page is stored under the scope that was asked for, so the answer has to carry it along.
    const auto answer = [this, scope](const ScorePage& page, const ServiceError& error) {
        OnFinishedLoadPlayerCenteredScores(scope, page, error);
    };
    GetServices().games.LoadPlayerCenteredScores(board.id, scope, kRowsToLoad, {this, answer});
}

void PluginManager::OnFinishedLoadPlayerCenteredScores(TimeScope scope, const ScorePage& page,
                                                       const ServiceError& error) {
    const ScopeNames& names = kScopes[ToInt(scope)];
    Ranking& ranking = RankingOf(scope);
    if (error) return Warn(names.handler, "error: " + *error);
    // A page that arrives for a scope without a board is dropped, and what was there before
    // remains.
    if (!ranking.hasBoard) return Warn(names.handler, Format("{0} is null.", names.board));

    // A page without the player's own score leaves the earlier entry in place, whereas the rows
    // are always replaced.
    if (std::optional<RankingData> mine = OwnRow(page.localPlayerScore, names.handler)) ranking.mine = std::move(mine);
    ranking.rows.clear();
    for (const Score& score : page.scores) {
        // A score without a player is skipped, so there may be fewer rows than scores, and a row's
        // index is not its index in the page.
        if (score.player) {
            ranking.rows.push_back(RowOf(score));
        } else {
            Warn(names.handler, "player is null.");
        }
    }
}

const PluginManager::Ranking* PluginManager::FindRanking(eRankingType rankingType) const {
    if (rankingType < eRankingType::Day || rankingType > eRankingType::AllTime) return nullptr;
    // The ranking types start with None, so Day is subtracted to reach the array: Day gives 0,
    // Week 1 and AllTime 2. The check above keeps None and Count out.
    return &m_rankings[static_cast<std::size_t>(ToInt(rankingType) - ToInt(eRankingType::Day))];
}

int PluginManager::GetLeaderBoardCount(eRankingType rankingType) const {
    const Ranking* ranking = FindRanking(rankingType);
    return ranking ? static_cast<int>(ranking->rows.size()) : 0;
}

const RankingData* PluginManager::GetLeaderBoardData(eRankingType rankingType, int seq) const {
    const Ranking* ranking = FindRanking(rankingType);
    if (!ranking) return nullptr;
    // The pointer leads into the vector, so it holds only until the next page for this scope
    // refills the rows. Callers should not keep it.
    if (seq >= 0 && seq < std::ssize(ranking->rows)) return &ranking->rows[static_cast<std::size_t>(seq)];
    Warn("GetLeaderBoardData", "seq is out of range.");
    return nullptr;
}

const RankingData* PluginManager::myRankingData(eRankingType rankingType) const {
    const Ranking* ranking = FindRanking(rankingType);
    // Null until an own score has been received for this scope.
    return ranking && ranking->mine ? &*ranking->mine : nullptr;
}

void PluginManager::ReportRanking(int highTotalSales) {
    // Only the iPhone sends the score to the three boards with a suffix. Elsewhere one report to
    // the main board is enough, as that board serves each scope.
    if (Platform::Instance().Kind() != PlatformKind::IPhone) return ReportScore("", highTotalSales);
    for (const ScopeNames& names : kScopes) ReportScore(names.boardSuffix, highTotalSales);
}

void PluginManager::ReportRanking_DayCount() {
    ReportScore(board::kDayCount, GameManager::Instance().dayCount());
}

void PluginManager::ReportScore(std::string_view boardSuffix, int value) {
    if (!IsOnline()) return;
    // A local board holds only this player's scores, so rows from the time of sign-in would plainly be out of date.
    const bool reloads = boardSuffix.empty() && Platform::Instance().Kind() == PlatformKind::DevelopmentHost;
    // The answer captures the decision and not the suffix, whose characters need not live until it
    // comes.
    const auto answer = [this, reloads](const ServiceError& error) {
        WarnOnError("PluginManager_GameServices:: OnFinishedReportRanking")(error);
        // Loads again even after an error, which brings the rows back in line with what the board
        // really holds.
        if (reloads) LoadLeaderboard();
    };
    GetServices().games.ReportScore(BoardId(boardSuffix), value, {this, answer});
}

}  // namespace solvarra
