#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/GameLock.h"
#include "support/AnotherComputer.h"
#include "support/FolderView.h"
#include "support/HoldingGame.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What the player of a game that must stop hears: that another game uses the folder now, or has used it meanwhile.
auto ToldAnotherGameUsesTheFolder(bool stillPlays) {
    return testing::Contains(stillPlays ? WriteProblem::FolderInUse : WriteProblem::FolderTakenOver);
}

std::string ThisHost() {
    utsname names{};
    ::uname(&names);
    return names.nodename;
}

const Computer kLaptop = {.host = "laptop-of-the-player", .boot = "8d1c7a52-5a3e-4f0e-9b1e-1aa2c3d4e5f6"};

/// The files of the folder that are not as they were, or have come or gone, by name.
std::vector<std::string> ChangedSince(const std::map<std::string, std::string>& before, const std::string& folder) {
    const std::map<std::string, std::string> now = FilesIn(folder);
    std::vector<std::string> changed;
    for (const auto& [name, content] : before) {
        if (const auto found = now.find(name); found == now.end() || found->second != content) {
            changed.push_back(fs::path(name).filename().string());
        }
    }
    for (const auto& [name, content] : now) {
        if (!before.contains(name)) changed.push_back(fs::path(name).filename().string());
    }
    return changed;
}

/// Makes the lock file's record look written that long ago, to the record and to the folder's own clock: what a game
/// that has been stopped so long left there.
void AgeRecord(const std::string& folder, std::chrono::seconds age) {
    const std::string lock = folder + "/game.lock";
    if (std::optional<Holder> record = Holder::Read(ReadFile(lock).value_or(""))) {
        record->written -= age.count();
        RecordInLockFile(folder, record->Text());
    }
    StampLockFile(folder, age);
}

/// A first game plays on its folder and saves; then, after `meanwhile`, another tries to get in through `theirs`, and
/// where it does, plays two days and quits; then the first saves again. The other must be kept out, nothing must change
/// meanwhile, and no game may undo another's days.
void ExpectKeptOut(const std::string& mine, const PlayingGame::Options& first, const std::string& theirs,
                   const PlayingGame::Options& other, const std::function<void(PlayingGame&)>& meanwhile = {}) {
    std::vector<SaveMade> saves;
    PlayingGame playing(mine, first);
    ASSERT_TRUE(playing.GotIn());
    saves.push_back({'A', "day 5", playing.Saves("day 5")});
    if (meanwhile) {
        meanwhile(playing);
        saves.push_back({'A', "day 5 again", playing.Saves("day 5 again")});
    }
    const std::map<std::string, std::string> before = FilesIn(mine);
    {
        PlayingGame second(theirs, other);
        EXPECT_FALSE(second.GotIn()) << "the game that plays keeps it out";
        if (second.GotIn()) {
            for (const char* day : {"day 6", "day 7"}) saves.push_back({'B', day, second.Saves(day)});
            EXPECT_TRUE(second.Quits());
        } else {
            EXPECT_THAT(ChangedSince(before, mine), testing::IsEmpty()) << "nothing changes";
        }
    }
    saves.push_back({'A', "day 6", playing.Saves("day 6")});
    EXPECT_TRUE(NoGameUndidAnother(saves));
}

/// Two games on one folder: one that plays on it, and another that reaches it from elsewhere, a view of it in user
/// space, which keeps the system's locks to itself as a second computer's network client does. Only the record in the
/// lock file can keep them apart, and each game's days must stay its own.
class TwoGames : public testing::Test {
protected:
    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "this machine has no FUSE";
        if (!IsOnPath("bindfs") || !IsOnPath("fusermount")) GTEST_SKIP() << "bindfs is not installed";
        // The player's account must reach the folders below it.
        ::chmod(folder.Path().c_str(), 0755);
        view.emplace(real, seen);
        if (!view->IsMounted()) GTEST_SKIP() << "the view of the folder could not be mounted";
    }
    void TearDown() override { view.reset(); }

    /// A folder of its own for the next case: the view may keep for a moment what it found at a name that is used
    /// again.
    void NextCase() {
        const std::string name = Format("/s{0}", ++m_cases);
        onReal = real + name;
        onView = seen + name;
        saves.clear();
    }

    TemporaryFolder folder;
    const std::string real = folder.Path() + "/real";
    const std::string seen = folder.Path() + "/view";
    /// The folder that the games play on, in the real folder and through the view.
    std::string onReal = real + "/s";
    std::string onView = seen + "/s";
    std::optional<View> view;
    std::vector<SaveMade> saves;

