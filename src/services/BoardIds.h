#pragma once

#include <string_view>

/// The identifiers of the leaderboards: a main board, and four more that add a suffix to its identifier.
namespace solvarra::board {

inline constexpr std::string_view kMain = "leaderboard_ranking";
/// Android keeps the players outside Korea on boards of their own.
inline constexpr std::string_view kMainWorldwide = "leaderboard_ranking_worldwide";

inline constexpr std::string_view kToday = "_daily";
inline constexpr std::string_view kWeek = "_weekly";
inline constexpr std::string_view kAllTime = "_alltime";
inline constexpr std::string_view kDayCount = "_daycount";

}  // namespace solvarra::board
