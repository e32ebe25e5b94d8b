#include "platform/desktop/DesktopPlatform.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
#include "support/HoldingGame.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Store : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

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
            if (name.starts_with(prefix)) numbers.push_back(std::stoi(name.substr(prefix.size())));
        }
        std::ranges::sort(numbers);
        return numbers;
    }

    LogRecorder log;
    TemporaryFolder folder;
    StoreWatch watch;
    const std::string path = folder.Path() + "/data/store.json";
};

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
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut off", write(R"({"key": "val)")},
        {"no texts", write(R"({"key": 7})")},
        {"no object", write(R"("key")")},
        {"a key twice, the last one empty", write(R"({"key": "day 9", "key": ""})")},
        {"nested deep", write(R"({"key": )" + std::string(FileStore::kMostBytesRead - 8, '['))},
        {"larger than any save", write(std::string(FileStore::kMostBytesRead + 1, ' ') + "{}")},
        {"larger than memory",
         [this] { std::ofstream(path) << "{}", fs::resize_file(path, std::uintmax_t{64} << 30); }},
        {"a folder", [this] { fs::create_directories(path + "/inside"); }},
        {"a link to nowhere", [this] { fs::create_symlink(folder.Path() + "/nowhere", path); }},
    };
    for (int made = 1; const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(Save("value"));
        fs::remove(path);
        make();
        const auto start = std::chrono::steady_clock::now();

        const FileStore store(path, &watch);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_TRUE(store.Values().empty());
        const std::string copy = Format("{0}.damaged-{1}", path, made);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(copy)));
        const std::vector<DamagedCopy> found = watch.TakeDamaged();
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0].path, copy);
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is damaged and is set aside as " + copy)));
        ++made;
    }
    EXPECT_THAT(DamagedCopies(), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_EQ(ReadFile(path + ".damaged-5"), R"({"key": )" + std::string(FileStore::kMostBytesRead - 8, '['));
}

TEST_F(Store, WhatIsSetAsideWaitsWhileItCannotBeWritten) {
    ASSERT_TRUE(Save("unreadable"));
    FileStore store(path, &watch);
    {
        const Saboteur readOnly("open", EACCES);
        EXPECT_FALSE(store.SetAside({"key"}));
        store.Set("SaveData", "a new game");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.TakeLines().size(), 2U);
    }
    EXPECT_EQ(FileStore(path).Get("key"), "unreadable") << "the store is not written without it";

    EXPECT_TRUE(store.Flush());
    const FileStore next(path);
    EXPECT_EQ(next.Values(), (KeyValueStore::Map{{"SaveData", "a new game"}}));
    EXPECT_EQ(FileStore(path + ".damaged-1").Get("key"), "unreadable");
}

TEST_F(Store, AReadThatFailsIsTriedAgainAndWhileItFailsTheFileIsLeftAsItIs) {
    const std::pair<const char*, int> failures[] = {{"read", EIO}, {"read", ENOMEM}, {"read", EAGAIN}, {"open", EIO}};
    for (const auto& [call, error] : failures) {
        SCOPED_TRACE(Format("{0}: {1}", call, std::strerror(error)));
        ASSERT_TRUE(Save("day 12"));
        const std::map<std::string, std::string> before = FilesIn(folder.Path() + "/data");
        {
            // A network home that fails for a moment.
            const Saboteur once(call, error, 1);
            EXPECT_EQ(FileStore(path, &watch).Get("key"), "day 12");
        }
        EXPECT_THAT(watch.TakeDamaged(), testing::IsEmpty());

        std::optional<FileStore> store;
        {
            const Saboteur always(call, error);
            store.emplace(path, &watch);
        }
        EXPECT_TRUE(store->Values().empty());
        EXPECT_EQ(watch.TakeDamaged(),
                  (std::vector<DamagedCopy>{{StoreKind::Game, path, StoreNewsKind::Unreadable, std::strerror(error)}}));
        EXPECT_THAT(log.TakeLines(),
                    ElementsAre(HasSubstr(Format("{0} cannot be read now: {1}", path, std::strerror(error)))));
        // It can be read now, but it is not written over: the game that runs is not the one in it.
        store->Set("key", "day 1");
        EXPECT_FALSE(store->Flush());
        EXPECT_FALSE(store->Flush());
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is not written over"), HasSubstr("is not written over")));
        EXPECT_EQ(FilesIn(folder.Path() + "/data"), before);
        EXPECT_EQ(FileStore(path).Get("key"), "day 12");
        // Once the player has moved it away, the game is saved again.
        fs::rename(path, folder.Path() + "/day 12.json");
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(FileStore(path).Get("key"), "day 1");
        fs::remove(folder.Path() + "/day 12.json");
    }
}

