/*
 * Checks who may write to a data folder by starting games on real folders and changing the lock
 * file, the folder or its path beneath them. A game keeps a record of itself in game.lock; what a
 * start or a save finds there and at the path decides whether it writes, makes the folder anew or
 * refuses. Helpers alter the files directly, as another game or the player would, and new
 * FileStores read back what is on disk. Start ties each game to the fixture, which must outlive
 * it. The later tests do the same through a bindfs view.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/GameLock.h"
#include "support/Child.h"
#include "support/FolderView.h"
#include "support/HoldingGame.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Device and inode number together name a folder whatever its path, so they tell a renamed folder
// from another one put in its place. stat follows links, so a link gives the identity of the
// folder it points to; a path that leads nowhere gives nothing.
std::optional<FileIdentity> IdentityAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

constexpr ChildOptions kInTime = {.limit = std::chrono::seconds(20)};

/// The number of a process that has ended and been waited for.
pid_t Ended() {
    Child gone([] { return 0; });
    const pid_t process = gone.Process();
    // Until it is waited for, an ended child stays a zombie whose number is still listed under
    // /proc.
    gone.Wait();
    return process;
}

/// The record as an older game wrote it, which named no processes.
std::string FirstFormOf(std::string text) {
    // Needs a text with a "processes " line, since erase throws when find has found none. The
    // added 1 takes the line's newline as well: a line that starts at 60 with its newline at 73
    // loses 73 + 1 - 60 = 14 characters, and no empty line is left behind.
    text.replace(0, text.find('\n'), "solvarra folder holder 1");
    const std::size_t processes = text.find("processes ");
    text.erase(processes, text.find('\n', processes) + 1 - processes);
    return text;
}

// The words for a missing file keep it apart from an empty one, which is what a game that has
// ended leaves behind.
std::string LockIn(const std::string& folder) {
    return ReadFile(folder + "/game.lock").value_or("no lock file");
}

/// A game's start and saves on a data folder, and what the player hears of them.
class FolderHolder : public testing::Test, public Tracked {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    DesktopSettings SettingsAt(const std::string& path) { return {path, 1, "English", &clock}; }

    // The listener is set once the platform is already made, yet a problem met while making it
    // must still arrive in failures; the full disk test counts on that.
    std::unique_ptr<DesktopPlatform> Start(const std::string& path) {
        auto game = std::make_unique<DesktopPlatform>(SettingsAt(path));
        game->Watch().SetListener({
            .onFailing = {this, [this](const WriteFailure& failure) { failures.push_back(failure.problem); }},
            .onWrittenAgain = {this, [this] { ++writtenAgain; }},
            .onMoved = {this, [this](const std::string&, const std::string& where) { moves.push_back(where); }},
            .onMadeAnew = {this, [this](const std::string& where) { madeAnew.push_back(where); }},
        });
        return game;
    }

    // Writes past any running game, so it can play the part of another one that saves on the same
    // folder. It also makes a missing folder, which tests use to get their first one. A failed
    // ASSERT leaves this helper but not the test that called it.
    static void SaveAt(const std::string& path, const std::string& day) {
        FileStore store(path + "/store.json");
        store.Set("SaveData", day);
        ASSERT_TRUE(store.Flush());
    }

    static void SaveRecordsAt(const std::string& path) {
        FileStore records(path + "/records.json");
        records.Set("alltime/Gold", "always 300");
        ASSERT_TRUE(records.Flush());
    }

    // A new FileStore reads the file as it is on disk, where asking the game's own store could
    // give back what it merely has in memory.
    static std::string DayIn(const std::string& folder) { return FileStore(folder + "/store.json").Get("SaveData"); }
    static std::string RecordsIn(const std::string& folder) {
        return FileStore(folder + "/records.json").Get("alltime/Gold");
    }

    static bool Saves(Platform& game, const std::string& day) {
        game.Store().Set("SaveData", day);
        return game.Store().Flush();
    }

    /// This process, as a game of it names itself in the folder.
    static bool NamesThisGame(const std::string& folder) {
        // Self is given an empty folder identity while the record carries a real one, so the
        // comparison has to go by the process and not by the folder. A missing or emptied lock
        // file gives no record and so false.
        const std::optional<Holder> found = Holder::Read(LockIn(folder));
        const std::optional<Holder> self = Holder::Self({});
        return found && self && found->IsSameGame(*self);
    }

    LogRecorder log;
    TemporaryFolder folder;
    ManualClock clock;
    const std::string data = folder.Path() + "/solvarra";
    std::vector<WriteProblem> failures;
    // Counts the news that saving works again after a failure, which is due once for each time of
    // trouble and not at each save.
    int writtenAgain = 0;
    std::vector<std::string> moves;
    std::vector<std::string> madeAnew;
};

TEST_F(FolderHolder, AStartThatFindsARecordOfAnotherGameStillRunningChangesNothingAndOneThatEndedIsTakenOver) {
    SaveAt(data, "day 5");
    const FileIdentity own = IdentityAt(data).value();
    const Child other = WaitingChild();
    // A record that is true in all its parts: a live process and the identity of this very folder.
    // The cases below are made by changing it.
    const std::optional<Holder> running = Holder::Of(other.Process(), own);
    ASSERT_TRUE(running);
    // Works on a copy, so no case sees another's change. Two of the cases look alike but end
    // differently: another device number still means this folder, since a view has a device of its
    // own, while another folder number means that the lock file was copied along with the player's
    // files.
    const auto with = [&](const std::function<void(Holder&)>& change) {
        Holder record = *running;
        change(record);
        return record.Text();
    };
    const pid_t ended = Ended();
    // Killed, and not yet waited for.
    const Child killed = WaitingChild();
    // Taken while the process lives, since a record is made from a running process. The kill comes
    // after it.
    const std::string killedRecord = Holder::Of(killed.Process(), own).value().Text();
    ::kill(killed.Process(), SIGKILL);
    // SIGKILL takes effect a little later, so this waits up to 500 * 10 ms = 5 seconds for the
    // state letter Z, a zombie, which follows the bracketed program name in /proc. Without the
    // wait the case could meet a process that still runs.
    for (int wait = 0; wait < 500 && Holder::Of(killed.Process(), own); ++wait) {
        const std::string stat = ReadFile(Format("/proc/{0}/stat", killed.Process())).value_or("");
        if (stat.find(") Z ") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::int64_t now = Holder::SecondsNow();
    const std::string laptop = running->host + "-laptop";
    // With another host and boot the process number says nothing here, so such a game is judged by
    // the age of its lock file. The written time is varied to show that a wrong clock on the other
    // computer does not matter.
    const auto onLaptop = [&](std::int64_t written) {
        return with([&](Holder& record) {
            record.host = laptop;
            record.boot = "0c9f5e8e-laptop";
            record.written = written;
        });
    };
    using std::chrono::seconds;
    // The cases that must count as fresh stay 30 seconds below the limit to leave room for a slow
    // run between stamping and starting. One second above it is enough for the stale ones, as
    // their age only grows.
    const seconds fresh = Holder::kFresh;
    // Tells two records with a foreign boot apart. After an hour of uptime, a file stamped 3600 +
    // 60 seconds ago is older than this boot and may be this computer's own from before; one
    // stamped just now cannot be, so it must come from another computer of the same name.
    const seconds up = std::chrono::duration_cast<seconds>(Uptime());
    const std::string text = running->Text();
    // In each case running says whether the start must keep out. A negative age puts the file's
    // stamp ahead of now.
    const struct {
        const char* name;
        std::string record;
        bool running;
        /// How long before the start the lock file was last written, as its disk stamped it.
        seconds age{0};
    } cases[] = {
        {"a game of this computer that still runs", text, true},
        {"the same game through a view of the folder, which the system counts as another disk",
         with([](Holder& record) { ++record.folder.device; }), true},
        {"another computer's, refreshed within its time", onLaptop(now), true, fresh - seconds(30)},
        {"another computer's, refreshed just now by a clock far behind this one", onLaptop(now - 10 * fresh.count()),
         true},
        {"another computer's, refreshed just now by a clock far ahead of this one", onLaptop(now + 10 * fresh.count()),
         true},
        {"a game of this computer that still runs, written long ago by its clock",
         with([](Holder& record) { record.written = 1; }), true, 2 * fresh},
        {"a game whose process has ended", with([&](Holder& record) { record.process = ended; }), false},
        {"a game that was killed, whose process is not yet waited for", killedRecord, false},
        {"its process's number, since given to a later process", with([](Holder& record) { ++record.started; }), false},
        {"this computer before it was last started", with([](Holder& record) { record.boot = "an-earlier-boot"; }),
         false, up + seconds(60)},
        {"another computer of this one's name, started since", with([](Holder& record) { record.boot = "a-clone"; }),
         true},
        {"a game that holds another folder on the same disk, of which this is the player's copy",
         with([](Holder& record) { ++record.folder.number; }), false},
        {"another computer's, not refreshed within its time", onLaptop(now), false, fresh + seconds(1)},
        {"another computer's, stamped well after the disk's now", onLaptop(now), false, -fresh - seconds(1)},
        {"a game in another container, refreshed within its time", with([](Holder& record) {
             // A process number counts within its own process namespace, so number 2 over there is
             // not number 2 here. The lock file's age has to decide instead.
             ++record.processes.number;
             record.process = 2;
         }),
         true, fresh - seconds(30)},
        {"a game in another container, not refreshed within its time",
         with([](Holder& record) { ++record.processes.number; }), false, fresh + seconds(1)},
        {"an older game's record, which names no processes, of a game that still runs", FirstFormOf(text), true,
         2 * fresh},
        {"an older game's record of another computer, not refreshed within its time", FirstFormOf(onLaptop(now)), false,
         fresh + seconds(1)},
        {"an older game's empty lock file", "", false},
        {"a record cut short", text.substr(0, text.size() - 3), false},
        {"a record of a later form", "solvarra folder holder 3" + text.substr(text.find('\n')), false},
        {"a record with more in it", text + "more 1\n", false},
        {"a lock file far larger than a record", text + std::string(1 << 20, 'x'), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        RecordInLockFile(data, each.record);
        StampLockFile(data, each.age);
        const std::map<std::string, std::string> before = FilesIn(data);
        {
            const std::unique_ptr<DesktopPlatform> game = Start(data);
            EXPECT_EQ(game->Watch().FolderInUse().has_value(), each.running);
            if (each.running) {
                // The result is left aside: what counts is that the files, the other game's record
                // among them, stay as they were.
                Saves(*game, "day 1");
                EXPECT_EQ(FilesIn(data), before) << "nothing changes";
                continue;
            }
            EXPECT_EQ(game->Store().Get("SaveData"), "day 5");
            // Looked at before any save, so the start itself must have written the record.
            EXPECT_TRUE(NamesThisGame(data)) << "taken over at once";
        }
        EXPECT_EQ(LockIn(data), "") << "a game that ends leaves no record";
    }
}

TEST_F(FolderHolder, TheRecordIsWrittenAgainAtEachSaveWhateverItsWritersClockSaid) {
    SaveAt(data, "day 5");
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(NamesThisGame(data));
    // As after the computer slept a while.
    Holder old = Holder::Read(LockIn(data)).value();
    // The record still names this game and is merely old. A save must ask whose record it is and
    // not how old it is, or a computer that slept would lose its own folder.
    old.written = 1;
    RecordInLockFile(data, old.Text());
    StampLockFile(data, 2 * Holder::kFresh);
    EXPECT_TRUE(Saves(*game, "day 6"));
    const std::optional<Holder> refreshed = Holder::Read(LockIn(data));
    ASSERT_TRUE(refreshed);
    EXPECT_GE(refreshed->written, Holder::SecondsNow() - 5);
    // The file's own stamp has to be new too, since other computers go by it and not by the time
    // in the text.
    EXPECT_LT(fs::file_time_type::clock::now() - fs::last_write_time(data + "/game.lock"), std::chrono::seconds(5));
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(FolderHolder, AGameWhoseRecordHasGoneFromItsLockFileSavesNothingMoreAndSaysWhichOtherGameUsesOrUsedTheFolder) {
    // The data folder does not exist yet and is made anew for each way, so the folder above it
    // lends its identity.
    const Holder self = Holder::Self(IdentityAt(folder.Path()).value_or(FileIdentity{})).value();
    const auto another = [&](const std::function<void(Holder&)>& change) {
        Holder record = self;
        record.host += "-laptop";
        record.boot = "0c9f5e8e-laptop";
        change(record);
        return record.Text();
    };
    const Child other = WaitingChild();
    // What another game leaves in the lock file once it has played on the folder, as while this one was paused.
    const struct {
        const char* name;
        std::string left;
        // Four of the ways end like this. The last one differs because its process is alive, so
        // the folder is in use and not merely used.
        WriteProblem problem = WriteProblem::FolderTakenOver;
        const char* logged = "another game has used";
    } ways[] = {
        {"emptied by another game that has ended", ""},
        {"another computer's record, not refreshed within its time", another([](Holder&) {})},
        {"the record of a game of this computer that has ended", another([&](Holder& record) {
             // Back to this computer's names, so that the process number can be looked up here and
             // found to have ended.
             record.host = self.host;
             record.boot = self.boot;
             record.process = Ended();
         })},
        {"anything else", "not a record\n"},
        // As where a game that started at the same moment through a view wrote its own record last: this one gives
        // way.
        {"the record of another game that still runs", Holder::Of(other.Process(), {}).value().Text(),
         WriteProblem::FolderInUse, "another game holds"},
    };
    for (const auto& [name, left, problem, logged] : ways) {
        SCOPED_TRACE(name);
        // Each way begins with a new folder and no failures, as ElementsAre below counts what this
        // one way tells.
        fs::remove_all(data);
        failures.clear();
        SaveAt(data, "day 5");
        const std::unique_ptr<DesktopPlatform> game = Start(data);
        ASSERT_TRUE(Saves(*game, "day 6"));
        // The other game's days.
        SaveAt(data, "day 8");
        RecordInLockFile(data, left);
        // Older than the limit, so no record here counts as running by its age alone. The live
        // process of the last way must be recognised all the same.
        StampLockFile(data, Holder::kFresh + std::chrono::seconds(1));
        EXPECT_FALSE(Saves(*game, "day 7"));
        EXPECT_FALSE(Saves(*game, "day 8 of this game"));
        EXPECT_THAT(failures, ElementsAre(problem)) << "told once";
        EXPECT_EQ(DayIn(data), "day 8");
        // The refused game is still running at this point and must leave even an empty or
        // unreadable lock file as it found it.
        EXPECT_EQ(LockIn(data), left);
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr(logged)));
    }
}

TEST_F(FolderHolder, AGamePausedWhileAnotherPlayedOnItsFolderSavesNothingOnceItRunsAgain) {
    SaveAt(data, "day 5");
    // The game runs in a process of its own, as stopping this one would stop the test. What it
    // finds comes back as the exit code: 1 when the first save failed, 2 when the late save went
    // through, 3 when the wrong problem was told.
    Child paused(
        [&]() -> int {
            const std::unique_ptr<DesktopPlatform> game = Start(data);
            if (!Saves(*game, "day 6")) return 1;
            // As a laptop that sleeps.
            ::raise(SIGSTOP);
            if (Saves(*game, "day 7")) return 2;
            return failures == std::vector{WriteProblem::FolderTakenOver} ? 0 : 3;
        },
        kInTime);
    bool stopped = false;
    // Waits up to 5 seconds for the state T, stopped. By then day 6 is saved for certain, so the
    // day 8 written next cannot be overtaken by it.
    for (int wait = 0; wait < 500 && !stopped; ++wait) {
        const std::string stat = ReadFile(Format("/proc/{0}/stat", paused.Process())).value_or("");
        stopped = stat.find(") T ") != std::string::npos;
        if (!stopped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(stopped);
    // Meanwhile another game, from another computer say, took the folder as one whose game had ended, played on and
    // quit, emptying the lock file.
    SaveAt(data, "day 8");
    // Both changes have to be in place before SIGCONT, or the woken game might save while its own
    // record is still there.
    RecordInLockFile(data, "");
    ::kill(paused.Process(), SIGCONT);
    EXPECT_EQ(paused.Wait(), ChildEnd::Exit(0));
    EXPECT_EQ(DayIn(data), "day 8");
    EXPECT_EQ(LockIn(data), "");
}

TEST_F(FolderHolder, AStartOnAFullDiskPlaysTheSavedGameWritesNothingAndTriesAgainAtEachSave) {
    SaveAt(data, "day 5");
    std::optional<Saboteur> full;
    // Fails writes but not the opening of files. The optional allows the fault to be lifted while
    // the same game plays on.
    full.emplace("write", ENOSPC);
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    EXPECT_EQ(game->Store().Get("SaveData"), "day 5");
    EXPECT_THAT(failures, ElementsAre(WriteProblem::DiskFull)) << "told at the start";
    EXPECT_FALSE(Saves(*game, "day 6"));
    EXPECT_EQ(DayIn(data), "day 5");
    // Empty and not missing: the lock file could be made, but the record could not be written into
    // it.
    EXPECT_EQ(LockIn(data), "");
    // Room again: the next save writes the record, and then the game.
    full.reset();
    EXPECT_TRUE(Saves(*game, "day 7"));
    EXPECT_EQ(DayIn(data), "day 7");
    EXPECT_TRUE(NamesThisGame(data));
    EXPECT_THAT(failures, ElementsAre(WriteProblem::DiskFull)) << "told once";
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("No space left on device")));
}

TEST_F(FolderHolder, AFolderRenamedToANameThatEndsAsARemovedOnesIsSavedInWhereItIs) {
    SaveRecordsAt(data);
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(Saves(*game, "day 5"));
    // Linux adds " (deleted)" to the path that /proc shows for an open folder once it is removed.
    // Here those words are part of the real name, so the game must not take the folder for a
    // removed one and make another.
    const std::string renamed = data + " (deleted)";
    fs::rename(data, renamed);
    EXPECT_TRUE(Saves(*game, "day 6"));
    EXPECT_EQ(DayIn(renamed), "day 6");
    EXPECT_FALSE(fs::exists(data)) << "nothing is made anew";
    EXPECT_THAT(madeAnew, testing::IsEmpty());
    EXPECT_THAT(moves, ElementsAre(fs::canonical(renamed).string()));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is no longer the folder that the game holds")));
}

TEST_F(FolderHolder, AFolderWhoseDiskIsDetachedAndMountedAgainIsNeverSaidToBeWhereNoPathReaches) {
    // Tried in a child first, so a refusal leads to a skip and success leaves this process in the
    // mounts it has.
    if (RunChild([] { return ::unshare(CLONE_NEWNS) == 0 ? 0 : 1; }) != ChildEnd::Exit(0)) {
        GTEST_SKIP() << "this machine gives the tests no mounts of their own";
    }
    EXPECT_TRUE(StepsHold(
        {"the disk is mounted", "the game saves there", "it is detached and another mounted in its place",
         "the game saves on in its own folder", "and says nothing of a new place"},
        [&](const StepCheck& check) {
            const std::string disk = folder.Path() + "/disk";
            fs::create_directories(disk);
            // Making all mounts private first keeps the ones made here from spreading to the rest
            // of the machine.
            check(::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  ::mount("game", disk.c_str(), "tmpfs", 0, nullptr) == 0);
            const std::unique_ptr<DesktopPlatform> game = Start(disk + "/s");
            check(Saves(*game, "day 5"));
            // As a view is mounted anew: the folder that the game holds keeps a name of its own, "/s", which no path
            // reaches.
            check(::umount2(disk.c_str(), MNT_DETACH) == 0 &&
                  ::mount("other", disk.c_str(), "tmpfs", 0, nullptr) == 0 &&
                  ::mkdir((disk + "/s").c_str(), 0700) == 0);
            // A detached disk leaves the path at once but lives on while something holds it open,
            // so the save goes to the folder that no path leads to. The new, empty "/s" must not
            // be taken for it.
            check(Saves(*game, "day 6"));
            // Checked inside the steps, because the child fills its own copies of these and the
            // test's stay empty.
            check(moves.empty() && failures.empty() && log.TakeLines().empty());
        },
        kInTime));
}

TEST_F(FolderHolder, AFolderDeletedAndMadeAnewEmptyByThePlayerTakesTheWholeGame) {
    const std::string target = folder.Path() + "/target";
    // In the second way the link stays while the folder behind it goes, so the game has to look at
    // what the path leads to and not at the link.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the folder itself", [&] { fs::create_directory(data); }},
        {"the folder that a link at its path points to",
         [&] {
             fs::create_directory(target);
             fs::create_directory_symlink(target, data);
         }},
    };
    for (const auto& [name, make] : ways) {
        SCOPED_TRACE(name);
        // Clears the last way's leftovers, since make would fail on a path that exists. For a
        // link, remove_all takes the link and not its target.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        madeAnew.clear();
        make();
        const std::string real = fs::canonical(data).string();
        SaveRecordsAt(real);
        const std::unique_ptr<DesktopPlatform> game = Start(data);
        ASSERT_TRUE(Saves(*game, "day 5"));
        fs::remove_all(real);
        // Empty, unlike the folder of another save, so the game may fill it without writing over
        // anything.
        fs::create_directory(real);
        EXPECT_TRUE(Saves(*game, "day 6"));
        EXPECT_EQ(DayIn(real), "day 6");
        // The game changed its save and never its records. Finding them here shows that all it had
        // was carried over and not just the store being flushed.
        EXPECT_EQ(RecordsIn(real), "always 300");
        EXPECT_TRUE(NamesThisGame(real));
        // Told by the path that the game was started with, also where a link leads elsewhere.
        EXPECT_THAT(madeAnew, ElementsAre(data));
        EXPECT_THAT(failures, testing::IsEmpty());
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed"), HasSubstr("is made anew")));
    }
}

TEST_F(FolderHolder, AFolderThatCouldNotBeMadeAnewIsTriedAgainAtEachSave) {
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(Saves(*game, "day 5"));
    fs::remove_all(data);
    // A file under the folder's name keeps a folder from being made there until it is removed.
    std::ofstream(data) << "a file in its place";
    EXPECT_FALSE(Saves(*game, "day 6"));
    EXPECT_FALSE(Saves(*game, "day 7"));
    EXPECT_THAT(failures, ElementsAre(WriteProblem::FolderRemoved));
    fs::remove(data);
    EXPECT_TRUE(Saves(*game, "day 8"));
    EXPECT_EQ(DayIn(data), "day 8");
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed"), HasSubstr("is made anew")));
}

TEST_F(FolderHolder, AFolderAtTheLockFilesNameIsSetAsideAndTheNameTakenAnew) {
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(Saves(*game, "day 5"));
    fs::remove(data + "/game.lock");
    fs::create_directory(data + "/game.lock");
    std::ofstream(data + "/game.lock/the player's") << "kept";
    EXPECT_TRUE(Saves(*game, "day 6"));
    // A second save must accept the lock file that the first one made. Setting it aside again
    // would add a log line and fail the check at the end.
    EXPECT_TRUE(Saves(*game, "day 7"));
    EXPECT_EQ(DayIn(data), "day 7");
    EXPECT_TRUE(NamesThisGame(data));
    EXPECT_EQ(ReadFile(data + "/game.lock.damaged-1/the player's"), "kept");
    EXPECT_THAT(failures, testing::IsEmpty());
    // A record in the new lock file is not enough: another game has to be kept out by it as well.
    const HoldingGame second(data);
    EXPECT_FALSE(second.Holds());
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is set aside as game.lock.damaged-1")));
}

/// Games on a folder and on a view of it.
class FolderThroughAView : public FolderHolder {
protected:
    // A skip here leaves out the test's body, but TearDown still runs, with view perhaps never
    // set.
    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "this machine has no FUSE";
        if (!IsOnPath("bindfs") || !IsOnPath("fusermount")) GTEST_SKIP() << "bindfs is not installed";
        view.emplace(real, seen);
        if (!view->IsMounted()) GTEST_SKIP() << "the view of the folder could not be mounted";
    }
    // Unmounts before the fixture's folder is removed, as the view lies inside it.
    void TearDown() override {
        view.reset();
        FolderHolder::TearDown();
    }

    // One folder under two paths: what is done in real shows up in seen, but locks taken on one
    // side are not met on the other. The record in the lock file is then what keeps two games
    // apart.
    const std::string real = folder.Path() + "/real";
    const std::string seen = folder.Path() + "/view";
    std::optional<View> view;
};

TEST_F(FolderThroughAView, AGameThroughAViewThatPassesNoLocksIsKeptOutWhicheverStartsFirst) {
    const std::string onReal = real + "/s";
    const std::string onView = seen + "/s";
    SaveAt(onReal, "day 4");
    {
        const std::unique_ptr<DesktopPlatform> first = Start(onReal);
        ASSERT_TRUE(Saves(*first, "day 5"));
        // The second game needs a process of its own. In this one, the record it finds would name
        // the very process that reads it.
        EXPECT_TRUE(StepsHold(
            {"the game through the view is told that the game is already running", "nothing changes"},
            [&](const StepCheck& check) {
                const std::map<std::string, std::string> before = FilesIn(onReal);
                StoreWatch watch;
                DataFolder second(onView, watch);
                check(watch.FolderInUse() == onView);
                second.OpenStore(StoreKind::Game)->Flush();
                check(FilesIn(onReal) == before);
            },
            kInTime));
        // The first game must still find its own record after the other's attempt, or this save
        // would be refused.
        EXPECT_TRUE(Saves(*first, "day 6"));
    }
    {
        // The same the other way round: the holder comes through the view and the newcomer through
        // the folder itself.
        const HoldingGame first(onView);
        ASSERT_TRUE(first.Holds());
        const std::map<std::string, std::string> before = FilesIn(onReal);
        const std::unique_ptr<DesktopPlatform> second = Start(onReal);
        EXPECT_EQ(second->Watch().FolderInUse(), onReal);
        Saves(*second, "day 1");
        EXPECT_EQ(FilesIn(onReal), before);
    }
    EXPECT_EQ(DayIn(onReal), "day 6");
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(FolderThroughAView, AnotherFolderPutInThePlaceOfTheOneThatTheViewFollowsIsNeverWritten) {
    const std::string mine = real + "/m";
    const std::string other = real + "/o";
    SaveAt(mine, "day 4");
    SaveAt(other, "other day 9");
    const std::unique_ptr<DesktopPlatform> game = Start(seen + "/m");
    ASSERT_TRUE(Saves(*game, "day 5"));
    // The view follows names, so from here on the game's path shows the copy, while the folder it
    // started on lies aside. Neither may be written: the one belongs to another save, the other is
    // no longer where the player looks.
    fs::rename(mine, mine + "-aside");
    fs::copy(other, mine, fs::copy_options::recursive);
    EXPECT_FALSE(Saves(*game, "day 6"));
    EXPECT_FALSE(Saves(*game, "day 7"));
    EXPECT_THAT(failures, ElementsAre(WriteProblem::FolderReplaced)) << "told once";
    EXPECT_EQ(DayIn(mine), "other day 9");
    EXPECT_EQ(DayIn(mine + "-aside"), "day 5");
    EXPECT_THAT(madeAnew, testing::IsEmpty());

    // The player puts the game's own folder back.
    fs::remove_all(mine);
    // The refusal is not final here: once the path leads to the game's own folder with its record
    // in it, saving goes on.
    fs::rename(mine + "-aside", mine);
    EXPECT_TRUE(Saves(*game, "day 8"));
    EXPECT_EQ(DayIn(mine), "day 8");
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_TRUE(NamesThisGame(mine));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("stands for another folder"),
                                             HasSubstr("is the folder that the game holds again")));
}

TEST_F(FolderThroughAView, AnEmptyFolderOfAnotherRunningGameInThePlaceOfTheOneThatTheViewFollowsIsToldAsInUse) {
    const std::string mine = real + "/m";
    SaveAt(mine, "day 4");
    const std::unique_ptr<DesktopPlatform> game = Start(seen + "/m");
    ASSERT_TRUE(Saves(*game, "day 5"));
    fs::rename(mine, mine + "-aside");
    // First a copy of another save, then, once the player has removed it, another game that starts on the path and
    // holds a folder with nothing in it but its lock file.
    SaveAt(mine, "other day 9");
    EXPECT_FALSE(Saves(*game, "day 6"));
    fs::remove_all(mine);
    // With no save in it, this folder looks like one that the player made anew, which a game would
    // fill. The record in its lock file is what must stop that.
    const HoldingGame other(mine);
    ASSERT_TRUE(other.Holds());
    const std::map<std::string, std::string> before = FilesIn(mine);
    EXPECT_FALSE(Saves(*game, "day 7"));
    EXPECT_FALSE(Saves(*game, "day 8"));
    // A problem is told when it changes and not at each refused save: day 6 tells the first, day 7
    // the second and day 8 nothing.
    EXPECT_THAT(failures, ElementsAre(WriteProblem::FolderReplaced, WriteProblem::FolderInUse))
        << "each told once, and then as another game that uses it";
    EXPECT_EQ(FilesIn(mine), before);
    EXPECT_EQ(DayIn(mine + "-aside"), "day 5");
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("stands for another folder")));
}

TEST_F(FolderThroughAView, AGameWhoseRecordHasGoneFromTheLockFileSeenThroughTheViewSavesNothingMore) {
    const std::string mine = real + "/m";
    SaveAt(mine, "day 4");
    const std::unique_ptr<DesktopPlatform> game = Start(seen + "/m");
    ASSERT_TRUE(Saves(*game, "day 5"));
    // The record of a game that has played on the folder since, through the folder itself.
    const std::string own = LockIn(mine);
    // Nobody holds the folder any more, but the record shows that another game was there and may
    // have saved, so an ended process is no leave to go on.
    Holder earlier = Holder::Read(own).value();
    earlier.process = Ended();
    RecordInLockFile(mine, earlier.Text());
    EXPECT_FALSE(Saves(*game, "day 6"));
    EXPECT_FALSE(Saves(*game, "day 7"));
    EXPECT_THAT(failures, ElementsAre(WriteProblem::FolderTakenOver)) << "told once";
    EXPECT_EQ(DayIn(mine), "day 5");
    EXPECT_EQ(LockIn(mine), earlier.Text());
    // Its own record back changes nothing: what another game saved meanwhile is never written over.
    RecordInLockFile(mine, own);
    // Being taken over lasts for the rest of the game's run, unlike a full disk or a replaced
    // folder, after which saving starts again.
    EXPECT_FALSE(Saves(*game, "day 8"));
    EXPECT_EQ(DayIn(mine), "day 5");
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("another game has used")));
}

TEST_F(FolderThroughAView, AFolderDeletedThroughTheViewIsMadeAnewWithTheWholeGame) {
    const std::string onView = seen + "/m";
    // Written before the start, so that the game has records to carry over.
    SaveRecordsAt(real + "/m");
    const std::unique_ptr<DesktopPlatform> game = Start(onView);
    ASSERT_TRUE(Saves(*game, "day 5"));
    // Through the view, a file that the game holds open is only hidden: the folder goes where it lies.
    fs::remove_all(real + "/m");
    EXPECT_TRUE(Saves(*game, "day 6"));
    EXPECT_EQ(DayIn(real + "/m"), "day 6");
    EXPECT_EQ(RecordsIn(real + "/m"), "always 300");
    EXPECT_THAT(madeAnew, ElementsAre(onView));
    EXPECT_THAT(failures, testing::IsEmpty());
    const HoldingGame second(onView);
    EXPECT_FALSE(second.Holds()) << "the folder made anew is held";
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed"), HasSubstr("is made anew")));
}

}  // namespace
}  // namespace solvarra
