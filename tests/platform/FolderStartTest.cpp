/*
 * Checks where the desktop game looks for its data folder and what it does when it can't have one
 * there. The first test puts something else at the path and starts a DesktopPlatform over it; the
 * other two ask UserDataFolder under a changed environment or a changed list of accounts. Those
 * changes are made step by step, each checked before the next one relies on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "driver/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/Child.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FolderStart, SomethingElseAtTheDataFoldersPathIsNamedAndLeftAsItIs) {
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } kinds[] = {
        {"a file", [](const std::string& path) { std::ofstream(path) << "the player's"; }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        TemporaryFolder folder;
        const std::string data = folder.Path() + "/solvarra";
        kind.make(data);
        // Taken before the game starts, to compare with afterwards. The status is asked without
        // opening the path, as opening a pipe would wait for its other end.
        const fs::file_type type = fs::symlink_status(data).type();
        ManualClock clock;
        LogRecorder log;
        {
            DesktopPlatform game({data, 1, "English", &clock});
            EXPECT_EQ(game.Watch().TakeDamaged(),
                      (std::vector<DamagedCopy>{{StoreKind::Game, data, StoreNewsKind::NoFolder}}));
            // A store without a folder still takes a value and a flush. The single log line
            // expected below shows that neither of them, nor the game's end, adds a second
            // complaint.
            game.Store().Set("SaveData", "day 1");
            game.Store().Flush();
        }
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr(data + " cannot be made")));
        EXPECT_EQ(fs::symlink_status(data).type(), type);
        // One entry means that what stood at the path was neither moved aside nor given a
        // neighbour.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    }
}

TEST(FolderStart, ARelativeHomeOrDataHomeIsPassedOver) {
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    // Copied into a string at once, because getpwuid may reuse its result at the next call.
    const std::string fromAccount = std::string(account->pw_dir) + "/.local/share/solvarra";
    // Each would put the save under the folder that the game was started from.
    EXPECT_TRUE(StepsHold({"a relative home is set", "the folder is the account's",
                           "an absolute home and a relative data home are set", "the folder is under that home"},
                          [&](const StepCheck& check) {
                              check(unsetenv("XDG_DATA_HOME") == 0 && setenv("HOME", "players/mika", 1) == 0);
                              check(UserDataFolder() == fromAccount);
                              // Here the home is good and only the data home is relative, so the
                              // answer must come from HOME and not from the account.
                              check(setenv("HOME", "/home/mika", 1) == 0 && setenv("XDG_DATA_HOME", "./data", 1) == 0);
                              check(UserDataFolder() == "/home/mika/.local/share/solvarra");
                          }));
}

TEST(FolderStart, AnAccountWhoseHomeIsRelativeGivesNoFolder) {
    // A process of its own sees a list of accounts of its own, where the system lets it.
    const auto ownAccounts = [](const std::string& accounts) {
        // The order matters: first a mount namespace of its own, then private mounts throughout
        // it, and only then the bind. Without the middle step a shared mount could carry the
        // replaced /etc/passwd back to the whole system.
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount(accounts.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) == 0;
    };
    TemporaryFolder folder;
    const std::string accounts = folder.Path() + "/passwd";
    // The entry carries this process's user number, so getpwuid finds it. The unnamed stream
    // closes at the end of the statement, which puts the line on disk before anything is mounted.
    std::ofstream(accounts) << "mika:x:" << getuid() << ":" << getgid() << ":Mika:players/mika:/bin/sh\n";
    // A trial run, as the mounts need rights that many systems withhold. Its namespace ends with
    // the child, so the steps below call ownAccounts again.
    if (RunChild([&] { return ownAccounts(accounts) ? EXIT_SUCCESS : EXIT_FAILURE; }) != ChildEnd::Exit(EXIT_SUCCESS)) {
        GTEST_SKIP() << "this system gives no process a list of accounts of its own";
    }
    EXPECT_TRUE(
        StepsHold({"the account's home is relative", "no folder is taken from it"}, [&](const StepCheck& check) {
            // Reading the home back proves that the lookup used the replaced list; otherwise an
            // empty folder below would prove nothing.
            check(ownAccounts(accounts) && unsetenv("HOME") == 0 && unsetenv("XDG_DATA_HOME") == 0 &&
                  getpwuid(getuid()) && std::string(getpwuid(getuid())->pw_dir) == "players/mika");
            check(UserDataFolder().empty());
        }));
}

}  // namespace
}  // namespace solvarra