private:
    int m_cases = 0;
};

TEST_F(TwoGames, AGameStoppedLongerThanItsRecordLastsSavesNothingOverTheDaysOfTheGameThatTookTheFolderAndIsTold) {
    if (const std::string lacks = WhatItLacksFor(kLaptop); !lacks.empty()) GTEST_SKIP() << lacks;
    for (const bool otherQuits : {true, false}) {
        SCOPED_TRACE(otherQuits ? "the other game has quit, emptying the lock file" : "the other game still plays");
        NextCase();
        PlayingGame first(onReal);
        ASSERT_TRUE(first.GotIn());
        saves.push_back({'A', "day 5", first.Saves("day 5")});
        // A laptop asleep: its game runs on where it stopped, but its record is long over to everyone else.
        ::kill(first.Process(), SIGSTOP);
        AgeRecord(onReal, Holder::kFresh + 100s);
        PlayingGame other(onView, {.computer = kLaptop});
        ASSERT_TRUE(other.GotIn()) << "a record that old is of a game that has ended";
        for (const char* day : {"day 6", "day 7"}) saves.push_back({'B', day, other.Saves(day)});
        if (otherQuits) {
            EXPECT_TRUE(other.Quits());
        }
        const std::map<std::string, std::string> left = FilesIn(onReal);
        ::kill(first.Process(), SIGCONT);
        saves.push_back({'A', "day 6", first.Saves("day 6")});
        EXPECT_TRUE(NoGameUndidAnother(saves));
        EXPECT_THAT(ChangedSince(left, onReal), testing::IsEmpty()) << "the other game's days stay";
        EXPECT_THAT(first.Told(), ToldAnotherGameUsesTheFolder(!otherQuits))
            << "the player hears that another game used it";
    }
}

TEST_F(TwoGames, AComputerOfTheSameNameIsKeptOutWhileTheGameThatHoldsTheFolderPlays) {
    const struct {
        const char* name;
        Computer computer;
    } computers[] = {
        {"one up longer than this", {.host = ThisHost(), .boot = kLaptop.boot, .upLonger = 24h}},
        {"one just started",
         {.host = ThisHost(),
          .boot = kLaptop.boot,
          .upLonger = -(std::chrono::duration_cast<std::chrono::seconds>(Uptime()) - 20s)}},
    };
    for (const auto& each : computers) {
        SCOPED_TRACE(each.name);
        if (const std::string lacks = WhatItLacksFor(each.computer); !lacks.empty()) GTEST_SKIP() << lacks;
        NextCase();
        ExpectKeptOut(onReal, {}, onView, {.computer = each.computer});
    }
}

TEST_F(TwoGames, AGameWithProcessesOfItsOwnAndOneWithoutKeepEachOtherOut) {
    const Computer container = {.ownProcesses = true};
    if (const std::string lacks = WhatItLacksFor(container); !lacks.empty()) GTEST_SKIP() << lacks;
    const struct {
        const char* name;
        Computer first;
        Computer other;
    } ways[] = {
        {"the other game in a container", {}, container},
        {"the first game in a container", container, {}},
    };
    for (const auto& each : ways) {
        SCOPED_TRACE(each.name);
        NextCase();
        ExpectKeptOut(onReal, {.computer = each.first}, onView, {.computer = each.other});
    }
}