/// Runs `start` in a process of its own, and answers how it ended: its exit code, or -1 if it had to be ended.
int WithinSeconds(int seconds, const std::function<int()>& start) {
    const pid_t child = fork();
    if (child == 0) _exit(start());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = -1;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Store, NoReadWaitsOnAPipeThatTakesTheStoresPlace) {
    ASSERT_TRUE(Save("day 12"));
    // Swapped in and out as fast as can be, so that one turns up between any two looks at the name.
    const int ended = WithinSeconds(10, [this] {
        const std::string file = path + ".file";
        const std::string pipe = path + ".pipe";
        std::atomic<bool> done = false;
        std::thread swapper([&] {
            while (!done) {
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
        swapper.join();
        return found > 0 ? 0 : 1;
    });
    EXPECT_EQ(ended, 0) << "-1: a read waited on the pipe";
}

/// Two stores in one folder, as the game's and the records are.
class StoreWrites : public Store, public Tracked {
protected:
    StoreWrites() {
        watch.SetListener({{this, [this](const WriteFailure& failure) { failures.push_back(failure); }},
                           {this, [this] { ++writtenAgain; }}});
    }

    /// Flushes both with new values, and tells how many were written.
    int FlushBoth() {
        ++round;
        game.Set("key", Format("{0}", round));
        records.Set("key", Format("{0}", round));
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
    const auto every = [](const char* call, int error) {
        return [call, error](std::optional<Saboteur>& saboteur) { saboteur.emplace(call, error); };
    };
    const Way ways[] = {
        {"the disk is full", every("write", ENOSPC), WriteProblem::DiskFull},
        {"over the quota", every("fsync", EDQUOT), WriteProblem::DiskFull},
        {"a folder that is not the user's", every("open", EACCES), WriteProblem::FolderNotWritable},
        {"a read-only file system", every("rename", EROFS), WriteProblem::FolderNotWritable},
        {"a file where the folder should be",
         [this](std::optional<Saboteur>&) {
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
        ASSERT_EQ(failures.size(), 1U);
        EXPECT_EQ(failures[0].problem, way.problem);
        EXPECT_EQ(failures[0].folder, folder.Path() + "/data");
        EXPECT_EQ(log.TakeLines().size(), 4U);

        // Whatever it is, a file or the folder with the stores in it.
        std::error_code ignored;
        fs::remove(folder.Path() + "/data", ignored);
        EXPECT_TRUE(records.Flush());
        EXPECT_EQ(writtenAgain, 1);
        EXPECT_EQ(FileStore(path).Get("key"), Format("{0}", round)) << "the game's store tried again";
        failures.clear();
        writtenAgain = 0;
    }
}

TEST_F(Store, NeverWritesThroughALinkAtTheTemporaryName) {
    AnswerQueue answers;
    PlainScreens screens;
    FolderSharing sharing(folder.Path() + "/data", answers, screens);
    const std::pair<std::string, std::function<void()>> writers[] = {
        {path, [this] { Save("new"); }},
        {folder.Path() + "/data/picture.jpg", [&] { sharing.WritePicture("picture.jpg", "jpeg"); }},
    };
    const std::string victim = folder.Path() + "/victim";
    for (const auto& [written, write] : writers) {
        SCOPED_TRACE(written);
        std::ofstream(victim) << "victim";
        fs::permissions(victim, fs::perms(0644));
        fs::create_directories(folder.Path() + "/data");
        fs::create_symlink(victim, written + ".new");

        write();
        EXPECT_EQ(ReadFile(victim), "victim");
        EXPECT_EQ(fs::status(victim).permissions(), fs::perms(0644));
        EXPECT_EQ(fs::symlink_status(written).type(), fs::file_type::regular);
        EXPECT_EQ(fs::status(written).permissions(), fs::perms(0600));
        EXPECT_EQ(fs::symlink_status(written + ".new").type(), fs::file_type::symlink);
        fs::remove(written + ".new");
    }
    EXPECT_EQ(FileStore(path).Get("key"), "new");
}

TEST_F(StoreWrites, AFolderThatCannotBeSyncedStillSaves) {
    for (const int refusal : {EINVAL, ENOTSUP}) {
        SCOPED_TRACE(refusal);
        const Saboteur saboteur("fsync folder", refusal);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(FlushBoth(), 2);
        game.Set("stray", "a key that the game does not use");
        EXPECT_TRUE(game.SetAside({"stray"}));
    }
    EXPECT_THAT(failures, testing::IsEmpty());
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
        EXPECT_FALSE(game.SetAside({"stray"}));
        for (int retry = 0; retry < 10; ++retry) EXPECT_FALSE(game.Flush());
        EXPECT_THAT(DamagedCopies(), ElementsAre(2, 3, 4, 5, 6));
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

    game.Set("key", std::string(FileStore::kMostBytesWritten, 'p'));
    EXPECT_FALSE(game.Flush());
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].problem, WriteProblem::TooLarge);
    EXPECT_EQ(failures[0].folder, folder.Path() + "/data");
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("more than it may")));
    EXPECT_EQ(FileStore(path).Get("key").size(), FileStore::kMostBytesWritten - 16) << "the old file is kept";
}

TEST_F(Store, AFileThatMayNotBeOpenedIsLeftAsItIsAndNeverWrittenOver) {
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNoGroup = 65534;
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

    const pid_t child = fork();
    if (child == 0) {
        int step = 0;
        const auto check = [&step](bool holds) {
            ++step;
            if (!holds) _exit(step);
        };
        check(!root || (setgroups(0, nullptr) == 0 && setgid(kNoGroup) == 0 && setuid(kNobody) == 0));
        ManualClock clock;
        DesktopPlatform desktop({data, 1, "English", &clock});
        check(desktop.Store().Values().empty());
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
        _exit(0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed";

    std::map<std::string, std::string> after = FilesIn(data);
    EXPECT_EQ(FileStore(files[0]).Get("SaveData"), "a new game");
    after.erase(files[0]);
    EXPECT_EQ(after.extract(data + "/theirs.json").mapped(), before.at(files[0]));
    struct stat theirs {};
    ASSERT_EQ(stat((data + "/theirs.json").c_str(), &theirs), 0);
    EXPECT_EQ(theirs.st_uid, geteuid());
    EXPECT_EQ(fs::status(data + "/theirs.json").permissions(), mode);
    EXPECT_EQ(after.at(files[1]), before.at(files[1]));
    EXPECT_EQ(after.at(files[2]), before.at(files[2]));
    EXPECT_THAT(DamagedCopies(), testing::IsEmpty());
}

/// The data folder as a game's platform holds it.
class DataFolderHold : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    DesktopSettings Settings() { return {data, 1, "English", &clock}; }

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
    const std::map<std::string, std::string> before = FilesIn(data);
    {
        const HoldingGame other(data);
        ASSERT_TRUE(other.Holds());
        DesktopPlatform second(Settings());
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
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("records.json is damaged")));
}

TEST_F(DataFolderHold, WithoutAHomeNothingIsWrittenAndThePlayerIsTold) {
    const auto inChild = [](const std::function<bool()>& holds) {
        const pid_t child = fork();
        if (child == 0) _exit(holds() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    const std::string fromAccount = std::string(account->pw_dir) + "/.local/share/solvarra";
    EXPECT_TRUE(inChild(
        [&] { return unsetenv("XDG_DATA_HOME") == 0 && unsetenv("HOME") == 0 && UserDataFolder() == fromAccount; }));
    EXPECT_TRUE(inChild([&] {
        return setenv("HOME", "", 1) == 0 && setenv("XDG_DATA_HOME", "relative", 1) == 0 &&
               UserDataFolder() == fromAccount;
    }));
    if (geteuid() == 0) {
        uid_t stranger = 50000;
        while (getpwuid(stranger)) ++stranger;
        EXPECT_TRUE(inChild([&] {
            return unsetenv("XDG_DATA_HOME") == 0 && unsetenv("HOME") == 0 && setuid(stranger) == 0 &&
                   UserDataFolder().empty();
        }));
    }

    DesktopPlatform homeless({"", 1, "English", &clock});
    EXPECT_EQ(homeless.Watch().TakeDamaged(),
              (std::vector<DamagedCopy>{{StoreKind::Game, "", StoreNewsKind::NoFolder}}));
    homeless.Store().Set("SaveData", "day 1");
    EXPECT_TRUE(homeless.Store().Flush());
    EXPECT_FALSE(homeless.GetServices().sharing.WritePicture("picture.jpg", "jpeg"));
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

        const int ended = WithinSeconds(10, [&] {
            DesktopPlatform second(Settings());
            const std::vector<DamagedCopy> news = second.Watch().TakeDamaged();
            const std::vector<std::string> lines = log.TakeLines();
            if (std::string_view(name) == "untold.json")
                return lines.size() == 1 && lines[0].find("untold.json cannot be read") != std::string::npos &&
                               news.empty() && second.Store().Get("SaveData") == "day 12"
                           ? 0
                           : 1;
            return lines.size() == 1 && lines[0].find("is damaged and is set aside") != std::string::npos &&
                           news.size() == 1 && news[0].path == pipe + ".damaged-1"
                       ? 0
                       : 2;
        });
        EXPECT_EQ(ended, 0) << "-1: the start waited on the pipe";
    }
}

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
    EXPECT_FALSE(DateTime::From({2025, 257, 1}));
    const DateTime start = DateTime::From({1968, 2, 28, 23, 59, 30}).value();
    const DateTime later = start + TimeSpan{3725};
    EXPECT_EQ(later.ToParts(), (DateTime::Parts{1968, 2, 29, 1, 1, 35}));

    const TimeSpan back = start - later;
    EXPECT_EQ((std::array{back.Hours(), back.Minutes(), back.Seconds()}), (std::array{-1, -2, -5}));
}

}  // namespace
}  // namespace solvarra
