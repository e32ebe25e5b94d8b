/*
 * Puts the desktop stores through failures of a real folder on disk, then looks at what Flush
 * returned, what lies in the files and what the listener was told. Saboteur makes chosen system
 * calls fail while it lives, so the tests bound it with a block and see how a folder or store
 * opened under the fault behaves once it is over. The log must be empty when a fixture test ends,
 * so expected lines are taken on the way. The last test drives the game program itself and
 * compares two readings of its lock file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/GameLock.h"
#include "support/AnotherComputer.h"
#include "support/Child.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// What keeps a game's files while it cannot see or write all of them.
class FolderGuards : public testing::Test, public Tracked {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    // Not part of the set-up: failures stays empty in a test that does not call this.
    void Listen() {
        watch.SetListener(
            {{this, [this](const WriteFailure& failure) { failures.push_back(failure.problem); }}, {this, [] {}}});
    }

    static void Write(const std::string& file, const std::string& content) { std::ofstream(file) << content; }
    static bool Saves(KeyValueStore& store, const std::string& value) {
        store.Set("SaveData", value);
        return store.Flush();
    }

    LogRecorder log;
    TemporaryFolder folder;
    StoreWatch watch;
    std::vector<WriteProblem> failures;
    // Built from folder, so it has to be declared after it.
    const std::string data = folder.Path() + "/solvarra";
};

TEST_F(FolderGuards, AFolderInTheRemovedOnesPlaceThatTheGameCannotListIsNotTakenForAnEmptyOne) {
    // The player's home, in which the player's game makes its folder.
    ASSERT_EQ(::chown(folder.Path().c_str(), Player(), static_cast<gid_t>(-1)), 0);
    const std::string other = R"({"SaveData": "another game's day 9"})";
    // The steps run as the player because the superuser may list a folder whatever its mode, and
    // the fault would not arise. The checks answer to the step names in the order of the list.
    EXPECT_TRUE(StepsHold({"the game is saved", "nothing is saved into the folder that it cannot list",
                           "the player hears why", "what that folder holds stays"},
                          [&](const StepCheck& check) {
                              ManualClock clock;
                              {
                                  DesktopPlatform game({data, 1, "English", &clock});
                                  std::vector<WriteProblem> told;
                                  game.Watch().SetListener({.onFailing = {this, [&](const WriteFailure& failure) {
                                                                              told.push_back(failure.problem);
                                                                          }}});
                                  check(Saves(game.Store(), "day 5"));
                                  // The new folder has the old one's path but is another folder.
                                  // Mode 0300 lets files be made and opened in it by name while
                                  // listing fails, so the game cannot learn that store.json is
                                  // there and must not fill the folder as if it were empty.
                                  fs::remove_all(data);
                                  fs::create_directory(data);
                                  Write(data + "/store.json", other);
                                  ::chmod(data.c_str(), 0300);
                                  check(!Saves(game.Store(), "day 6"));
                                  check(told == std::vector{WriteProblem::FolderRemoved});
                              }
                              ::chmod(data.c_str(), 0700);
                              check(ReadFile(data + "/store.json") == other);
                          },
                          {.asPlayer = true, .limit = std::chrono::seconds(20)}));
}

TEST_F(FolderGuards, WhileTheGamesFileIsLeftAsItIsOnlyItsBackupIsRefusedUntilThePlayerMovesItAway) {
    fs::create_directories(data);
    Write(data + "/store.json", R"({"SaveData": "day 40"})");
    Write(data + "/backup.json", R"({"SaveData": "day 39"})");
    Listen();
    DataFolder held(data, watch);
    std::unique_ptr<KeyValueStore> game;
    {
        // The fault ends with the block and the file could be read again, but the store was opened
        // without its content. The refusals below must therefore last until the file itself is
        // moved.
        const Saboteur saboteur({{"open store.json", EACCES}});
        game = held.OpenStore(StoreKind::Game);
    }
    const std::unique_ptr<KeyValueStore> backup = held.OpenStore(StoreKind::Backup);
    const std::unique_ptr<KeyValueStore> records = held.OpenStore(StoreKind::Records);
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("It is left as it is")));

    EXPECT_FALSE(Saves(*backup, "day 41")) << "the backup may be the one copy of that game that can be read";
    records->Set("alltime/Gold", "always 300");
    EXPECT_TRUE(records->Flush()) << "scores and achievements are saved all the same";
    EXPECT_EQ(FileStore(data + "/records.json").Get("alltime/Gold"), "always 300");
    EXPECT_THAT(log.TakeLines(), testing::Each(HasSubstr("not written over")));

    fs::rename(data + "/store.json", data + "/day 40.json");
    EXPECT_TRUE(Saves(*game, "day 42"));
    EXPECT_TRUE(Saves(*backup, "day 42")) << "the backup is written again once the game's file is gone";
    EXPECT_EQ(FileStore(data + "/backup.json").Get("SaveData"), "day 42");
    // One problem for the whole test: the refused backup is not told as a further failure.
    EXPECT_THAT(failures, ElementsAre(WriteProblem::FileNotPermitted));
}

TEST_F(FolderGuards, NewsOfDamagedFilesIsKeptForTheNextStartOnceAFolderThatCouldNotBeHeldIsHeld) {
    std::optional<DataFolder> held;
    {
        // As on a network home that fails for a while.
        const Saboteur saboteur({{"flock folder", EIO}, {"flock", EIO}});
        // The optional lets the folder outlive the fault: it is made without being held, and the
        // first save tries again.
        held.emplace(data, watch);
    }
    const std::unique_ptr<KeyValueStore> game = held->OpenStore(StoreKind::Game);
    ASSERT_TRUE(Saves(*game, "day 5")) << "held at the save";
    const DamagedCopy damaged{StoreKind::Records, data + "/records.json.damaged-1"};
    watch.FoundDamaged(damaged);
    // Ending the first folder frees it for the second. As that one has a StoreWatch of its own,
    // the news can reach it only by way of the disk.
    held.reset();

    StoreWatch next;
    const DataFolder again(data, next);
    EXPECT_THAT(next.TakeDamaged(), ElementsAre(damaged)) << "the next start tells it";
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("cannot hold")));
}

TEST(ARunningGame, WritesItsRecordAgainWhileItPlaysWithoutSaving) {
    if (!DrivenGame::Program()) GTEST_SKIP() << "the game program is not built";
    if (!DrivenGame::FakeTime()) GTEST_SKIP() << "libfaketime is not installed";
    const TemporaryFolder folder;
    const std::string lock = folder.Path() + "/s/game.lock";
    // Its clocks run a hundred times faster: a second is more than a refresh's time to it.
    constexpr int kFaster = 100;
    DrivenGame game(folder.Path() + "/s", {.clockFaster = kFaster});
    ASSERT_TRUE(game.GotIn());
    const std::optional<Holder> first = Holder::Read(ReadFile(lock).value_or(""));
    ASSERT_TRUE(first);
    // Milliseconds keep the division from rounding to zero. With a refresh of 60 seconds, say,
    // 60000 / 100 * 2 is a wait of 1200 ms, in which the game's clock moves on 120 seconds, two
    // refreshes.
    std::this_thread::sleep_for(std::chrono::milliseconds(Holder::kRefresh) / kFaster * 2);
    ASSERT_TRUE(game.Steps());
    EXPECT_THAT(game.Log(), testing::IsEmpty()) << "it plays on";
    const std::optional<Holder> later = Holder::Read(ReadFile(lock).value_or(""));
    ASSERT_TRUE(later);
    EXPECT_GE(later->written - first->written, Holder::kRefresh.count()) << "written again";
    // The times of writing differ by now, so IsSameGame has to leave them out.
    EXPECT_TRUE(later->IsSameGame(*first));
}

}  // namespace
}  // namespace solvarra
