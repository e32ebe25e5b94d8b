/*
 * Checks that a running game keeps saving into the folder it holds, or stops and says so, when
 * that folder or its lock file is moved, replaced, removed or made unreadable. Tests share one
 * fixture: a game started at `data` reports through its listener into the fixture's lists, and the
 * folder is then changed behind its back. The next save is what makes the game notice, so the
 * order of change, rival game and save matters in each case. Rivals and games with fewer rights
 * run in child processes, whose checks come back as named steps. Simulated system errors stand in
 * for network homes and full disks.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileStore.h"
#include "support/Child.h"
#include "support/HoldingGame.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr ChildOptions kInTime = {.limit = std::chrono::seconds(20)};

/// A first game that plays on while its data folder is moved about, renamed over or removed, and the games that start
/// on the folder's path meanwhile.
class FolderWhileRunning : public testing::Test, public Tracked {
protected:
    // TakeLines empties the recorder, so a test has to take the lines it expects before it ends. A
    // line that nobody took fails the test here, which also catches warnings that the game should
    // not have given.
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    // The settings point at the fixture's own clock, so a platform made from them must not outlive
    // the fixture.
    DesktopSettings SettingsAt(const std::string& path) { return {path, 1, "English", &clock}; }

    /// A game of that day saved at the path, as by a game that has ended.
    static void SaveAt(const std::string& path, const std::string& day) {
        // The store is opened by its path alone, with no DataFolder around it. A failing ASSERT
        // leaves only this helper, and the calling test goes on, though marked as failed.
        FileStore store(path + "/store.json");
        store.Set("SaveData", day);
        ASSERT_TRUE(store.Flush());
    }

    // A new FileStore is made for each call, so the answer comes from what is on disk and not from
    // what the first game has in memory.
    static std::string DayIn(const std::string& folder) { return FileStore(folder + "/store.json").Get("SaveData"); }

    /// The first game, which hears what the player is told.
    std::unique_ptr<DesktopPlatform> StartFirst() {
        // The listener is set only after the platform is made. Callbacks write into the fixture's
        // lists, so a test that runs several rounds clears the lists it counts on between them.
        auto game = std::make_unique<DesktopPlatform>(SettingsAt(data));
        game->Watch().SetListener({
            .onFailing = {this, [this](const WriteFailure& failure) { failures.push_back(failure); }},
            .onWrittenAgain = {this, [this] { ++writtenAgain; }},
            .onMoved = {this,
                        [this](const std::string& path, const std::string& where) { moves.emplace_back(path, where); }},
            .onMadeAnew = {this, [this](const std::string& path) { madeAnew.push_back(path); }},
        });
        return game;
    }

    // Returns whether the flush succeeded. The flush is also the moment when the game finds out
    // what has happened to its folder, so tests change the folder first and then call this.
    static bool Saves(Platform& game, const std::string& day) {
        game.Store().Set("SaveData", day);
        return game.Store().Flush();
    }

    /// A second game on the path, in a process of its own: it gets in, finds `finds` and saves `day`.
    testing::AssertionResult SecondGamePlays(const std::string& finds, const std::string& day) {
        // The names stand in the order of the check calls: the first check answers "it gets in",
        // the second the reading, the third the saving. What the child changes in its memory does
        // not reach the fixture; only the files and the step results do.
        return StepsHold(
            {"it gets in", "it finds the game at the path", "its day is saved"},
            [&](const StepCheck& check) {
                // The first game's platform is this process's too: the second one has the stores alone.
                StoreWatch watch;
                DataFolder second(data, watch);
                const std::unique_ptr<KeyValueStore> store = second.OpenStore(StoreKind::Game);
                check(!watch.FolderInUse());
                check(store->Get("SaveData") == finds);
                store->Set("SaveData", day);
                check(store->Flush());
            },
            kInTime);
    }

    LogRecorder log;
    TemporaryFolder folder;
    ManualClock clock;
    // Built from `folder`, which must therefore stay declared above it, since members are
    // initialised in the order of their declaration. The folder itself is not made here: several
    // tests need the path to be empty or a link at first.
    const std::string data = folder.Path() + "/solvarra";
    std::vector<WriteFailure> failures;
    std::vector<std::pair<std::string, std::string>> moves;
    std::vector<std::string> madeAnew;
    int writtenAgain = 0;
};

// Each way makes the path lead to another folder while the first game plays. In the first one the
// game's folder becomes "solvarra-mine" and the kid's takes the path: the second game finds "kid
// day 14" and leaves "second day 10" there, while days 6 and 7 go to "solvarra-mine".
TEST_F(FolderWhileRunning, TheFirstGameSavesInItsOwnFolderWhereverThatGoesAndSaysWhere) {
    const std::string kid = folder.Path() + "/kid";
    const std::string realA = folder.Path() + "/real-a";
    const std::string realB = folder.Path() + "/real-b";
    struct Way {
        const char* name;
        // Runs before the first game starts, to prepare what the path is; `change` runs once that
        // game has saved "day 5".
        std::function<void()> before;
        std::function<void()> change;
        /// Where the first game's folder is then.
        std::string movedTo;
        /// What a second game then finds at the path.
        std::string secondFinds;
    };
    const Way ways[] = {
        {"switched with another save by two renames", [] {},
         [&] {
             SaveAt(kid, "kid day 14");
             fs::rename(data, data + "-mine");
             fs::rename(kid, data);
         },
         data + "-mine", "kid day 14"},
        {"moved aside, and a copy put back", [] {},
         [&] {
             // The copy has "day 5" too, but it is a new folder with new files. Locks belong to
             // the files that were opened, not to their names or contents, so the second game can
             // hold the copy while the first holds the original.
             fs::rename(data, data + ".old");
             fs::copy(data + ".old", data, fs::copy_options::recursive);
         },
         data + ".old", "day 5"},
        {"moved aside, and an empty folder made at its path", [] {},
         [&] {
             fs::rename(data, data + ".aside");
             fs::create_directory(data);
         },
         data + ".aside", ""},
        {"a link to it pointed at another folder",
         [&] {
             // The first game starts through the link and so holds real-a. Later only the link is
             // replaced: `fs::remove` takes away the link and not its target, and real-a stays
             // where it was. It is still told as a move, since the path no longer leads there.
             fs::create_directory(realA);
             fs::create_directory_symlink(realA, data);
         },
         [&] {
             SaveAt(realB, "b day 3");
             fs::remove(data);
             fs::create_directory_symlink(realB, data);
         },
         realA, "b day 3"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Every way starts from an empty folder, because they use the same `data` path. The
        // platform of the round before has already ended with its loop body.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        failures.clear();
        moves.clear();
        way.before();
        const std::unique_ptr<DesktopPlatform> first = StartFirst();
        ASSERT_TRUE(Saves(*first, "day 5"));
        way.change();

        // The second game saves before the first one does. If the first went by the path instead
        // of the folder it holds, its "day 6" would overwrite "second day 10", which the check on
        // `data` below would show.
        EXPECT_TRUE(SecondGamePlays(way.secondFinds, "second day 10"));
        EXPECT_TRUE(Saves(*first, "day 6"));
        EXPECT_TRUE(Saves(*first, "day 7"));
        EXPECT_THAT(failures, testing::IsEmpty());
        // The new place is told with links resolved, so the expected path is made canonical as
        // well; otherwise a temporary folder reached through a link would not match. The old path
        // is told as the game was given it. Two saves follow the change, yet there is one entry.
        EXPECT_THAT(moves, ElementsAre(std::pair(data, fs::canonical(way.movedTo).string()))) << "told once";
        EXPECT_EQ(DayIn(way.movedTo), "day 7");
        EXPECT_EQ(DayIn(data), "second day 10");
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is no longer the folder that the game holds")));
    }
}

// With no listener, the watch has to keep both pieces of news and hand them over when SetListener
// is called. The paths need not exist, as they are only passed on.
TEST_F(FolderWhileRunning, NewsOfTheFolderFromBeforeAnyoneListensIsToldOnceTheyDo) {
    StoreWatch watch;
    watch.FolderMoved("/home/a", "/home/b");
    watch.FolderMadeAnew("/home/c");
    watch.SetListener({
        .onFailing = {this, [](const WriteFailure&) {}},
        .onWrittenAgain = {this, [] {}},
        .onMoved = {this,
                    [this](const std::string& path, const std::string& where) { moves.emplace_back(path, where); }},
        .onMadeAnew = {this, [this](const std::string& path) { madeAnew.push_back(path); }},
    });
    EXPECT_THAT(moves, ElementsAre(std::pair<std::string, std::string>("/home/a", "/home/b")));
    EXPECT_THAT(madeAnew, ElementsAre("/home/c"));
}

TEST_F(FolderWhileRunning, ARemovedFolderIsMadeAnewOnlyWhereNothingStandsAtItsPath) {
    // The best scores, which are written only when they change, are in the folder made anew too.
    {
        FileStore records(data + "/records.json");
        records.Set("alltime/Gold", "always 300");
        ASSERT_TRUE(records.Flush());
    }
    // Started after the records were flushed, so that it finds them. It never changes them itself,
    // and still has to write them again when the folder is made anew.
    const std::unique_ptr<DesktopPlatform> first = StartFirst();
    ASSERT_TRUE(Saves(*first, "day 5"));
    fs::remove_all(data);
    EXPECT_TRUE(Saves(*first, "day 6"));
    EXPECT_EQ(DayIn(data), "day 6");
    EXPECT_EQ(FileStore(data + "/records.json").Get("alltime/Gold"), "always 300");
    EXPECT_THAT(madeAnew, ElementsAre(data)) << "the player is told";
    EXPECT_THAT(failures, testing::IsEmpty());
    {
        // A new folder has none of the old one's locks. That this game is refused shows that the
        // first one locked the new folder as well as writing to it.
        const HoldingGame second(data);
        EXPECT_FALSE(second.Holds()) << "the folder made anew is held";
    }
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed"), HasSubstr("is made anew")));

    // This time a second game makes the folder first: the first game leaves it to that one.
    fs::remove_all(data);
    // The second game finds an empty store, since nothing was left at the path, and saves "second
    // day 2". The first must now refuse both of its saves: making the folder its own would destroy
    // that day. The failure is told at the first refusal only, and a removed folder is not
    // reported as a moved one.
    EXPECT_TRUE(SecondGamePlays("", "second day 2"));
    EXPECT_FALSE(Saves(*first, "day 7"));
    EXPECT_FALSE(Saves(*first, "day 8"));
    ASSERT_EQ(failures.size(), 1U) << "told once";
    EXPECT_EQ(failures[0].problem, WriteProblem::FolderRemoved);
    EXPECT_EQ(failures[0].folder, data);
    EXPECT_EQ(DayIn(data), "second day 2");
    EXPECT_THAT(moves, testing::IsEmpty());
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed")));
}

/// An older version of the game, which holds the lock file alone, in a process of its own until it is killed.
HoldingGame OlderGame(const std::string& lockFile) {
    // The descriptor is left open, because closing it would give up the lock; the lock lasts as
    // long as the child does. With LOCK_NB a lock that is already taken makes the call fail at
    // once instead of waiting for the other game.
    return HoldingGame([&lockFile] {
        const int file = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        return file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0;
    });
}

// A game has two locks to get, one on the folder and one on game.lock. Either alone would let some
// other game in: one that cannot lock folders looks only at the file, and so does an older
// version.
TEST_F(FolderWhileRunning, NoGameGetsInByTheLockFileBesideTheFoldersLock) {
    SaveAt(data, "day 5");
    {
        const std::unique_ptr<DesktopPlatform> first = StartFirst();
        // One that reaches the folder where locks on folders do not pass, as through a network client or a view of
        // the folder in user space.
        EXPECT_TRUE(StepsHold(
            {"a game through a view without folder locks is kept out"},
            [&](const StepCheck& check) {
                // Set up inside the child, so that only this game is refused the folder's lock. It
                // is then left with game.lock, which the first game must also be holding for it to
                // be kept out.
                const Saboteur view("flock folder", EBADF);
                StoreWatch watch;
                const DataFolder second(data, watch);
                check(watch.FolderInUse() == data);
            },
            kInTime));
        const HoldingGame older = OlderGame(data + "/game.lock");
        EXPECT_FALSE(older.Holds()) << "an older version is kept out";
    }
    // And a running older version keeps this one out.
    const HoldingGame older = OlderGame(data + "/game.lock");
    ASSERT_TRUE(older.Holds());
    DesktopPlatform second(SettingsAt(data));
    EXPECT_EQ(second.Watch().FolderInUse(), data);
}

// A flock stays with the opened file, so once the name is gone or leads to another file, a
// newcomer can lock what is there now. Each of the two ways is tried with and without such a
// newcomer, four rounds in all. The first game must compare the name with the file it holds before
// it writes.
TEST_F(FolderWhileRunning, ALockFileThatIsRemovedOrRenamedOverIsTakenAgainOrTheGameStopsSaving) {
    const std::string lockFile = data + "/game.lock";
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"removed", [&] { fs::remove(lockFile); }},
        {"renamed over",
         [&] {
             std::ofstream(lockFile + ".synced") << "";
             fs::rename(lockFile + ".synced", lockFile);
         }},
    };
    // A network home, where only the lock file holds the folder.
    const Saboteur network("flock folder", EBADF);
    for (const auto& [name, change] : ways) {
        for (const bool another : {false, true}) {
            SCOPED_TRACE(Format("{0}, {1}", name, another ? "and another game gets in" : "and no other game"));
            fs::remove_all(data);
            failures.clear();
            SaveAt(data, "day 5");
            const std::unique_ptr<DesktopPlatform> first = StartFirst();
            change();
            // Declared outside the `if` so that the other game lives until the end of the round.
            // If it ended sooner its lock would be free, and the first game could take the folder
            // again instead of refusing to save.
            std::optional<HoldingGame> other;
            if (another) {
                other.emplace(data);
                ASSERT_TRUE(other->Holds());
            }
            const bool saved = Saves(*first, "day 6");
            if (another) {
                EXPECT_FALSE(saved);
                ASSERT_EQ(failures.size(), 1U);
                EXPECT_EQ(failures[0].problem, WriteProblem::FolderInUse);
                EXPECT_EQ(failures[0].folder, data);
                EXPECT_EQ(DayIn(data), "day 5") << "the other game's folder is not written";
                EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("another game holds")));
            } else {
                // Nothing is logged when the lock is simply taken again. A line left over from
                // this round would fail the next check on the log or TearDown.
                EXPECT_TRUE(saved);
                EXPECT_THAT(failures, testing::IsEmpty());
                EXPECT_EQ(DayIn(data), "day 6");
                const HoldingGame later(data);
                EXPECT_FALSE(later.Holds()) << "the lock file is held again";
            }
        }
    }
}

TEST_F(FolderWhileRunning, TheLockFileHeldIsTheOneAtItsNameThoughItIsReplacedWhileItIsLocked) {
    SaveAt(data, "day 5");
    Saboteur network("flock folder", EBADF);
    // The replacement comes just ahead of the lock call, so the lock would land on a file that no
    // longer has the name. The game has to look at the name again after locking; otherwise the
    // second game would lock the new game.lock and both would write.
    network.Before("flock", [&] {
        std::ofstream(data + "/other") << "";
        fs::rename(data + "/other", data + "/game.lock");
    });
    DesktopPlatform first(SettingsAt(data));
    EXPECT_FALSE(first.Watch().FolderInUse());
    const HoldingGame second(data);
    EXPECT_FALSE(second.Holds());
}

TEST_F(FolderWhileRunning, AGameThatCannotWriteItsRecordInAFolderThatMayOnlyBeReadSavesNothingAndSaysSo) {
    SaveAt(data, "day 5");
    std::ofstream(data + "/game.lock") << "";
    for (const std::string& own : {folder.Path(), data, data + "/store.json", data + "/game.lock"}) {
        // The group is left alone by the -1. The files go to the player's account before the modes
        // are narrowed, and the game runs as that account, because root would not be stopped by
        // the mode bits.
        ASSERT_EQ(chown(own.c_str(), Player(), -1), 0);
    }
    fs::permissions(data + "/game.lock", fs::perms{0444});
    fs::permissions(data, fs::perms{0555});
    // Compared again at the end, so a file made, changed or removed in the folder by the attempt
    // would show, not only a changed store.json.
    const std::map<std::string, std::string> before = FilesIn(data);
    EXPECT_TRUE(StepsHold(
        {"the game is told that the folder cannot be held yet", "its game is read", "nothing is saved",
         "it is said once"},
        [&](const StepCheck& check) {
            const Saboteur network("flock folder", EBADF);
            DesktopPlatform game(SettingsAt(data));
            std::optional<WriteFailure> told;
            // Set after the start, so the failure found while starting must still be waiting. It
            // is FolderNotHeld and not FolderInUse: the lock could not be had, but no other game
            // is there.
            game.Watch().SetListener({.onFailing = {this, [&](const WriteFailure& failure) { told = failure; }}});
            check(told && told->problem == WriteProblem::FolderNotHeld && !game.Watch().FolderInUse());
            check(game.Store().Get("SaveData") == "day 5");
            game.Store().Set("SaveData", "day 6");
            check(!game.Store().Flush() && !game.Store().Flush());
            // Taken in the child, where the game wrote them. The start and two failed flushes
            // together may leave a single line.
            const std::vector<std::string> lines = log.TakeLines();
            check(lines.size() == 1 && lines[0].find("cannot hold " + data) != std::string::npos);
        },
        {.asPlayer = true, .limit = std::chrono::seconds(20)}));
    EXPECT_EQ(FilesIn(data), before);
}

TEST_F(FolderWhileRunning, TheNewsNamesTheCopiesWhereTheyAreNowAndNewsThatMayNotBeReadIsLeft) {
    fs::create_directories(data);
    // A lone brace is not complete JSON, so the start finds the store damaged and sets it aside as
    // store.json.damaged-1. Since TakeDamaged is not called, the news has to wait in the folder
    // for the next start.
    std::ofstream(data + "/store.json") << "{";
    {
        // It ends before the news is told.
        DesktopPlatform first(SettingsAt(data));
    }
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is set aside")));
    const std::string moved = folder.Path() + "/moved";
    fs::rename(data, moved);
    {
        // The folder was renamed between the two starts, so the copy must be named by where it
        // lies now. The same holds for the older form below: of
        // "/home/gone/solvarra/store.json.damaged-1" only the last part counts, and it is looked
        // for in `moved`.
        DesktopPlatform second(SettingsAt(moved));
        EXPECT_EQ(second.Watch().TakeDamaged(),
                  (std::vector<DamagedCopy>{{StoreKind::Game, moved + "/store.json.damaged-1"}}));
    }
    // As earlier versions wrote it, with the whole path.
    std::ofstream(moved + "/untold.json")
        << R"([{"kind": "game", "path": "/home/gone/solvarra/store.json.damaged-1"}])";
    {
        DesktopPlatform third(SettingsAt(moved));
        EXPECT_EQ(third.Watch().TakeDamaged(),
                  (std::vector<DamagedCopy>{{StoreKind::Game, moved + "/store.json.damaged-1"}}));
    }

    // Another account's, left by a start with more rights.
    const std::string news = R"([{"kind": "game", "path": "store.json.damaged-1"}])";
    std::ofstream(moved + "/untold.json") << news;
    // With no mode bits set, the player cannot read the news. It is also left out of the files
    // given to the player below, while the folder and the copy are handed over, so that the news
    // alone is out of reach.
    fs::permissions(moved + "/untold.json", fs::perms::none);
    for (const std::string& own : {folder.Path(), moved, moved + "/store.json.damaged-1"}) {
        ASSERT_EQ(chown(own.c_str(), Player(), -1), 0);
    }
    EXPECT_TRUE(StepsHold({"nothing is told", "it is said that it cannot be read"},
                          [&](const StepCheck& check) {
                              DesktopPlatform game(SettingsAt(moved));
                              check(game.Watch().TakeDamaged().empty());
                              const std::vector<std::string> lines = log.TakeLines();
                              check(lines.size() == 1 &&
                                    lines[0].find("untold.json cannot be read now") != std::string::npos);
                          },
                          {.asPlayer = true, .limit = std::chrono::seconds(20)}));
    // Gives the owner reading back, so that the test can compare the text even when it does not
    // run as root.
    fs::permissions(moved + "/untold.json", fs::perms::owner_read);
    EXPECT_EQ(ReadFile(moved + "/untold.json"), news) << "it is left as it is";
}

// Three removals of the folder are played through, and each gets one answer. If the folder is made
// anew at the first attempt, the player is told that. If an attempt to save failed first, the
// player hears of the failure, and then that the game is written again, but not that the folder
// was made anew.
TEST_F(FolderWhileRunning, AFolderMadeAnewIsToldOnlyOnceTheGameIsWrittenThere) {
    const std::unique_ptr<DesktopPlatform> first = StartFirst();
    ASSERT_TRUE(Saves(*first, "day 5"));
    ISharing& sharing = first->GetServices().sharing;
    fs::remove_all(data);
    // A picture is the first thing written after it: the game goes there with it.
    EXPECT_TRUE(sharing.WritePicture("picture-20260101-120000.jpg", "jpeg"));
    // The picture alone would leave a folder without a save, so the game's last day is written
    // along with it, although nothing was set since "day 5".
    EXPECT_EQ(DayIn(data), "day 5");
    EXPECT_THAT(madeAnew, ElementsAre(data));
    EXPECT_THAT(failures, testing::IsEmpty());
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed"), HasSubstr("is made anew")));

    // With a full disk, the player hears that the game could not be saved, and later that it is saved again.
    madeAnew.clear();
    fs::remove_all(data);
    {
        const Saboteur fullDisk("write", ENOSPC);
        // The failed picture must not use up the news: no failure is recorded yet, so the save
        // after it is the one that tells DiskFull.
        EXPECT_FALSE(sharing.WritePicture("picture-20260101-120001.jpg", "jpeg"));
        // The picture says why it is not saved; the folder is not made anew without the game's record in it.
        ASSERT_EQ(failures.size(), 0U);
        EXPECT_FALSE(Saves(*first, "day 6"));
    }
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].problem, WriteProblem::DiskFull);
    EXPECT_THAT(madeAnew, testing::IsEmpty());
    EXPECT_TRUE(Saves(*first, "day 6"));
    EXPECT_THAT(madeAnew, testing::IsEmpty()) << "the failure told, being saved again answers it";
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_EQ(DayIn(data), "day 6");
    // These lines are dropped unchecked, so that the last check of the log sees only the third
    // removal.
    log.TakeLines();

    // Something stands at the path at first: the player hears that, and once it is gone, that the game is saved.
    failures.clear();
    writtenAgain = 0;
    fs::remove_all(data);
    // A plain file now stands at the path. The game may not make its folder there, and the save
    // fails as FolderRemoved until the file is gone; "day 8" then gets through.
    std::ofstream(data) << "the player's";
    EXPECT_FALSE(Saves(*first, "day 7"));
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].problem, WriteProblem::FolderRemoved);
    fs::remove(data);
    EXPECT_TRUE(Saves(*first, "day 8"));
    EXPECT_THAT(madeAnew, testing::IsEmpty());
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_EQ(DayIn(data), "day 8");
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("was removed"), HasSubstr("is made anew")));
}

// The start has news of its own, the damaged store.json, while untold.json already has news about
// the records that it cannot read. Writing its own over that would lose the earlier news, so the
// file has to stay byte for byte as it was.
TEST_F(FolderWhileRunning, NewsThatCouldNotBeReadIsKeptThoughTheStartHasNewsOfItsOwn) {
    const std::string news = R"([{"kind": "records", "path": "records.json.damaged-1"}])";
    for (const bool anotherAccount : {false, true}) {
        SCOPED_TRACE(anotherAccount ? "another account's" : "it fails to read");
        // Only root can leave another account's file there.
        if (anotherAccount && geteuid() != 0) continue;
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data + "/records.json.damaged-1") << "{";
        std::ofstream(data + "/store.json") << "{";
        std::ofstream(data + "/untold.json") << news;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            // Everything goes to the player, since the start must be able to rename the damaged
            // store. `lchown` changes an entry itself and would not follow a link. The iterator
            // does not visit the top folder, which is why that is done separately.
            ASSERT_EQ(lchown(entry.path().c_str(), Player(), -1), 0);
        }
        ASSERT_EQ(chown(folder.Path().c_str(), Player(), -1), 0);
        if (anotherAccount) {
            // Given back to root after the loop above, which had handed it over with the rest. Its
            // mode is then cleared, so the player's game can neither own nor read it.
            ASSERT_EQ(chown((data + "/untold.json").c_str(), 0, -1), 0);
            fs::permissions(data + "/untold.json", fs::perms::none);
        }
        EXPECT_TRUE(StepsHold({"the start tells its own news", "and says that the earlier news cannot be read"},
                              [&](const StepCheck& check) {
                                  std::optional<Saboteur> failing;
                                  if (!anotherAccount) failing.emplace("read untold.json", EIO, 1);
                                  DesktopPlatform game(SettingsAt(data));
                                  // The simulated failure is for the start alone; what follows
                                  // runs without it.
                                  failing.reset();
                                  check(game.Watch().TakeDamaged() ==
                                        std::vector<DamagedCopy>{{StoreKind::Game, data + "/store.json.damaged-1"}});
                                  const std::vector<std::string> lines = log.TakeLines();
                                  check(lines.size() == 2 &&
                                        lines[0].find("untold.json cannot be read now") != std::string::npos);
                              },
                              {.asPlayer = true, .limit = std::chrono::seconds(20)}));
        EXPECT_EQ(ReadFile(data + "/untold.json"), news) << "it is left as it is";
        // A later start that can read it tells it.
        DesktopPlatform later(SettingsAt(data));
        // Only the records are told now: the first start has already told its own news about the
        // store, and that must not come back.
        EXPECT_EQ(later.Watch().TakeDamaged(),
                  (std::vector<DamagedCopy>{{StoreKind::Records, data + "/records.json.damaged-1"}}));
    }
}

TEST_F(FolderWhileRunning, NewsIsNeverReadThroughALink) {
    // Another game's news, say, which names copies that lie in another folder.
    const std::string elsewhere = folder.Path() + "/elsewhere.json";
    const std::string news = R"([{"kind": "game", "path": "store.json.damaged-1"}])";
    std::ofstream(elsewhere) << news;
    fs::create_directories(data);
    // The target can be read and would be valid news if it lay here. Followed, it would have the
    // game tell of a store.json.damaged-1 that is not in this folder. So the link is refused with
    // one log line and the target stays unchanged.
    fs::create_symlink(elsewhere, data + "/untold.json");
    {
        DesktopPlatform game(SettingsAt(data));
        EXPECT_THAT(game.Watch().TakeDamaged(), testing::IsEmpty());
    }
    EXPECT_EQ(ReadFile(elsewhere), news);
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("untold.json cannot be read")));
}

TEST_F(FolderWhileRunning, ADamagedStoreIsNotMovedInAFolderThatTheGameDoesNotHold) {
    fs::create_directories(data);
    std::ofstream(data + "/store.json") << "{";
    ASSERT_EQ(mkfifo((data + "/game.lock").c_str(), 0600), 0);
    // A network home whose server refuses every lock.
    const Saboteur network({{"flock folder", EBADF}, {"flock", EBADF}});
    {
        DesktopPlatform game(SettingsAt(data));
        // The player still hears of the damage, under the name store.json.damaged-1, though no
        // file of that name is made. The checks below come after the game has ended, so its ending
        // may not move the store either.
        EXPECT_EQ(game.Watch().TakeDamaged(),
                  (std::vector<DamagedCopy>{{StoreKind::Game, data + "/store.json.damaged-1"}}));
    }
    EXPECT_EQ(ReadFile(data + "/store.json"), "{");
    EXPECT_FALSE(fs::exists(data + "/store.json.damaged-1"));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("cannot hold")));
}

TEST_F(FolderWhileRunning, APictureNeverTakesANameThatCouldNotBeLookedAt) {
    const std::unique_ptr<DesktopPlatform> first = StartFirst();
    const DateTime::Parts now = first->Now().ToParts();
    // Builds the name that the game will choose, from the same clock: 1 January 2026 at noon gives
    // "picture-20260101-120000", each part after the year filled up to two digits.
    const std::string stem = Format("{0}/picture-{1}{2:00}{3:00}-{4:00}{5:00}{6:00}", data, now.year, now.month,
                                    now.day, now.hour, now.minute, now.second);
    std::ofstream(stem + ".jpg") << "the player's picture";
    {
        // The lookup of the name fails, which does not mean that the name is free. The game has to
        // count it as taken and go on to "-2"; otherwise it would write over the player's picture.
        const Saboteur failing("look", EIO, 1);
        first->GetServices().sharing.Share(ShareTarget::Sheet, {.jpeg = "jpeg"}, {});
    }
    EXPECT_EQ(ReadFile(stem + ".jpg"), "the player's picture");
    EXPECT_EQ(ReadFile(stem + "-2.jpg"), "jpeg");
}

}  // namespace
}  // namespace solvarra
