/*
 * Checks that a desktop player's scores and achievements last from one start of the game to the
 * next. A test fills the records file through a FileStore or lets a first game write it, then
 * starts a DesktopPlatform over the same folder and asks its services what they know. Requests are
 * answered through callbacks, so a test calls Update before it looks at the answer. The fixture's
 * clock decides which day and week a score belongs to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileStore.h"
#include "platform/services/Services.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The best scores and achievements of a player on the desktop, in their data folder's records file.
class Records : public testing::Test, public Tracked {
protected:
    // A test has to take the log lines it expects itself; whatever is left at its end fails it.
    void TearDown() override { EXPECT_THAT(log.TakeLines(), IsEmpty()); }

    // The game gets the clock's address, so a test that moves the clock moves the game's time too.
    DesktopSettings Settings() { return {data, 1, "English", &clock}; }

    // The callback writes into a local, so Update must run before this returns. An unanswered
    // request gives -1, which stays apart from the 0 of a player without a score.
    std::int64_t Best(DesktopPlatform& game, TimeScope scope) {
        std::optional<std::int64_t> best;
        game.GetServices().games.LoadPlayerCenteredScores(
            "leaderboard_ranking", scope, 1,
            {this, [&](const ScorePage& page, const ServiceError&) { best = page.localPlayerScore->value; }});
        game.Update();
        EXPECT_TRUE(best) << "answered";
        return best.value_or(-1);
    }

    LogRecorder log;
    TemporaryFolder folder;
    // A Saturday, in a week that began on 2025-02-24.
    ManualClock clock{DateTime::From({2025, 3, 1, 10}).value()};
    // Members are set up in the order they are declared: the folder has to come before this path,
    // and this path before the file's.
    const std::string data = folder.Path() + "/solvarra";
    const std::string records = data + "/records.json";
};

TEST_F(Records, ThoseTheGameCannotTakeAreSetAsideToldAndNeverWrittenOver) {
    const KeyValueStore::Map readable = {
        {"achievement/grade_chick", "2024-11-30"},
        {"week/leaderboard_ranking", "2025-02-24 40"},
        // An older week's is no longer the best of this one, but it is the game's.
        {"today/leaderboard_ranking", "2025-02-27 90"},
        // Not a record: the game leaves it as it is.
        {"note", "kept"},
    };
    // Each value breaks the form in its own way: a number beyond 64 bits, one below 1, leading
    // zeros, no number, a day that doesn't exist, a date without padding, or a word where a date
    // belongs and the reverse.
    const KeyValueStore::Map unreadable = {
        {"alltime/leaderboard_ranking", "always 99999999999999999999999999"},
        {"today/leaderboard_daily", "2025-03-01 -5"},
        {"week/leaderboard_daily", "2025-02-24 0"},
        {"alltime/leaderboard_daily", "always 007"},
        {"alltime/leaderboard_weekly", "always"},
        {"today/leaderboard_weekly", "always 12"},
        {"week/leaderboard_weekly", "2025-02-30 12"},
        {"today/leaderboard_gold", "2025-3-1 12"},
        {"alltime/leaderboard_gold", "2025-03-01 12"},
        {"achievement/grade_cat", "yes"},
        {"achievement/grade_tiger", ""},
    };
    {
        // The block closes this store before the game opens the same file.
        FileStore file(records);
        for (const auto* values : {&readable, &unreadable}) {
            for (const auto& [key, value] : *values) file.Set(key, value);
        }
        ASSERT_TRUE(file.Flush());
    }

    DesktopPlatform game(Settings());
    EXPECT_EQ(game.Watch().TakeDamaged(), (std::vector<DamagedCopy>{{StoreKind::Records, records + ".damaged-1"}}));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("11 records cannot be read")));
    // The 15 entries are split with none lost: 11 in the copy and 4 in the records file, the note
    // among them.
    EXPECT_EQ(FileStore(records + ".damaged-1").Values(), unreadable);
    EXPECT_EQ(FileStore(records).Values(), readable);

    // The next score takes only the places that hold nothing.
    game.GetServices().games.ReportScore("leaderboard_ranking", 30, {});
    game.Update();
    // The 90 in the file is from 2025-02-27, so 2025-03-01 has no score yet and takes the 30. The
    // week keeps its 40, which is higher. The all-time place was emptied when its unreadable value
    // was set aside, so it takes the 30 as well.
    EXPECT_EQ(Best(game, TimeScope::Today), 30);
    EXPECT_EQ(Best(game, TimeScope::Week), 40);
    EXPECT_EQ(Best(game, TimeScope::AllTime), 30);
    // Saving the new score must leave the copy as it was.
    EXPECT_EQ(FileStore(records + ".damaged-1").Values(), unreadable);
}

TEST_F(Records, EverythingTheGameWritesIsReadBackAtTheNextStart) {
    // Larger than an int.
    constexpr std::int64_t kBest = 5'000'000'000;
    {
        DesktopPlatform game(Settings());
        const Services services = game.GetServices();
        services.games.ReportScore("leaderboard_ranking", kBest, {});
        services.games.ReportAchievementProgress("grade_chick", 100, {});
        game.Update();
    }
    // From Saturday to Sunday 2025-03-02, the last day of the same week: the day's best must lapse
    // while the week's stays.
    clock.Advance(TimeSpan::FromDays(1));
    DesktopPlatform game(Settings());
    // Whatever the game writes must pass its own reader, or a healthy file would be set aside at
    // the next start.
    EXPECT_THAT(game.Watch().TakeDamaged(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(records + ".damaged-1"));
    // A new day, in the same week.
    EXPECT_EQ(Best(game, TimeScope::Today), 0);
    // Cut to 32 bits, the score would come back as 705,032,704.
    EXPECT_EQ(Best(game, TimeScope::Week), kBest);
    game.GetServices().games.ReportScore("leaderboard_ranking", kBest - 1, {});
    game.Update();
    EXPECT_EQ(Best(game, TimeScope::AllTime), kBest);
    // One less than the best still wins the new day, as each scope is compared with its own
    // record.
    EXPECT_EQ(Best(game, TimeScope::Today), kBest - 1);
    std::vector<std::string> earned;
    game.GetServices().games.LoadAchievements(
        {this, [&](const std::vector<Achievement>& achievements, const ServiceError&) {
             for (const Achievement& achievement : achievements) earned.push_back(achievement.id);
         }});
    game.Update();
    EXPECT_THAT(earned, ElementsAre("grade_chick"));
}

}  // namespace
}  // namespace solvarra
