#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/desktop/FileStore.h"
#include "support/Child.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public testing::Test {
protected:
    /// What writing the new save takes: a look that no file which is not to be written over stands at its name, the
    /// write through the folder that the store holds open, and then the store's end, which closes that. Only this
    /// order survives a power cut, which no test can stage.
    const std::vector<std::string> kCalls = {"look",  "open",  "write",  "write",        "write",
                                             "fsync", "close", "rename", "fsync folder", "close"};
    const int kRename = static_cast<int>(std::ranges::find(kCalls, "rename") - kCalls.begin());
    const std::string kOld = std::string(100, 'o');
    const std::string kNew = std::string(10'000, 'n');

    void SetUp() override { ASSERT_TRUE(Save(kOld)); }
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    /// As the game saves: over the store that it read at the start, before `spoil` came.
    bool Save(
        const std::string& text, const std::function<void()>& spoil = [] {}) {
        FileStore store(path);
        spoil();
        store.Set("SaveData", text);
        return store.Flush();
    }

    /// Also checks that whatever was left behind does not spoil the next, shorter save.
    void ExpectNextStartFinds(const std::string& text) {
        EXPECT_TRUE(FileStore(path).Get("SaveData") == text);
        EXPECT_TRUE(Save(kOld));
        EXPECT_EQ(FileStore(path).Get("SaveData"), kOld);
    }

    /// Saves in a process of its own, after `prepare`, and answers how that ended.
    ChildEnd SaveInChild(const std::function<void()>& prepare, const ChildOptions& options = {}) {
        return RunChild(
            [&] { return Save(kNew, prepare)      ? kSaved
                         : log.Take().size() == 1 ? kFailedAndSaidSo
                                                  : EXIT_FAILURE; },
            options);
    }

    static constexpr int kSaved = 10;
    static constexpr int kFailedAndSaidSo = 11;
    const ChildEnd kEndsSaved = ChildEnd::Exit(kSaved);
    const ChildEnd kEndsFailedAndSaidSo = ChildEnd::Exit(kFailedAndSaidSo);

    LogRecorder log;
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/store.json";
};

TEST_F(SafeFileTest, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    std::optional<Saboteur> watcher;
    EXPECT_TRUE(Save(kNew, [&] { watcher.emplace(); }));
    EXPECT_EQ(watcher->Calls(), kCalls);
}

TEST_F(SafeFileTest, AFailureOfAnyCallLeavesTheOldSaveOrTheNewOne) {
    for (const int error : {ENOSPC, EROFS, EIO, EINTR, EACCES}) {
        for (int victim = 0; victim < std::ssize(kCalls); ++victim) {
            const std::string& call = kCalls[victim];
            SCOPED_TRACE(Format("call {0}, {1}, fails with {2}", victim, call, error));
            const bool saved = [&] {
                std::optional<Saboteur> saboteur;
                return Save(kNew, [&] { saboteur.emplace(victim, error); });
            }();

            // What is closed has been synced already, and an interrupted write is taken up again.
            EXPECT_EQ(saved, call == "close" || (call == "write" && error == EINTR));
            EXPECT_EQ(log.Take().size(), saved ? 0U : 1U);
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
                << "nothing but the store is left";
            ExpectNextStartFinds(saved || victim > kRename ? kNew : kOld);
        }
    }
}

TEST_F(SafeFileTest, AKillAtAnyCallLeavesTheOldSaveOrTheNewOne) {
    for (int victim = 0; victim < std::ssize(kCalls); ++victim) {
        SCOPED_TRACE(Format("killed at call {0}, {1}", victim, kCalls[victim]));
        std::optional<Saboteur> saboteur;
        EXPECT_EQ(SaveInChild([&] { saboteur.emplace(victim, Saboteur::kKill); }), ChildEnd::Signal(SIGKILL));
        ExpectNextStartFinds(victim > kRename ? kNew : kOld);
    }
}

TEST_F(SafeFileTest, RunningOutOfRoomInTheMiddleKeepsTheOldSave) {
    const auto limitFiles = [this] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit half{kNew.size() / 2, kNew.size() / 2};
        setrlimit(RLIMIT_FSIZE, &half);
    };
    EXPECT_EQ(SaveInChild(limitFiles), kEndsFailedAndSaidSo);
    ExpectNextStartFinds(kOld);
}

TEST_F(SafeFileTest, AReadOnlyFolderKeepsTheOldSave) {
    fs::permissions(path, fs::perms{0666});
    fs::permissions(folder.Path(), fs::perms{0555});
    // Root may write anywhere.
    EXPECT_EQ(SaveInChild([] {}, {.asPlayer = true}), kEndsFailedAndSaidSo);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ExpectNextStartFinds(kOld);
}

TEST_F(SafeFileTest, AWriteThatTakesNothingFailsAndKeepsTheOldSave) {
    std::optional<Saboteur> saboteur;
    // Should the save go on asking for ever, its limit ends it.
    EXPECT_EQ(SaveInChild([&] { saboteur.emplace("write", Saboteur::kNothing); }, {.limit = std::chrono::seconds(10)}),
              kEndsFailedAndSaidSo);
    ExpectNextStartFinds(kOld);
}

TEST_F(SafeFileTest, AFolderThatCanBeWrittenButNotReadSaves) {
    fs::permissions(path, fs::perms{0666});
    fs::permissions(folder.Path(), fs::perms{0333});
    EXPECT_EQ(SaveInChild(
                  [this] {
                      // The folder cannot be opened to sync it, which is said once.
                      if (!Save(kOld) || !Save(kNew) || log.TakeLines().size() != 1) _exit(EXIT_FAILURE);
                  },
                  {.asPlayer = true}),
              kEndsSaved);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ExpectNextStartFinds(kNew);
}

TEST_F(SafeFileTest, TwoWritersOfOneFileNeverShareATemporaryOne) {
    // Enough for their writes to cross many times over, and few enough that each syncs in time on a busy disk.
    constexpr int kSaves = 100;
    // Each writes all the time, and reads only at its start.
    const auto write = [this] {
        FileStore store(path);
        for (int save = 0; save < kSaves; ++save) {
            store.Set("SaveData", save % 2 ? kNew : kOld);
            if (!store.Flush()) return EXIT_FAILURE;
        }
        return kSaved;
    };
    Child writers[] = {Child(write), Child(write)};
    for (Child& writer : writers) EXPECT_EQ(writer.Wait(), kEndsSaved);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    ExpectNextStartFinds(kNew);
}

TEST_F(SafeFileTest, AWriteNeverOpensATemporaryFileThatAnotherWriterMadeUnderTheSameName) {
    const std::string other = "another writer's save, half written";
    std::string taken;
    std::optional<Saboteur> saboteur;
    EXPECT_TRUE(Save(kNew, [&] {
        // Another writer takes the very name that this one is about to open.
        saboteur.emplace().Before("open", [&] {
            taken = folder.Path() + "/" + std::string(Saboteur::Name());
            std::ofstream(taken) << other;
        });
    }));
    saboteur.reset();
    ASSERT_THAT(taken, testing::HasSubstr("store.json.new-"));
    EXPECT_EQ(ReadFile(taken), other);
    EXPECT_EQ(FileStore(path).Get("SaveData"), kNew);
}

}  // namespace
}  // namespace solvarra
