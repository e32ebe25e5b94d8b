#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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
#include "platform/desktop/LockRecord.h"
#include "support/Child.h"
#include "support/FolderView.h"
#include "support/HoldingGame.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::optional<FileIdentity> IdentityAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

/// A process that waits until it is killed.
Child Waiting() {
    return Child(
        []() -> int {
            for (;;) ::pause();
        },
        {.limit = std::chrono::seconds(0)});
}

/// The number of a process that has ended and been waited for.
pid_t Ended() {
    Child gone([] { return 0; });
    const pid_t process = gone.Process();
    gone.Wait();
    return process;
}

/// Writes over the lock file where it is, as a game writes its record.
void Record(const std::string& folder, const std::string& text) {
    std::ofstream(folder + "/game.lock", std::ios::in | std::ios::out | std::ios::trunc) << text;
}

std::string LockIn(const std::string& folder) {
    return ReadFile(folder + "/game.lock").value_or("no lock file");
}

/// A game's start and saves on a data folder, and what the player hears of them.
class FolderHolder : public testing::Test, public Tracked {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    DesktopSettings SettingsAt(const std::string& path) { return {path, 1, "English", &clock}; }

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
        const std::optional<Holder> found = Holder::Read(LockIn(folder));
        const std::optional<Holder> self = Holder::Self({});
        return found && self && found->IsSameGame(*self);
    }

    LogRecorder log;
    TemporaryFolder folder;
    ManualClock clock;
    const std::string data = folder.Path() + "/solvarra";
    std::vector<WriteProblem> failures;
    int writtenAgain = 0;
    std::vector<std::string> moves;
    std::vector<std::string> madeAnew;
};

TEST_F(FolderHolder, AStartThatFindsARecordOfAnotherGameStillRunningChangesNothingAndOneThatEndedIsTakenOver) {
    SaveAt(data, "day 5");
    const FileIdentity own = IdentityAt(data).value();
    const Child other = Waiting();
    const std::optional<Holder> running = Holder::Of(other.Process(), own);
    ASSERT_TRUE(running);
    const auto with = [&](const std::function<void(Holder&)>& change) {
        Holder record = *running;
        change(record);
        return record.Text();
    };
    const pid_t ended = Ended();
    // Killed, and not yet waited for.
    const Child killed = Waiting();
    const std::string killedRecord = Holder::Of(killed.Process(), own).value().Text();
    ::kill(killed.Process(), SIGKILL);
    for (int wait = 0; wait < 500 && Holder::Of(killed.Process(), own); ++wait) {
        const std::string stat = ReadFile(Format("/proc/{0}/stat", killed.Process())).value_or("");
        if (stat.find(") Z ") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::int64_t now = Holder::SecondsNow();
    const std::int64_t fresh = Holder::kFresh.count();
    const std::string laptop = running->host + "-laptop";
    const auto onLaptop = [&](std::int64_t written) {
        return with([&](Holder& record) {
            record.host = laptop;
            record.boot = "0c9f5e8e-laptop";
            record.written = written;
        });
    };
    const std::string text = running->Text();
    const struct {
        const char* name;
        std::string record;
        bool running;
    } cases[] = {
        {"a game of this computer that still runs", text, true},
        {"the same game through a view of the folder, which the system counts as another disk",
         with([](Holder& record) { ++record.folder.device; }), true},
        {"another computer's, refreshed within its time", onLaptop(now - fresh + 30), true},
        {"a game whose process has ended", with([&](Holder& record) { record.process = ended; }), false},
        {"a game that was killed, whose process is not yet waited for", killedRecord, false},
        {"its process's number, since given to a later process", with([](Holder& record) { ++record.started; }), false},
        {"this computer before it was last started", with([](Holder& record) { record.boot = "an-earlier-boot"; }),
         false},
        {"a game that holds another folder on the same disk, of which this is the player's copy",
         with([](Holder& record) { ++record.folder.number; }), false},
        {"another computer's, not refreshed within its time", onLaptop(now - fresh - 1), false},
        {"another computer's, from well ahead of this clock", onLaptop(now + fresh + 1), false},
        {"an older game's empty lock file", "", false},
        {"a record cut short", text.substr(0, text.size() - 3), false},
        {"a record of a later form", "solvarra folder holder 2" + text.substr(text.find('\n')), false},
        {"a record with more in it", text + "more 1\n", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Record(data, each.record);
        const std::map<std::string, std::string> before = FilesIn(data);
        {
            const std::unique_ptr<DesktopPlatform> game = Start(data);
            EXPECT_EQ(game->Watch().FolderInUse().has_value(), each.running);
            if (each.running) {
                Saves(*game, "day 1");
                EXPECT_EQ(FilesIn(data), before) << "nothing changes";
                continue;
            }
            EXPECT_EQ(game->Store().Get("SaveData"), "day 5");
            EXPECT_TRUE(NamesThisGame(data)) << "taken over at once";
        }
        EXPECT_EQ(LockIn(data), "") << "a game that ends leaves no record";
    }
}

TEST_F(FolderHolder, TheRecordIsWrittenAgainAtEachSaveAndAnotherGameThatWroteItsOwnStopsTheSaves) {
    SaveAt(data, "day 5");
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(NamesThisGame(data));
    // As after the computer slept a while.
    Holder old = Holder::Read(LockIn(data)).value();
    old.written = 1;
    Record(data, old.Text());
    EXPECT_TRUE(Saves(*game, "day 6"));
    const std::optional<Holder> refreshed = Holder::Read(LockIn(data));
    ASSERT_TRUE(refreshed);
    EXPECT_GE(refreshed->written, Holder::SecondsNow() - 5);
    EXPECT_THAT(failures, testing::IsEmpty());
    // On a disk of its own, a lock file that the player has emptied is only written again.
    Record(data, "");
    EXPECT_TRUE(Saves(*game, "day 6"));
    EXPECT_TRUE(NamesThisGame(data));

    // A game that started at the same moment through a view wrote its own record last: this one gives way.
    const Child other = Waiting();
    const std::string theirs = Holder::Of(other.Process(), {}).value().Text();
    Record(data, theirs);
    EXPECT_FALSE(Saves(*game, "day 7"));
    EXPECT_FALSE(Saves(*game, "day 8"));
    EXPECT_THAT(failures, ElementsAre(WriteProblem::FolderInUse)) << "told once";
    EXPECT_EQ(DayIn(data), "day 6");
    EXPECT_EQ(LockIn(data), theirs);
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("another game holds")));
}

TEST_F(FolderHolder, AFolderRenamedToANameThatEndsAsARemovedOnesIsSavedInWhereItIs) {
    SaveRecordsAt(data);
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(Saves(*game, "day 5"));
    const std::string renamed = data + " (deleted)";
    fs::rename(data, renamed);
    EXPECT_TRUE(Saves(*game, "day 6"));
    EXPECT_EQ(DayIn(renamed), "day 6");
    EXPECT_FALSE(fs::exists(data)) << "nothing is made anew";
    EXPECT_THAT(madeAnew, testing::IsEmpty());
    EXPECT_THAT(moves, ElementsAre(fs::canonical(renamed).string()));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is no longer the folder that the game holds")));
}

TEST_F(FolderHolder, AFolderDeletedAndMadeAnewEmptyByThePlayerTakesTheWholeGame) {
    const std::string target = folder.Path() + "/target";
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
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        madeAnew.clear();
        make();
        const std::string real = fs::canonical(data).string();
        SaveRecordsAt(real);
        const std::unique_ptr<DesktopPlatform> game = Start(data);
        ASSERT_TRUE(Saves(*game, "day 5"));
        fs::remove_all(real);
        fs::create_directory(real);
        EXPECT_TRUE(Saves(*game, "day 6"));
        EXPECT_EQ(DayIn(real), "day 6");
        EXPECT_EQ(RecordsIn(real), "always 300");
        EXPECT_TRUE(NamesThisGame(real));
        EXPECT_THAT(madeAnew, ElementsAre(data));
        EXPECT_THAT(failures, testing::IsEmpty());
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed"), HasSubstr("is made anew")));
    }
}

