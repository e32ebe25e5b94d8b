#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace solvarra {

/// One row of a leaderboard.
class RankingData {
public:
    RankingData(std::string id, std::string name, std::int64_t rank, std::int64_t score)
        : m_id(std::move(id)), m_name(std::move(name)), m_rank(rank), m_score(score) {}

    /// The player's identifier on the game service.
    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    std::int64_t rank() const { return m_rank; }
    std::int64_t score() const { return m_score; }

private:
    std::string m_id;
    std::string m_name;
    std::int64_t m_rank;
    std::int64_t m_score;
};

}  // namespace solvarra