TEST_F(TwoGames, WhateverStandsAtTheLockFilesNameAPlayersGameThroughAViewIsKeptOutWhileTheGameSaves) {
    const uid_t player = Player();
    const auto file = [player](bool own, mode_t mode) {
        return [=](const std::string& lock) {
            std::ofstream(lock) << "";
            ASSERT_EQ(::chown(lock.c_str(), own ? player : 0, static_cast<gid_t>(-1)), 0);
            ::chmod(lock.c_str(), mode);
        };
    };
    const auto folderAt = [](const std::string& lock) { fs::create_directory(lock); };
    const struct {
        const char* name;
        std::function<void(const std::string&)> put;
        bool whileItRuns = false;
    } ways[] = {
        {"the player's own lock file, that an earlier game left", file(true, 0600)},
        {"a folder", folderAt},
        {"the player's own pipe",
         [player](const std::string& lock) {
             ::mkfifo(lock.c_str(), 0600);
             ASSERT_EQ(::chown(lock.c_str(), player, static_cast<gid_t>(-1)), 0);
         }},
        {"a link to nowhere", [](const std::string& lock) { fs::create_symlink(lock + ".nowhere", lock); }},
        {"a file of another account", file(false, 0600)},
        {"the player's own, that may only be read", file(true, 0400)},
        {"a folder, put there while the game runs", folderAt, true},
        {"a file of another account, put there while the game runs", file(false, 0600), true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        NextCase();
        fs::create_directory(onReal);
        ASSERT_EQ(::chown(onReal.c_str(), player, static_cast<gid_t>(-1)), 0);
        const std::string lock = onReal + "/game.lock";
        if (!way.whileItRuns) way.put(lock);
        const auto putWhileItRuns = [&](PlayingGame&) {
            fs::remove_all(lock);
            way.put(lock);
        };
        ExpectKeptOut(onReal, {.asPlayer = true}, onView, {.asPlayer = true},
                      way.whileItRuns ? std::function<void(PlayingGame&)>(putWhileItRuns) : nullptr);
    }
}

TEST_F(TwoGames, AComputerWhoseClockIsAheadOrBehindIsKeptOutWhileTheGamePlays) {
    if (!DrivenGame::Program()) GTEST_SKIP() << "the game program is not built";
    if (!DrivenGame::FakeTime()) GTEST_SKIP() << "libfaketime is not installed";
    if (const std::string lacks = WhatItLacksFor(kLaptop); !lacks.empty()) GTEST_SKIP() << lacks;
    for (const std::chrono::seconds ahead : {-600s, -360s, 60s, 360s, 600s}) {
        SCOPED_TRACE(testing::Message() << "a clock " << ahead.count() << " s ahead");
        NextCase();
        PlayingGame first(onReal);
        ASSERT_TRUE(first.GotIn());
        saves.push_back({'A', "day 5", first.Saves("day 5")});
        const std::map<std::string, std::string> before = FilesIn(onReal);
        {
            DrivenGame other(onView, {.computer = kLaptop, .clockAhead = ahead});
            EXPECT_FALSE(other.GotIn()) << "a record just written is of a game that plays";
            if (other.GotIn()) {
                saves.push_back({'B', "two days", other.Plays(2)});
                EXPECT_TRUE(other.Quits());
            } else {
                EXPECT_THAT(other.Told(), testing::HasSubstr("already running"));
                EXPECT_THAT(ChangedSince(before, onReal), testing::IsEmpty()) << "nothing changes";
            }
        }
        saves.push_back({'A', "day 6", first.Saves("day 6")});
        EXPECT_TRUE(NoGameUndidAnother(saves));
    }
}

TEST_F(TwoGames, AGameKilledOnAComputerWhoseClockIsAheadKeepsAnotherOutOnlyWhileItsRecordLasts) {
    if (!DrivenGame::Program()) GTEST_SKIP() << "the game program is not built";
    if (!DrivenGame::FakeTime()) GTEST_SKIP() << "libfaketime is not installed";
    if (const std::string lacks = WhatItLacksFor(kLaptop); !lacks.empty()) GTEST_SKIP() << lacks;
    {
        DrivenGame killed(onView, {.computer = kLaptop, .clockAhead = Holder::kFresh - 1s});
        ASSERT_TRUE(killed.GotIn());
        ASSERT_TRUE(killed.Plays(1));
    }
    ASSERT_TRUE(Holder::Read(ReadFile(onReal + "/game.lock").value_or(""))) << "a killed game leaves its record";
    AgeRecord(onReal, Holder::kFresh + 1s);
    PlayingGame next(onReal);
    EXPECT_TRUE(next.GotIn()) << "a record that has not been written for longer than it lasts is of a game that ended";
    EXPECT_TRUE(next.Saves("day 2"));
}

TEST(AFileSystemWithoutLocks, KeepsASecondStartOnThisComputerOutByTheRecordAlone) {
    if (!DrivenGame::Program()) GTEST_SKIP() << "the game program is not built";
    const TemporaryFolder folder;
    const std::string data = folder.Path() + "/s";
    const DrivenGame::Options unlocked = {.preload = {SOLVARRA_NO_LOCKS_LIBRARY}};
    DrivenGame first(data, unlocked);
    ASSERT_TRUE(first.GotIn());
    ASSERT_TRUE(first.Plays(1));
    const std::map<std::string, std::string> before = FilesIn(data);
    DrivenGame second(data, unlocked);
    EXPECT_FALSE(second.GotIn());
    if (!second.GotIn()) {
        EXPECT_THAT(second.Told(), testing::HasSubstr("already running"));
        EXPECT_THAT(ChangedSince(before, data), testing::IsEmpty()) << "nothing changes";
        return;
    }
    ASSERT_TRUE(second.Plays(2));
    ASSERT_TRUE(second.Quits());
    const std::map<std::string, std::string> left = FilesIn(data);
    first.Plays(1);
    EXPECT_THAT(ChangedSince(left, data), testing::IsEmpty()) << "the second game's days stay";
}

/// A disk of its own at `at`, so small that it can be filled, for as long as this lives.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& at) : m_at(at) {
        fs::create_directories(m_at);
        m_mounted = ::mount("tmpfs", m_at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    /// Takes all the room that is left into one file.
    void Fill() {
        std::ofstream filler(m_at + "/filler");
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    void Free() { fs::remove(m_at + "/filler"); }

private:
    std::string m_at;
    bool m_mounted = false;
};

TEST(AFullDisk, AtTheStartLetsNoGameWriteOverTheDaysOfAnotherThatGotInMeanwhile) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "this machine has no FUSE";
    if (!IsOnPath("bindfs") || !IsOnPath("fusermount")) GTEST_SKIP() << "bindfs is not installed";
    const TemporaryFolder folder;
    const std::string real = folder.Path() + "/real";
    SmallDisk disk(real);
    if (!disk.IsMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    const View view(real, folder.Path() + "/view");
    if (!view.IsMounted()) GTEST_SKIP() << "the view of the folder could not be mounted";
    {
        FileStore earlier(real + "/s/store.json");
        earlier.Set("SaveData", "day 5");
        ASSERT_TRUE(earlier.Flush());
    }
    // The game's days so far, which the game finds at its start.
    std::vector<SaveMade> saves = {{'A', "day 5, saved before", true}};
    disk.Fill();
    PlayingGame first(real + "/s");
    ASSERT_TRUE(first.GotIn());
    saves.push_back({'A', "day 5 again", first.Saves("day 5 again")});
    {
        PlayingGame other(folder.Path() + "/view/s");
        disk.Free();
        if (other.GotIn()) {
            for (const char* day : {"day 6", "day 7"}) saves.push_back({'B', day, other.Saves(day)});
            EXPECT_TRUE(other.Quits());
        }
    }
    saves.push_back({'A', "day 6", first.Saves("day 6")});
    EXPECT_TRUE(NoGameUndidAnother(saves));
}

/// Games on a folder of this computer and on the same folder through sshfs, as from a computer that reaches a home
/// here.
class ThroughSshfs : public testing::Test {
protected:
    void SetUp() override {
        sshfs.emplace(real, seen);
        if (!sshfs->IsMounted()) GTEST_SKIP() << sshfs->Why();
    }
    void TearDown() override { sshfs.reset(); }

    TemporaryFolder folder;
    const std::string real = folder.Path() + "/real";
    const std::string seen = folder.Path() + "/sshfs";
    std::optional<SshView> sshfs;
};

TEST_F(ThroughSshfs, AGameWhoseFolderIsRemovedOnTheServerMakesItAnewWithItsRecordBeforeAnySave) {
    ExpectKeptOut(seen + "/s", {}, real + "/s", {}, [&](PlayingGame&) { fs::remove_all(real + "/s"); });
}

TEST_F(ThroughSshfs, AnotherComputersGameIsKeptOutWhileTheGameHerePlays) {
    if (const std::string lacks = WhatItLacksFor(kLaptop); !lacks.empty()) GTEST_SKIP() << lacks;
    ExpectKeptOut(real + "/s", {}, seen + "/s", {.computer = kLaptop});
}

}  // namespace
}  // namespace solvarra