TEST_F(FolderHolder, AFolderThatCouldNotBeMadeAnewIsTriedAgainAtEachSave) {
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(Saves(*game, "day 5"));
    fs::remove_all(data);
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

TEST_F(FolderHolder, OnALocalDiskALockFileThatCannotBeTakenAgainStopsNoSave) {
    const std::unique_ptr<DesktopPlatform> game = Start(data);
    ASSERT_TRUE(Saves(*game, "day 5"));
    fs::remove(data + "/game.lock");
    fs::create_directory(data + "/game.lock");
    EXPECT_TRUE(Saves(*game, "day 6"));
    EXPECT_TRUE(Saves(*game, "day 7"));
    EXPECT_EQ(DayIn(data), "day 7");
    EXPECT_THAT(failures, testing::IsEmpty());
    const HoldingGame second(data);
    EXPECT_FALSE(second.Holds()) << "the folder's own lock still keeps another game out";
}

constexpr ChildOptions kInTime = {.limit = std::chrono::seconds(20)};

/// Games on a folder and on a view of it.
class FolderThroughAView : public FolderHolder {
protected:
    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "this machine has no FUSE";
        if (!IsOnPath("bindfs") || !IsOnPath("fusermount")) GTEST_SKIP() << "bindfs is not installed";
        view.emplace(real, seen);
        if (!view->IsMounted()) GTEST_SKIP() << "the view of the folder could not be mounted";
    }
    void TearDown() override {
        view.reset();
        FolderHolder::TearDown();
    }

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
        EXPECT_TRUE(Saves(*first, "day 6"));
    }
    {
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
    fs::rename(mine + "-aside", mine);
    EXPECT_TRUE(Saves(*game, "day 8"));
    EXPECT_EQ(DayIn(mine), "day 8");
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_TRUE(NamesThisGame(mine));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("stands for another folder"),
                                             HasSubstr("is the folder that the game holds again")));
}

TEST_F(FolderThroughAView, AFolderWhoseLockFileNoLongerNamesThisGameIsNotWrittenUntilItDoesAgain) {
    const std::string mine = real + "/m";
    SaveAt(mine, "day 4");
    const std::unique_ptr<DesktopPlatform> game = Start(seen + "/m");
    ASSERT_TRUE(Saves(*game, "day 5"));
    // What a view that tells no file from another shows where another save is put in the folder's place: the record
    // of the game that last played that one.
    const std::string own = LockIn(mine);
    Holder earlier = Holder::Read(own).value();
    earlier.process = Ended();
    Record(mine, earlier.Text());
    EXPECT_FALSE(Saves(*game, "day 6"));
    EXPECT_FALSE(Saves(*game, "day 7"));
    EXPECT_THAT(failures, ElementsAre(WriteProblem::FolderReplaced)) << "told once";
    EXPECT_EQ(DayIn(mine), "day 5");
    EXPECT_EQ(LockIn(mine), earlier.Text());

    Record(mine, own);
    EXPECT_TRUE(Saves(*game, "day 8"));
    EXPECT_EQ(DayIn(mine), "day 8");
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("no longer names this game"),
                                             HasSubstr("is the folder that the game holds again")));
}

TEST_F(FolderThroughAView, AFolderDeletedThroughTheViewIsMadeAnewWithTheWholeGame) {
    const std::string onView = seen + "/m";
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
