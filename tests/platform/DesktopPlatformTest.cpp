#include "platform/desktop/DesktopPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/local/AnswerQueue.h"
#include "platform/services/Services.h"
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
    fs::create_directory(path + ".new");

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
        {"nested deep", write(R"({"key": )" + std::string(FileStore::kMostBytes - 8, '['))},
        {"larger than any save", write(std::string(FileStore::kMostBytes + 1, ' ') + "{}")},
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
    EXPECT_THAT(DamagedCopies(), ElementsAre(4, 5, 6, 7, 8));
    EXPECT_EQ(ReadFile(path + ".damaged-4"), R"({"key": )" + std::string(FileStore::kMostBytes - 8, '['));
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
        EXPECT_FALSE(fs::exists(fs::symlink_status(written + ".new")));
    }
    EXPECT_EQ(FileStore(path).Get("key"), "new");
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
