/*
 * Runs the desktop platform's file stores and data folder against real files in a temporary
 * folder, with chosen system calls made to fail or to kill the process, and then checks the files,
 * the reported news and the log. The fixtures share a log recorder, which must be empty when a
 * test ends, so each test takes the lines it provoked. Steps that need another account,
 * environment or time limit run in a child process through StepsHold, which pairs a list of step
 * names with the calls of check in the same order. Two short tests at the end cover locale names
 * and calendar arithmetic.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/desktop/FileStore.h"
#include "platform/local/AnswerQueue.h"
#include "platform/services/Services.h"
#include "support/Child.h"
#include "support/HoldingGame.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The store's path lies in a data folder that the fixture does not make. The first successful
// Flush makes it, so a test that puts files there before any save has to create the folder itself.
class Store : public testing::Test {
protected:
    // A line left in the recorder fails the test, so unexpected log output is caught even in tests
    // that say nothing of the log. What a child process logs stays in its own copy of the recorder
    // and does not count here.
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    // Opens a new store for each call, so the file is read before it is written, and no store
    // object outlives the call to hold values that a later read should find on disk.
    bool Save(const std::string& value) {
        FileStore store(path, &watch);
        store.Set("key", value);
        return store.Flush();
    }

    /// The numbers of the damaged copies beside the store.
    std::vector<int> DamagedCopies() const {
        std::vector<int> numbers;
        const std::string prefix = fs::path(path).filename().string() + ".damaged-";
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            const std::string name = entry.path().filename();
            // Reads the number with stoi, which throws on a name without leading digits or with a
            // number beyond int. A test that makes such names has to check its paths one by one
            // instead of calling this.
            if (name.starts_with(prefix)) numbers.push_back(std::stoi(name.substr(prefix.size())));
        }
        // A directory is listed in no fixed order, so the numbers are sorted before tests compare
        // them as a sequence. They are sorted as numbers: as text, 10 would come before 9.
        std::ranges::sort(numbers);
        return numbers;
    }

    LogRecorder log;
    TemporaryFolder folder;
    StoreWatch watch;
    // Has to stay below folder, since members are initialised in the order they are declared and
    // the path is built from it.
    const std::string path = folder.Path() + "/data/store.json";
};

// The rename is the step that puts a new file in the old one's place, so failing it shows that the
// old file stays whole until then. The value has quotes, a line break and a letter outside ASCII,
// so it also has to survive being escaped and read back.
TEST_F(Store, KeepsTheOldValueWhenAWriteFails) {
    ASSERT_TRUE(Save("old \"ü\"\n"));
    const Saboteur saboteur("rename", EIO);

    EXPECT_FALSE(Save("new"));
    EXPECT_THAT(log.Take(), ElementsAre(testing::Field(&LogRecorder::Entry::level, LogLevel::Error)));
    EXPECT_EQ(FileStore(path).Get("key"), "old \"ü\"\n");
}

TEST_F(Store, SetsEachDamagedFileAsideAndKeepsTheNewestFew) {
    const auto write = [this](const std::string& content) {
        return [this, content] { std::ofstream(path) << content; };
    };
    // The nested case fills the limit exactly: the text before the brackets has 8 bytes, and
    // kMostBytesRead - 8 brackets follow, so it is not refused for its size and the parser meets
    // the full depth. The next case has kMostBytesRead + 3 bytes and is over the limit. The
    // largest is stretched to 64 GiB without writing its contents.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut off", write(R"({"key": "val)")},
        {"no texts", write(R"({"key": 7})")},
        {"no object", write(R"("key")")},
        {"a key twice, the last one empty", write(R"({"key": "day 9", "key": ""})")},
        {"nested deep", write(R"({"key": )" + std::string(FileStore::kMostBytesRead - 8, '['))},
        {"larger than any save", write(std::string(FileStore::kMostBytesRead + 1, ' ') + "{}")},
        {"larger than memory",
         [this] { std::ofstream(path) << "{}", fs::resize_file(path, std::uintmax_t{64} << 30); }},
        {"a link to nowhere", [this] { fs::create_symlink(folder.Path() + "/nowhere", path); }},
    };
    // The counter made follows the number that the next copy should get. The copies of earlier
    // rounds stay in the folder, so the eight damages lead to the copies 1 to 8.
    for (int made = 1; const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(Save("value"));
        // The good file has to go first, because create_symlink fails on a name that is taken.
        fs::remove(path);
        make();
        // The limit of one second covers opening the store and setting the file aside. Reading the
        // 64 GiB file through, or parsing the nested one in more than linear time, would not fit
        // in it.
        const auto start = std::chrono::steady_clock::now();

        const FileStore store(path, &watch);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_TRUE(store.Values().empty());
        const std::string copy = Format("{0}.damaged-{1}", path, made);
        // Looks at the name itself with symlink_status. A plain exists follows links and would
        // answer false for the link to nowhere, wherever that link now stands.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(copy)));
        const std::vector<DamagedCopy> found = watch.TakeDamaged();
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0].path, copy);
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is damaged and is set aside as " + copy)));
        ++made;
    }
    // Eight copies were made and five are kept, so 1, 2 and 3 are gone. Copy 5 is the nested file,
    // which must hold what was damaged byte for byte.
    EXPECT_THAT(DamagedCopies(), ElementsAre(4, 5, 6, 7, 8));
    EXPECT_EQ(ReadFile(path + ".damaged-5"), R"({"key": )" + std::string(FileStore::kMostBytesRead - 8, '['));
}

// A key that is set aside leaves the store's values at once, but its copy may fail to be written.
// The store must then hold back its own file too, or the value would be lost from both places.
TEST_F(Store, WhatIsSetAsideWaitsWhileItCannotBeWritten) {
    ASSERT_TRUE(Save("unreadable"));
    FileStore store(path, &watch);
    {
        const Saboteur readOnly("open", EACCES);
        // Both calls try to write and fail, which gives the two log lines. The new value set in
        // between stays in memory for a later Flush.
        EXPECT_FALSE(store.SetAside({"key"}));
        store.Set("SaveData", "a new game");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.TakeLines().size(), 2U);
    }
    EXPECT_EQ(FileStore(path).Get("key"), "unreadable") << "the store is not written without it";

    // One plain Flush now does both pieces of work: it writes the waiting copy, which gets the
    // number 1, and then the store without the key that was set aside.
    EXPECT_TRUE(store.Flush());
    const FileStore next(path);
    EXPECT_EQ(next.Values(), (KeyValueStore::Map{{"SaveData", "a new game"}}));
    EXPECT_EQ(FileStore(path + ".damaged-1").Get("key"), "unreadable");
}

TEST_F(Store, CopyNumbersNeverOverflowAndTheCopyJustMadeIsKept) {
    fs::create_directories(fs::path(path).parent_path());
    // The numbers include the largest 32-bit integer and one of 17 digits, so the next number must
    // be counted in a wider type. The order of the names as text would also mislead: as text,
    // 2147483647 comes before 3.
    const std::string older[] = {"1", "2", "3", "2147483647", "99999999999999999"};
    for (const std::string& number : older) std::ofstream(Format("{0}.damaged-{1}", path, number)) << "older";
    // Not the game's: its copies have plain numbers, of no more digits than it ever gives.
    const std::string others[] = {path + ".damaged--5", path + ".damaged-007", path + ".damaged-x",
                                  path + ".damaged-18446744073709551615"};
    for (const std::string& other : others) std::ofstream(other) << "the player's";
    std::ofstream(path) << "{";

    // One more than the largest older number, 99999999999999999. The gaps between the older
    // numbers are not filled, so a higher number means a later copy.
    const std::string copy = path + ".damaged-100000000000000000";
    FileStore store(path, &watch);
    EXPECT_EQ(ReadFile(copy), "{");
    EXPECT_EQ(watch.TakeDamaged(), (std::vector<DamagedCopy>{{StoreKind::Game, copy}}));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is damaged and is set aside as " + copy)));
    store.Set("stray", "unused");
    // SetAside returns the path of the copy it wrote, and the number goes up by one again from the
    // copy made when the store was opened.
    EXPECT_EQ(store.SetAside({"stray"}), path + ".damaged-100000000000000001");

    // Three older copies and the two new ones make the five that are kept, so the numbers 1 and 2
    // are dropped. Dropping goes by number: the files were all made within moments, so their times
    // would tell little.
    for (const std::string& dropped : {older[0], older[1]}) EXPECT_FALSE(fs::exists(path + ".damaged-" + dropped));
    for (const std::string& kept : {older[2], older[3], older[4]}) EXPECT_TRUE(fs::exists(path + ".damaged-" + kept));
    EXPECT_TRUE(fs::exists(copy));
    for (const std::string& other : others) EXPECT_EQ(ReadFile(other), "the player's");
}

TEST_F(Store, AFileOfAnotherAccountPutInItsPlaceLaterIsNotWrittenOver) {
    const bool root = geteuid() == 0;
    const std::string data = folder.Path() + "/data";
    const std::string theirs = data + "/theirs.json";
    const std::string game = R"({"SaveData": "another account's game"})";
    fs::create_directories(data);
    std::ofstream(theirs) << game;
    // Only root can make another account's file; anyone else takes one that its owner may not read.
    fs::permissions(theirs, root ? fs::perms(0600) : fs::perms::none);
    // The child runs as an account other than root and must be able to rename files in these
    // folders, so the folders are handed over while the file itself stays root's.
    if (root) {
        ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNoGroup), 0);
        ASSERT_EQ(chown(data.c_str(), kNobody, kNoGroup), 0);
    }

    // The store has already written this file once, so a check made only when it was opened would
    // not notice the exchange. Each Flush has to look at what stands at the path now, and to go on
    // saving once that file is gone. The seven checks match the seven names below in order.
    const auto player = [&](const StepCheck& check) {
        FileStore store(path, &watch);
        store.Set("SaveData", "day 1");
        check(store.Flush());
        // A restore from elsewhere, while the game runs.
        check(::rename(theirs.c_str(), path.c_str()) == 0);
        store.Set("SaveData", "day 2");
        check(!store.Flush());
        check(!store.Flush());
        check(::rename(path.c_str(), theirs.c_str()) == 0);
        check(store.Flush());
        check(FileStore(path).Get("SaveData") == "day 2");
    };
    EXPECT_TRUE(StepsHold(
        {
            "the game is saved",
            "the other account's file takes the store's place",
            "a save is refused",
            "a second save is refused too",
            "the player moves the file back",
            "the game is saved again",
            "the new file holds the game",
        },
        player, {.asPlayer = true}));
    EXPECT_EQ(ReadFile(theirs), game);
}

TEST_F(Store, AReadThatFailsIsTriedAgainAndWhileItFailsTheFileIsLeftAsItIs) {
    // The errors differ in kind, from a failing device to a shortage of memory and a call that
    // asks to be repeated, but the store must treat them alike: none of them says that the content
    // is damaged.
    const std::pair<const char*, int> failures[] = {{"read", EIO}, {"read", ENOMEM}, {"read", EAGAIN}, {"open", EIO}};
    for (const auto& [call, error] : failures) {
        SCOPED_TRACE(Format("{0}: {1}", call, std::strerror(error)));
        ASSERT_TRUE(Save("day 12"));
        const std::map<std::string, std::string> before = FilesIn(folder.Path() + "/data");
        {
            // A network home that fails for a moment.
            const Saboteur once(call, error, 1);
            // One failure is made up for inside the constructor, so the caller sees the value and
            // no news or log line comes of it.
            EXPECT_EQ(FileStore(path, &watch).Get("key"), "day 12");
        }
        EXPECT_THAT(watch.TakeDamaged(), testing::IsEmpty());

        // Lets the store be built while the calls fail and yet outlive that block, so that it is
        // the same store, started empty, that later meets a readable file.
        std::optional<FileStore> store;
        {
            const Saboteur always(call, error);
            store.emplace(path, &watch);
        }
        EXPECT_TRUE(store->Values().empty());
        // The news gives the path of the store itself, not of a copy, because nothing was moved.
        // The system's own text for the error goes with it.
        EXPECT_EQ(watch.TakeDamaged(),
                  (std::vector<DamagedCopy>{{StoreKind::Game, path, StoreNewsKind::Unreadable, std::strerror(error)}}));
        EXPECT_THAT(log.TakeLines(),
                    ElementsAre(HasSubstr(Format("{0} cannot be read now: {1}", path, std::strerror(error)))));
        // It can be read now, but it is not written over: the game that runs is not the one in it.
        store->Set("key", "day 1");
        EXPECT_FALSE(store->Flush());
        EXPECT_FALSE(store->Flush());
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is not written over"), HasSubstr("is not written over")));
        // Compares the whole folder and not just the store's file, so a temporary file or a copy
        // left behind by the refused saves would fail the test as well.
        EXPECT_EQ(FilesIn(folder.Path() + "/data"), before);
        EXPECT_EQ(FileStore(path).Get("key"), "day 12");
        // Once the player has moved it away, the game is saved again.
        fs::rename(path, folder.Path() + "/day 12.json");
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(FileStore(path).Get("key"), "day 1");
        fs::remove(folder.Path() + "/day 12.json");
    }
}

TEST_F(Store, NoReadWaitsOnAPipeThatTakesTheStoresPlace) {
    ASSERT_TRUE(Save("day 12"));
    // Swapped in and out as fast as can be, so that one turns up between any two looks at the name.
    const auto reads = [this](const StepCheck& check) {
        const std::string file = path + ".file";
        const std::string pipe = path + ".pipe";
        std::atomic<bool> done = false;
        std::thread swapper([&] {
            while (!done) {
                // The stream is a temporary that is closed at the end of this statement, so the
                // file is complete before it is renamed into place. Renaming also frees both
                // working names for the next turn of the loop.
                std::ofstream(file) << R"({"key": "day 12"})";
                ::rename(file.c_str(), path.c_str());
                ::mkfifo(pipe.c_str(), 0600);
                ::rename(pipe.c_str(), path.c_str());
            }
        });
        // What each store's read comes down to.
        int found = 0;
        for (int read = 0; read < 20'000; ++read) found += ReadPlainFile(path).outcome == ReadOutcome::Read;
        done = true;
        // The thread uses variables of this lambda and has to be joined before they go. Destroying
        // a thread that is still joinable would end the process.
        swapper.join();
        check(found > 0);
    };
    EXPECT_TRUE(StepsHold({"the store is read"}, reads, {.limit = std::chrono::seconds(10)}))
        << "out of time: a read waited on the pipe";
}

/// Two stores in one folder, as the game's and the records are.
class StoreWrites : public Store, public Tracked {
protected:
    // The body runs after the member stores have been opened, so the listeners hear only of what
    // happens later. The stores are declared last and so are destroyed first, while the vector
    // that the callback fills and the base's watch still exist.
    StoreWrites() {
        watch.SetListener({{this, [this](const WriteFailure& failure) { failures.push_back(failure); }},
                           {this, [this] { ++writtenAgain; }}});
    }

    /// Flushes both with new values, and tells how many were written.
    int FlushBoth() {
        ++round;
        game.Set("key", Format("{0}", round));
        records.Set("key", Format("{0}", round));
        // The sum evaluates both calls, where a logical "and" would skip the second after a
        // failure. The result is 0, 1 or 2. C++ does not fix which operand runs first, so tests
        // should not count on which store is written first.
        return game.Flush() + records.Flush();
    }

    std::vector<WriteFailure> failures;
    int writtenAgain = 0;
    int round = 0;
    FileStore game{path, &watch};
    FileStore records{folder.Path() + "/data/records.json", &watch, StoreKind::Records};
};

TEST_F(StoreWrites, TellOnceWhyTheyFailedAndOnceWhenTheyAreWrittenAgain) {
    struct Way {
        const char* name;
        std::function<void(std::optional<Saboteur>&)> fail;
        WriteProblem problem;
    };
    // Makes a function that puts a Saboteur into the optional it is given. The caller owns that
    // optional, so the calls fail for exactly as long as the caller's block lasts.
    const auto every = [](const char* call, int error) {
        return [call, error](std::optional<Saboteur>& saboteur) { saboteur.emplace(call, error); };
    };
    const Way ways[] = {
        {"the disk is full", every("write", ENOSPC), WriteProblem::DiskFull},
        {"over the quota", every("fsync", EDQUOT), WriteProblem::DiskFull},
        {"a write that takes nothing", every("write", Saboteur::kNothing), WriteProblem::DiskFull},
        {"a folder that is not the user's", every("open", EACCES), WriteProblem::FolderNotWritable},
        {"a read-only file system", every("rename", EROFS), WriteProblem::FolderNotWritable},
        {"a file where the folder should be",
         [this](std::optional<Saboteur>&) {
             // This way needs no Saboteur: with a plain file at the folder's name, the folder
             // cannot be made. Both stores' files are deleted here, so what is saved afterwards
             // comes from memory.
             fs::remove_all(folder.Path() + "/data");
             std::ofstream(folder.Path() + "/data") << "a file";
         },
         WriteProblem::FolderNotWritable},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_EQ(FlushBoth(), 2);
        {
            std::optional<Saboteur> saboteur;
            way.fail(saboteur);
            EXPECT_EQ(FlushBoth(), 0);
            EXPECT_EQ(FlushBoth(), 0);
        }
        // Two stores fail twice each, which gives four log lines but a single call of the
        // listener. A caller that showed a message per failed write would repeat it with every
        // save.
        ASSERT_EQ(failures.size(), 1U);
        EXPECT_EQ(failures[0].problem, way.problem);
        EXPECT_EQ(failures[0].folder, folder.Path() + "/data");
        EXPECT_EQ(log.TakeLines().size(), 4U);

        // Whatever it is, a file or the folder with the stores in it.
        std::error_code ignored;
        // Deletes the plain file of the last way. In the other ways this is a folder with files in
        // it, which remove refuses to delete, and the error code keeps that from throwing.
        fs::remove(folder.Path() + "/data", ignored);
        // Only the records are flushed, and yet the game's store is written too: a write that
        // succeeds makes the other failing store that shares the watch try again. The player is
        // told once, not once for each store.
        EXPECT_TRUE(records.Flush());
        EXPECT_EQ(writtenAgain, 1);
        EXPECT_EQ(FileStore(path).Get("key"), Format("{0}", round)) << "the game's store tried again";
        failures.clear();
        writtenAgain = 0;
    }
}

// Both writers put their data into a temporary file first. If they opened the fixed name with
// ".new" at its end, a link standing there would lead the write into the file it points to.
TEST_F(Store, NeverWritesThroughALinkAtTheTemporaryName) {
    AnswerQueue answers;
    PlainScreens screens;
    DataFolder data(folder.Path() + "/data", watch);
    FolderSharing sharing(data.Files(), answers, screens);
    const std::pair<std::string, std::function<void()>> writers[] = {
        {path, [this] { Save("new"); }},
        {folder.Path() + "/data/picture.jpg", [&] { sharing.WritePicture("picture.jpg", "jpeg"); }},
    };
    const std::string victim = folder.Path() + "/victim";
    for (const auto& [written, write] : writers) {
        SCOPED_TRACE(written);
        std::ofstream(victim) << "victim";
        // The mode is set outright, so the check below does not depend on the umask of whoever
        // runs the test. It differs from the 0600 of the written files, so a mode change that went
        // through the link would show.
        fs::permissions(victim, fs::perms(0644));
        fs::create_directories(folder.Path() + "/data");
        fs::create_symlink(victim, written + ".new");

        write();
        EXPECT_EQ(ReadFile(victim), "victim");
        EXPECT_EQ(fs::status(victim).permissions(), fs::perms(0644));
        EXPECT_EQ(fs::symlink_status(written).type(), fs::file_type::regular);
        EXPECT_EQ(fs::status(written).permissions(), fs::perms(0600));
        // The link is still there, so the writers neither used that name nor cleared it away. It
        // is removed by hand before the next round.
        EXPECT_EQ(fs::symlink_status(written + ".new").type(), fs::file_type::symlink);
        fs::remove(written + ".new");
    }
    EXPECT_EQ(FileStore(path).Get("key"), "new");
}

TEST_F(StoreWrites, AFolderThatCannotBeSyncedStillSaves) {
    for (const int refusal : {EINVAL, ENOTSUP}) {
        SCOPED_TRACE(refusal);
        // The name "flock folder" has a sibling in "fsync folder": it fails syncing the folder
        // alone and leaves the sync of files as it is. These two errors mean that the file system
        // does not offer it, so the save counts as written. With EIO, in the next test, it counts
        // as failed.
        const Saboteur saboteur("fsync folder", refusal);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(FlushBoth(), 2);
        game.Set("stray", "a key that the game does not use");
        EXPECT_TRUE(game.SetAside({"stray"}));
    }
    EXPECT_THAT(failures, testing::IsEmpty());
    // Twelve writes by FlushBoth and two copies meet the refusal, under two different errors, and
    // the line still appears once. The last round is 6, so the store holds "6" under its one key,
    // and the two stray keys went into copies 1 and 2.
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr(folder.Path() + "/data cannot be synced"))) << "said once";
    EXPECT_EQ(FileStore(path).Values(), (KeyValueStore::Map{{"key", Format("{0}", round)}}));
    EXPECT_THAT(DamagedCopies(), ElementsAre(1, 2));
}

TEST_F(StoreWrites, WhatIsSetAsideIsKeptOnceHoweverOftenItIsTried) {
    ASSERT_EQ(FlushBoth(), 2);
    for (int copy = 1; copy <= FileStore::kDamagedCopiesKept; ++copy) {
        std::ofstream(Format("{0}.damaged-{1}", path, copy)) << "an older copy";
    }
    game.Set("stray", "unused");
    {
        // The copy is in place each time, and yet each time the write fails.
        const Saboteur saboteur("fsync folder", EIO);
        // The copy gets the number 6, which pushes out copy 1. The ten retries must use that same
        // copy again: a new number each time would soon push out all the older ones.
        EXPECT_FALSE(game.SetAside({"stray"}));
        for (int retry = 0; retry < 10; ++retry) EXPECT_FALSE(game.Flush());
        EXPECT_THAT(DamagedCopies(), ElementsAre(2, 3, 4, 5, 6));
        // One line for SetAside and one for each of the ten retries.
        EXPECT_EQ(log.TakeLines().size(), 11U);
    }
    EXPECT_TRUE(game.Flush());
    EXPECT_THAT(DamagedCopies(), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_EQ(FileStore(path + ".damaged-6").Values(), (KeyValueStore::Map{{"stray", "unused"}}));
    EXPECT_EQ(FileStore(path).Values(), (KeyValueStore::Map{{"key", "1"}}));
}

TEST_F(StoreWrites, WhatIsWrittenCanBeReadBackAndWhatCouldNotBeIsNotWritten) {
    // A save that a crafted file padded, growing on; and the largest that is written.
    for (const std::size_t size : {std::size_t{1'047'888}, std::size_t{1'056'204}, FileStore::kMostBytesWritten - 16}) {
        game.Set("key", std::string(size, 'p'));
        ASSERT_TRUE(game.Flush()) << size;
        EXPECT_EQ(FileStore(path, &watch).Get("key").size(), size);
    }
    EXPECT_THAT(watch.TakeDamaged(), testing::IsEmpty());

    // The value alone takes up the whole limit, so the file with its key and quotes is larger than
    // it may be. It is refused before the old file is touched.
    game.Set("key", std::string(FileStore::kMostBytesWritten, 'p'));
    EXPECT_FALSE(game.Flush());
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].problem, WriteProblem::TooLarge);
    EXPECT_EQ(failures[0].folder, folder.Path() + "/data");
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("more than it may")));
    EXPECT_EQ(FileStore(path).Get("key").size(), FileStore::kMostBytesWritten - 16) << "the old file is kept";
}

TEST_F(Store, AFileThatMayNotBeOpenedIsLeftAsItIsAndNeverWrittenOver) {
    // The player's folder, with the files of another account in it: as after a restore, or a start with sudo. Only
    // root can make those; anyone else takes files that their owner may not read.
    const bool root = geteuid() == 0;
    const fs::perms mode = root ? fs::perms(0600) : fs::perms::none;
    const std::string data = folder.Path() + "/data";
    const std::vector<std::string> files = {data + "/store.json", data + "/backup.json", data + "/records.json"};
    fs::create_directories(data);
    for (const std::string& file : files) {
        std::ofstream(file) << R"({"SaveData": "another account's game"})";
        fs::permissions(file, mode);
    }
    if (root) {
        ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNoGroup), 0);
        ASSERT_EQ(chown(data.c_str(), kNobody, kNoGroup), 0);
    }
    const std::map<std::string, std::string> before = FilesIn(data);

    // What the player's process goes through, in order.
    const std::vector<std::string_view> steps = {
        "the store starts empty",  "each file is left where it was", "each file is told as one that may not be opened",
        "a save is refused",       "a second save is refused too",   "the player moves the file away",
        "the game is saved again", "the new file holds the game",
    };
    const auto player = [&](const StepCheck& check) {
        ManualClock clock;
        // The platform opens all three stores as it starts, so this one line decides the fate of
        // all three files. It is built inside the child, because permissions are checked against
        // the account that runs it.
        DesktopPlatform desktop({data, 1, "English", &clock});
        check(desktop.Store().Values().empty());
        check(std::ranges::all_of(files, [](const std::string& file) { return fs::exists(file); }) &&
              DamagedCopies().empty());
        // The paths are those of the files themselves, since a file that may not be opened is not
        // moved. The vector is compared as a whole, so the order game, backup, records counts too.
        check(desktop.Watch().TakeDamaged() == std::vector<DamagedCopy>{
                                                   {StoreKind::Game, files[0], StoreNewsKind::NotPermitted},
                                                   {StoreKind::Backup, files[1], StoreNewsKind::NotPermitted},
                                                   {StoreKind::Records, files[2], StoreNewsKind::NotPermitted},
                                               });
        desktop.Store().Set("SaveData", "a new game");
        check(!desktop.Store().Flush());
        check(!desktop.Store().Flush());
        // Once the player has moved it away, the game is saved again.
        check(::rename(files[0].c_str(), (data + "/theirs.json").c_str()) == 0);
        check(desktop.Store().Flush());
        check(FileStore(files[0]).Get("SaveData") == "a new game");
    };
    ASSERT_TRUE(StepsHold(steps, player, {.asPlayer = true}));

    EXPECT_EQ(FileStore(files[0]).Get("SaveData"), "a new game");
    // Beside the game's new store and its lock, the other account's files are all as they were, the one that the
    // player moved under its new name.
    std::map<std::string, std::string> expected = before;
    // Builds the folder as it should be: the content of the store moves to its new name, and the
    // rest stays. The new store and the lock file are then taken out of the real listing, so
    // whatever else turned up would show as a difference.
    expected[data + "/theirs.json"] = expected.at(files[0]);
    expected.erase(files[0]);
    std::map<std::string, std::string> after = FilesIn(data);
    after.erase(files[0]);
    after.erase(data + "/game.lock");
    EXPECT_EQ(after, expected);
    // Renaming a file changes neither its owner nor its mode. A copy made by the child and put
    // under the new name would belong to the child's account instead.
    struct stat theirs {};
    ASSERT_EQ(stat((data + "/theirs.json").c_str(), &theirs), 0);
    EXPECT_EQ(theirs.st_uid, geteuid());
    EXPECT_EQ(fs::status(data + "/theirs.json").permissions(), mode);
    EXPECT_THAT(DamagedCopies(), testing::IsEmpty());
}

/// A process of the player's, which must end in time.
constexpr ChildOptions kAsPlayer = {.asPlayer = true, .limit = std::chrono::seconds(20)};

/// The data folder as a game's platform holds it.
class DataFolderHold : public testing::Test, public Tracked {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    // The settings carry a pointer to the fixture's clock. The platforms are locals of the tests,
    // or of their children, and so end before it.
    DesktopSettings Settings() { return {data, 1, "English", &clock}; }

    /// A data folder with a saved game that the player may use, and what `way` puts at its lock file's name.
    void MakeFolder(const LockFileWay& way) {
        // Starts from an empty place each time, so tests can call it in a loop. A failed assertion
        // in here leaves only this function and not the test that called it.
        fs::remove_all(data);
        {
            DesktopPlatform first(Settings());
            first.Store().Set("SaveData", "day 101");
            ASSERT_TRUE(first.Store().Flush());
        }
        // The platform above has to be gone by now, as it holds the folder. The group of -1 tells
        // chown to leave the group as it is.
        for (const std::string& own : {folder.Path(), data, data + "/store.json"}) {
            ASSERT_EQ(chown(own.c_str(), Player(), -1), 0);
        }
        // Whatever the game that saved it left there.
        fs::remove(data + "/game.lock");
        way.before(data + "/game.lock", Player());
    }

    LogRecorder log;
    TemporaryFolder folder;
    ManualClock clock;
    const std::string data = folder.Path() + "/solvarra";
};

TEST_F(DataFolderHold, ASecondGameChangesNothingUntilTheFirstHasEnded) {
    {
        DesktopPlatform first(Settings());
        first.Store().Set("SaveData", "day 101");
        ASSERT_TRUE(first.Store().Flush());
    }
    // What a second start would otherwise set aside.
    std::ofstream(data + "/records.json") << "[[[[";
    {
        const HoldingGame other(data);
        ASSERT_TRUE(other.Holds());
        // The other game names itself in the lock file.
        const std::map<std::string, std::string> before = FilesIn(data);
        DesktopPlatform second(Settings());
        // A platform that finds the folder held starts empty and leaves the damaged records where
        // they are. Setting them aside is writing too, and that is up to the game that holds the
        // folder.
        EXPECT_EQ(second.Watch().FolderInUse(), data);
        EXPECT_TRUE(second.Store().Values().empty());
        EXPECT_THAT(second.Watch().TakeDamaged(), testing::IsEmpty());
        second.Store().Set("SaveData", "day 1");
        second.Store().Flush();
        EXPECT_EQ(FilesIn(data), before);
    }
    // The other game was killed, and its hold went with it.
    DesktopPlatform third(Settings());
    EXPECT_FALSE(third.Watch().FolderInUse());
    EXPECT_EQ(third.Store().Get("SaveData"), "day 101");
    // The damage waited for the first start that holds the folder. That start sets the file aside
    // and logs it, while the second start logged nothing.
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("records.json is damaged")));
}

TEST_F(DataFolderHold, NothingAtTheLockFilesNameLetsASecondGameIn) {
    for (const LockFileWay& way : LockFileWays()) {
        SCOPED_TRACE(way.name);
        MakeFolder(way);
        const HoldingGame first(data);
        ASSERT_TRUE(first.Holds());
        way.whileHeld(data + "/game.lock");
        // Taken after both the holder and whileHeld have changed the folder, so that any
        // difference found at the end comes from the second start.
        const std::map<std::string, std::string> before = FilesIn(data);
        const auto secondStart = [&](const StepCheck& check) {
            DesktopPlatform second(Settings());
            check(second.Watch().FolderInUse() == data);
            check(second.Store().Values().empty());
            second.Store().Set("SaveData", "day 1");
            second.Store().Flush();
            check(log.TakeLines().empty());
        };
        EXPECT_TRUE(StepsHold({"the folder is told as in use", "the store starts empty", "nothing is logged"},
                              secondStart, kAsPlayer));
        EXPECT_EQ(FilesIn(data), before);
    }
}

TEST_F(DataFolderHold, OnANetworkHomeTheLockFileHoldsTheFolder) {
    // Such a home locks files on its server, and answers so to a lock on a folder opened for reading.
    const Saboteur network("flock folder", EBADF);
    MakeFolder(LockFileWays().front());
    {
        const HoldingGame first(data);
        ASSERT_TRUE(first.Holds());
        DesktopPlatform second(Settings());
        EXPECT_EQ(second.Watch().FolderInUse(), data);
    }
    {
        DesktopPlatform game(Settings());
        EXPECT_FALSE(game.Watch().FolderInUse());
        EXPECT_EQ(game.Store().Get("SaveData"), "day 101");
    }
    // Whatever else stands at the lock file's name, no game holds it: the game puts a lock file of its own in its
    // place, writes its record there, and only then saves. A second game is kept out by it.
    for (const LockFileWay& way : LockFileWays()) {
        // The first part of the test has shown the lock file itself to be enough. What is left are
        // the ways whose entry cannot carry a lock and has to be replaced.
        if (way.lockable) continue;
        SCOPED_TRACE(way.name);
        MakeFolder(way);
        const auto start = [&](const StepCheck& check) {
            DesktopPlatform game(Settings());
            std::optional<WriteFailure> told;
            game.Watch().SetListener({.onFailing = {this, [&](const WriteFailure& failure) { told = failure; }}});
            // The listener is set after the start, and a failure that the start already met would
            // be told to it then or later. Nothing may have been told up to this point.
            check(!told && !game.Watch().FolderInUse() && game.Store().Get("SaveData") == "day 101");
            game.Store().Set("SaveData", "day 102");
            check(game.Store().Flush());
            const HoldingGame second(data);
            check(!second.Holds());
            check(log.TakeLines().empty());
        };
        EXPECT_TRUE(StepsHold({"the folder is held and its saved game read", "the save is written",
                               "a second game is kept out", "nothing is logged"},
                              start, kAsPlayer));
        EXPECT_EQ(FileStore(data + "/store.json").Get("SaveData"), "day 102");
    }
}

TEST_F(DataFolderHold, WhereNothingCanBeLockedTheGameIsSavedAllTheSame) {
    // Each home lists several calls that fail together, since the game falls back from the
    // folder's lock to the lock file's. With both refused, it has neither.
    const std::vector<std::pair<std::string, int>> homes[] = {
        // A network home whose server does not lock.
        {{"flock folder", EBADF}, {"flock", ENOLCK}},
        {{"flock folder", ENOLCK}, {"flock", ENOLCK}},
        {{"flock folder", EOPNOTSUPP}, {"flock", EOPNOTSUPP}},
    };
    for (int day = 1; const auto& home : homes) {
        SCOPED_TRACE(day);
        const Saboteur noLocks(home);
        {
            DesktopPlatform game(Settings());
            // From the second round on, the folder holds the record of a game that has ended. That
            // record must not keep this start out, although the record of a running game does so
            // below.
            EXPECT_FALSE(game.Watch().FolderInUse());
            EXPECT_THAT(game.Watch().TakeDamaged(), testing::IsEmpty());
            game.Store().Set("SaveData", Format("day {0}", day));
            EXPECT_TRUE(game.Store().Flush());
            EXPECT_TRUE(game.Store().Flush());
            // The record alone keeps a second start out.
            const HoldingGame second(data);
            EXPECT_FALSE(second.Holds());
        }
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr(data + " cannot be locked"))) << "said once";
        EXPECT_EQ(FileStore(data + "/store.json").Get("SaveData"), Format("day {0}", day));
        ++day;
    }
}

TEST_F(DataFolderHold, AHomeThatIsNoFolderIsToldAtTheStart) {
    ASSERT_EQ(chown(folder.Path().c_str(), Player(), -1), 0);
    std::ofstream(folder.Path() + "/home") << "a file";
    // One that the player may not make.
    for (const std::string& home : {folder.Path() + "/home", std::string("/nonexistent-home-of-the-player")}) {
        SCOPED_TRACE(home);
        const auto start = [&](const StepCheck& check) {
            // Changes the environment of the child alone, so the other tests keep theirs.
            // XDG_DATA_HOME is cleared so that HOME decides the folder.
            check(unsetenv("XDG_DATA_HOME") == 0 && setenv("HOME", home.c_str(), 1) == 0);
            DesktopPlatform game({UserDataFolder(), 1, "English", &clock});
            check(
                game.Watch().TakeDamaged() ==
                std::vector<DamagedCopy>{{StoreKind::Game, home + "/.local/share/solvarra", StoreNewsKind::NoFolder}});
            game.Store().Set("SaveData", "day 1");
            game.Store().Flush();
            const std::vector<std::string> lines = log.TakeLines();
            check(lines.size() == 1 && lines[0].find("cannot be made") != std::string::npos);
        };
        EXPECT_TRUE(StepsHold(
            {"the home is set", "the start tells that there is no folder", "it is said once that it cannot be made"},
            start, kAsPlayer));
        // When the home is a plain file, this path runs through something that is no folder. The
        // library counts that as not existing and does not throw.
        EXPECT_FALSE(fs::exists(home + "/.local"));
    }
}

TEST_F(DataFolderHold, ADamagedFileInAFolderThatCannotBeWrittenIsToldAndNeverWrittenOver) {
    const bool root = geteuid() == 0;
    const std::pair<StoreKind, std::string> stores[] = {
        {StoreKind::Game, data + "/store.json"},
        {StoreKind::Backup, data + "/backup.json"},
        {StoreKind::Records, data + "/records.json"},
    };
    const std::string cutShort = R"({"SaveData": "day 4)";
    fs::create_directories(data);
    for (const auto& [kind, file] : stores) std::ofstream(file) << cutShort;
    // Held by an earlier start.
    std::ofstream(data + "/game.lock");
    // The player's folder, which root could write all the same.
    if (root) {
        ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNoGroup), 0);
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNoGroup), 0);
        }
    }
    // Comes after all the files and the lock file are made, because nobody but root could add them
    // afterwards. Listing and reading still work with this mode.
    fs::permissions(data, fs::perms(0555));

    const std::vector<std::string_view> steps = {
        "each store is set aside",
        "the saves fail",
        "the game's store is left as it was",
        "the backup is left as it was",
        "the records are left as they were",
        "the player lets the folder be written",
        "the saves succeed",
        "the game's store holds the game",
        "the copy of the game's store holds what was cut short",
        "the copy of the backup holds what was cut short",
        "the copy of the records holds what was cut short",
    };
    const auto player = [&](const StepCheck& check) {
        DesktopPlatform desktop(Settings());
        // The news names the copies although none could be made yet. The numbers are settled at
        // the start, and the copies appear under them once the folder can be written.
        check(desktop.Watch().TakeDamaged() == std::vector<DamagedCopy>{
                                                   {StoreKind::Game, stores[0].second + ".damaged-1"},
                                                   {StoreKind::Backup, stores[1].second + ".damaged-1"},
                                                   {StoreKind::Records, stores[2].second + ".damaged-1"},
                                               });
        const Services services = desktop.GetServices();
        int day = 0;
        // One call writes through all three services, and so reaches the game's store, the backup
        // and the records. The value changes with the day, so the last check can tell the third
        // save from the two that failed.
        const auto saveAll = [&] {
            ++day;
            desktop.Store().Set("SaveData", Format("day {0}", day));
            desktop.Store().Flush();
            services.cloud.Set("SaveData", Format("day {0}", day));
            services.cloud.Synchronize();
            services.games.ReportScore("leaderboard_ranking", day, {});
        };
        saveAll();
        saveAll();
        check(desktop.Watch().IsFailing());
        // The saves must not replace a damaged file before its copy exists, or the only trace of
        // the old game would be gone.
        for (const auto& [kind, file] : stores) check(ReadFile(file) == cutShort);
        // As the message of the failed save invites.
        check(chmod(data.c_str(), 0755) == 0);
        saveAll();
        check(!desktop.Watch().IsFailing());
        check(desktop.Store().Get("SaveData") == FileStore(stores[0].second).Get("SaveData"));
        for (const auto& [kind, file] : stores) check(ReadFile(file + ".damaged-1") == cutShort);
    };
    EXPECT_TRUE(StepsHold(steps, player, {.asPlayer = true}));
}

TEST_F(DataFolderHold, AKillAnywhereInSettingAsideKeepsTheNews) {
    struct Way {
        const char* name;
        std::string store;
        /// After the start.
        std::function<void(DesktopPlatform&)> setAside;
    };
    const Way ways[] = {
        {"a store cut short", R"({"SaveData": "day 4)", [](DesktopPlatform&) {}},
        {"a save that cannot be deciphered", R"({"SaveData": "garbage"})",
         [](DesktopPlatform& desktop) { desktop.Store().SetAside({"SaveData"}, true); }},
    };
    for (const Way& way : ways) {
        int ended = 0;
        // Walks the kill through the child's calls one at a time, from call 0 on. The loop has no
        // upper bound of its own: it ends at the first child that gets to its exit, which means
        // that the victim's number lies beyond the last call.
        for (int victim = 0;; ++victim) {
            SCOPED_TRACE(Format("{0}, killed at call {1}", way.name, victim));
            fs::remove_all(data);
            fs::create_directories(data);
            std::ofstream(data + "/store.json") << way.store;
            const ChildEnd end = RunChild([&]() -> int {
                std::optional<Saboteur> saboteur;
                saboteur.emplace(victim, Saboteur::kKill);
                DesktopPlatform desktop(Settings());
                way.setAside(desktop);
                // Before anything else can be killed.
                _exit(0);
            });
            ASSERT_NE(end.way, ChildEnd::Way::OutOfTime);
            if (end.way != ChildEnd::Way::Signalled) break;
            // Counted so that the test cannot pass without having tested anything. If no child
            // were killed, the loop would end at once.
            ++ended;

            // The next start tells of it, unless what could not be read is still in its place, to be found again.
            DesktopPlatform next(Settings());
            const std::vector<DamagedCopy> news = next.Watch().TakeDamaged();
            const FileStore left(data + "/store.json");
            // Two outcomes keep the news alive: the undeciphered save is still in the store, where
            // the game will meet it again, or this start reports a game store. A store cut short
            // has just the second, as opening it is what finds the damage.
            EXPECT_TRUE(left.Get("SaveData") == "garbage" || std::ranges::any_of(news, [](const DamagedCopy& copy) {
                            return copy.kind == StoreKind::Game;
                        }));
            const std::optional<std::string> copy = ReadFile(data + "/store.json.damaged-1");
            EXPECT_TRUE(left.Get("SaveData") == "garbage" || (copy && copy->find("SaveData") != std::string::npos));
            EXPECT_THAT(log.TakeLines(), Each(HasSubstr("damaged")));
        }
        EXPECT_GT(ended, 10) << way.name;
    }
}

TEST_F(DataFolderHold, TheStartRemovesWhatItsOwnWritesLeftAndNothingElse) {
    const std::string own[] = {"store.json.new-Ab12Cd",
                               "backup.json.new-000000",
                               "records.json.new-zzzzzz",
                               "untold.json.new-Q1w2E3",
                               "picture-20260101-101010.jpg.new-xYz123",
                               "picture-20260101-101010-2.jpg.new-aaaaaa",
                               "game.lock.new-abcdef"};
    // Each name misses in one respect what the game's own temporary files look like. "photos" has
    // six letters, but "cat" is no file of the game's; "abc" and "abcdefg" have three and seven
    // letters; "ab.cd!" has signs other than letters and digits; the picture's name has no date.
    const std::string players[] = {
        "cat.new-photos",        "notes.json.new-abcdef",          "store.json.new-abc", "store.json.new-abcdefg",
        "store.json.new-ab.cd!", "picture-holiday.jpg.new-abcdef", ".new-abcdef",        "game.lock.new-abcdefg"};
    // The name fits the pattern in full, six letters included, so only its being a folder keeps
    // it.
    fs::create_directories(data + "/records.json.new-folder");
    for (const std::string& name : own) std::ofstream(data + "/" + name) << "left by a kill";
    for (const std::string& name : players) std::ofstream(data + "/" + name) << "the player's";

    const DesktopPlatform desktop(Settings());
    for (const std::string& name : own) EXPECT_FALSE(fs::exists(data + "/" + name)) << name;
    for (const std::string& name : players) EXPECT_EQ(ReadFile(data + "/" + name), "the player's") << name;
    EXPECT_TRUE(fs::is_directory(data + "/records.json.new-folder"));
}

TEST_F(DataFolderHold, AFolderThatCannotBeReadThroughDoesNotEndTheStart) {
    const auto fill = [this] {
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data + "/store.json") << R"({"SaveData": "day 5"})";
        std::ofstream(data + "/records.json") << "[[[[";
        std::ofstream(data + "/records.json.damaged-1") << "[[";
        std::ofstream(data + "/store.json.new-Ab12Cd") << "left by a kill";
        std::ofstream(data + "/picture-20260101-101010.jpg") << "a picture";
    };
    fill();
    std::vector<int> listings;
    {
        // A first run with nothing failing notes which of the start's calls read a directory. The
        // numbers hold for the later runs because fill puts the same files in place each time.
        const Saboteur watcher;
        const DesktopPlatform desktop(Settings());
        for (int call = 0; call < std::ssize(watcher.Calls()); ++call) {
            if (watcher.Calls()[call] == "readdir") listings.push_back(call);
        }
    }
    EXPECT_GT(listings.size(), 10U);
    for (const int victim : listings) {
        SCOPED_TRACE(Format("call {0} fails", victim));
        fill();
        log.TakeLines();
        const Saboteur saboteur(victim, EIO);
        DesktopPlatform desktop(Settings());
        EXPECT_EQ(desktop.Store().Get("SaveData"), "day 5");
        // With the listing cut short, the game may not know that number 1 is taken. It must then
        // leave the damaged records in place or find number 2, and not rename them over the older
        // copy.
        EXPECT_EQ(ReadFile(data + "/records.json.damaged-1"), "[[") << "no copy is written over";
        EXPECT_TRUE(ReadFile(data + "/records.json") == "[[[[" || ReadFile(data + "/records.json.damaged-2") == "[[[[");
    }
    // Which lines are logged depends on the call that failed, so the last round's are dropped
    // unread for TearDown.
    log.TakeLines();
}

TEST_F(DataFolderHold, WithoutAHomeNothingIsWrittenAndThePlayerIsTold) {
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    // Copied into a string at once, because getpwuid returns a pointer to storage that its next
    // call may overwrite.
    const std::string fromAccount = std::string(account->pw_dir) + "/.local/share/solvarra";
    EXPECT_TRUE(StepsHold({"no home is set", "the folder is the account's"}, [&](const StepCheck& check) {
        check(unsetenv("XDG_DATA_HOME") == 0 && unsetenv("HOME") == 0);
        check(UserDataFolder() == fromAccount);
    }));
    EXPECT_TRUE(
        StepsHold({"an empty and a relative home are set", "the folder is the account's"}, [&](const StepCheck& check) {
            check(setenv("HOME", "", 1) == 0 && setenv("XDG_DATA_HOME", "relative", 1) == 0);
            check(UserDataFolder() == fromAccount);
        }));
    if (geteuid() == 0) {
        // Looks for a user number without an account, so that neither the environment nor the
        // account can name a home. Taking it on cannot be undone, which is why the step runs in a
        // child, and only root may do it.
        uid_t stranger = 50000;
        while (getpwuid(stranger)) ++stranger;
        EXPECT_TRUE(StepsHold({"no home is set", "taking on an account that has none", "there is no folder"},
                              [&](const StepCheck& check) {
                                  check(unsetenv("XDG_DATA_HOME") == 0 && unsetenv("HOME") == 0);
                                  check(setuid(stranger) == 0);
                                  check(UserDataFolder().empty());
                              }));
    }

    DesktopPlatform homeless({"", 1, "English", &clock});
    EXPECT_EQ(homeless.Watch().TakeDamaged(),
              (std::vector<DamagedCopy>{{StoreKind::Game, "", StoreNewsKind::NoFolder}}));
    homeless.Store().Set("SaveData", "day 1");
    // Without a folder there is nothing to write, and Flush reports success, so the game does not
    // complain at every save. The player has already had the news above.
    EXPECT_TRUE(homeless.Store().Flush());
    EXPECT_FALSE(homeless.GetServices().sharing.WritePicture("picture.jpg", "jpeg"));
    // Joining an empty folder name and a file name with a slash gives a path at the root of the
    // file system, which is where stray files would turn up.
    EXPECT_FALSE(fs::exists("/store.json"));
    EXPECT_FALSE(fs::exists("/picture.jpg"));
}

TEST_F(DataFolderHold, NoStartWaitsOnAPipeInTheFolder) {
    for (const char* name : {"store.json", "backup.json", "records.json", "untold.json"}) {
        SCOPED_TRACE(name);
        fs::remove_all(data);
        for (const char* file : {"store.json", "backup.json", "records.json"}) {
            FileStore store(Format("{0}/{1}", data, file));
            store.Set("SaveData", "day 12");
            ASSERT_TRUE(store.Flush());
        }
        const std::string pipe = Format("{0}/{1}", data, name);
        fs::remove(pipe);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

        // The same two checks run for all four names, and this flag makes the one that does not
        // apply hold by itself. A pipe in place of a store is set aside like a damaged file, while
        // one at untold.json costs one log line and no news.
        const bool untold = std::string_view(name) == "untold.json";
        const auto start = [&](const StepCheck& check) {
            DesktopPlatform second(Settings());
            const std::vector<DamagedCopy> news = second.Watch().TakeDamaged();
            const std::vector<std::string> lines = log.TakeLines();
            check(!untold || (lines.size() == 1 && lines[0].find("untold.json cannot be read") != std::string::npos &&
                              news.empty() && second.Store().Get("SaveData") == "day 12"));
            check(untold || (lines.size() == 1 && lines[0].find("is damaged and is set aside") != std::string::npos &&
                             news.size() == 1 && news[0].path == pipe + ".damaged-1"));
        };
        EXPECT_TRUE(StepsHold({"the untold news that cannot be read is said, and the game is kept",
                               "a store that is a pipe is set aside and told"},
                              start, {.limit = std::chrono::seconds(10)}))
            << "out of time: the start waited on the pipe";
    }
}

// The language is compared as a whole code, so "kok" is not taken for "ko". In a list such as
// "de:en" the first entry counts, and Chinese is told apart by its region.
TEST(DesktopPlatform, NamesTheLanguageOfALocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_CN", "ChineseSimplified"},
        {"de:en", "German"},
        {"kok_IN", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(DateTime, KnowsTheCalendarAndSignedSpans) {
    EXPECT_FALSE(DateTime::From({2025, 2, 29}));
    // A month of 257 becomes 1 when it is cut to eight bits, so it would pass for January if it
    // were narrowed before the range check.
    EXPECT_FALSE(DateTime::From({2025, 257, 1}));
    const DateTime start = DateTime::From({1968, 2, 28, 23, 59, 30}).value();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Added to 23:59:30 they give 01:01:35 on
    // the next day, which is 29 February as 1968 is a leap year. The date lies before 1970, so a
    // count of seconds from there is negative.
    const DateTime later = start + TimeSpan{3725};
    EXPECT_EQ(later.ToParts(), (DateTime::Parts{1968, 2, 29, 1, 1, 35}));

    const TimeSpan back = start - later;
    // The span is -3725 seconds, and each part carries the sign. Rounding towards minus infinity
    // would give -2 hours instead of -1.
    EXPECT_EQ((std::array{back.Hours(), back.Minutes(), back.Seconds()}), (std::array{-1, -2, -5}));
}

}  // namespace
}  // namespace solvarra
