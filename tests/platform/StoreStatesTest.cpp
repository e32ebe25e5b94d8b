#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a store does with the file that it finds at its name, and with the copies beside it.
class StoreStates : public testing::Test, public Tracked {
protected:
    StoreStates() {
        fs::create_directories(data);
        watch.SetListener(
            {{this, [this](const WriteFailure& failure) { failures.push_back(failure); }}, {this, [] {}}});
    }
    void TearDown() override { EXPECT_THAT(log.TakeLines(), IsEmpty()); }

    static void Write(const std::string& file, const std::string& content) { std::ofstream(file) << content; }

    LogRecorder log;
    TemporaryFolder folder;
    StoreWatch watch;
    std::vector<WriteFailure> failures;
    const std::string data = folder.Path() + "/data";
    const std::string path = data + "/store.json";
    const std::string day40 = R"({"SaveData": "day 40"})";
};

TEST_F(StoreStates, AFileThatCouldNotBeReadOrLookedAtIsNeverWrittenOver) {
    struct Way {
        const char* name;
        /// What fails while the store reads its file, the first of them a call that it makes; and at its first save.
        std::vector<std::pair<std::string, int>> atStart, atFirstSave;
        StoreNewsKind news;
        WriteProblem refusal;
    };
    const Way ways[] = {
        {"a network home that fails every read and every look",
         {{"look", EIO}, {"read", EIO}},
         {{"look", EIO}},
         StoreNewsKind::Unreadable,
         WriteProblem::FileUnreadable},
        {"every read fails, and the looks only later",
         {{"read", EIO}},
         {{"look", EIO}},
         StoreNewsKind::Unreadable,
         WriteProblem::FileUnreadable},
        {"an open refused whatever the permissions say",
         {{"open", EACCES}},
         {},
         StoreNewsKind::NotPermitted,
         WriteProblem::FileNotPermitted},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Write(path, day40);
        failures.clear();
        std::optional<FileStore> store;
        {
            const Saboteur saboteur(way.atStart);
            store.emplace(path, &watch);
            EXPECT_THAT(saboteur.Calls(), Contains(way.atStart.front().first)) << "the store makes that call";
        }
        EXPECT_TRUE(store->Values().empty());
        const std::vector<DamagedCopy> news = watch.TakeDamaged();
        ASSERT_EQ(news.size(), 1U);
        EXPECT_EQ(news[0].path, path);
        EXPECT_EQ(news[0].news, way.news);
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("It is left as it is")));

        // A new game's first day, then the saves once the home has recovered.
        store->Set("SaveData", "day 1");
        {
            const Saboteur saboteur(way.atFirstSave);
            EXPECT_FALSE(store->Flush());
        }
        EXPECT_FALSE(store->Flush());
        EXPECT_FALSE(store->Flush());
        ASSERT_EQ(failures.size(), 1U);
        EXPECT_EQ(failures[0].problem, way.refusal);
        EXPECT_EQ(failures[0].folder, path);
        EXPECT_THAT(log.TakeLines(), Each(HasSubstr("not written over")));
        EXPECT_EQ(ReadFile(path), day40);
        EXPECT_THAT(FilesIn(data), ElementsAre(testing::Key(path)));

        // The player moves it away: the game is saved again, and the next start reads what was left.
        fs::rename(path, data + "/day 40.json");
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(FileStore(path).Get("SaveData"), "day 1");
        fs::rename(data + "/day 40.json", path);
        EXPECT_EQ(FileStore(path).Get("SaveData"), "day 40");
    }
}

TEST_F(StoreStates, AFolderAtAStoresNameOrACopysIsThePlayersAndIsKept) {
    // A folder at the store's name, with the player's things in it.
    fs::create_directories(path + "/photos");
    Write(path + "/keep.txt", "the player's");
    {
        FileStore store(path, &watch);
        EXPECT_EQ(watch.TakeDamaged(),
                  (std::vector<DamagedCopy>{{StoreKind::Game, path, StoreNewsKind::NotPermitted}}));
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr(path + " may not be opened: Is a directory")));
        store.Set("SaveData", "day 1");
        EXPECT_FALSE(store.Flush());
        ASSERT_EQ(failures.size(), 1U);
        EXPECT_EQ(failures[0].problem, WriteProblem::FileNotPermitted);
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is not written over")));
    }
    EXPECT_EQ(ReadFile(path + "/keep.txt"), "the player's");
    EXPECT_TRUE(fs::is_directory(path + "/photos"));
    fs::remove_all(path);

    // Among the copies: a folder and a link that bear the copies' names, and the game's own older copies.
    fs::create_directories(path + ".damaged-1");
    Write(path + ".damaged-1/keep.txt", "the player's");
    Write(folder.Path() + "/elsewhere", "the player's");
    fs::create_symlink(folder.Path() + "/elsewhere", path + ".damaged-2");
    for (int copy = 3; copy <= 6; ++copy) Write(Format("{0}.damaged-{1}", path, copy), "an older copy");
    for (const int made : {7, 8}) {
        Write(path, "{");
        const FileStore store(path, &watch);
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr(Format("is set aside as {0}.damaged-{1}", path, made))));
    }
    watch.TakeDamaged();
    EXPECT_EQ(ReadFile(path + ".damaged-1/keep.txt"), "the player's");
    EXPECT_EQ(fs::symlink_status(path + ".damaged-2").type(), fs::file_type::symlink);
    EXPECT_EQ(ReadFile(folder.Path() + "/elsewhere"), "the player's");
    // Only plain files count among the few that are kept.
    for (const int dropped : {3}) EXPECT_FALSE(fs::exists(Format("{0}.damaged-{1}", path, dropped)));
    for (const int kept : {4, 5, 6, 7, 8}) EXPECT_TRUE(fs::exists(Format("{0}.damaged-{1}", path, kept)));
}

TEST_F(StoreStates, ADamagedStoreIsSetAsideUnderANameThatTheFileSystemTakes) {
    // Names that the game never gives: the next copy's name after this one would be too long for any file system.
    const std::string longest = path + ".damaged-" + std::string(236, '9');
    Write(longest, "the player's");
    Write(path, "{");
    {
        const FileStore store(path, &watch);
        EXPECT_EQ(watch.TakeDamaged(), (std::vector<DamagedCopy>{{StoreKind::Game, path + ".damaged-1"}}));
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is set aside as " + path + ".damaged-1")));
    }
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "{");
    EXPECT_EQ(ReadFile(longest), "the player's");

    // A folder that its owner may search and write but not list: a free name is found without a listing.
    Write(path, "[");
    const auto player = [&](const StepCheck& check) {
        ManualClock clock;
        DesktopPlatform desktop({data, 1, "English", &clock});
        check(desktop.Watch().TakeDamaged() == std::vector<DamagedCopy>{{StoreKind::Game, path + ".damaged-2"}});
        check(ReadFile(path + ".damaged-2") == "[" && ReadFile(path + ".damaged-1") == "{");
        desktop.Store().Set("SaveData", "day 1");
        check(desktop.Store().Flush());
        check(FileStore(path).Get("SaveData") == "day 1");
    };
    if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNoGroup), 0);
        }
        ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNoGroup), 0);
    }
    fs::permissions(data, fs::perms(0300));
    EXPECT_TRUE(StepsHold(
        {
            "the damaged store is told under a free name",
            "it is set aside there, beside the older copy",
            "the game is saved",
            "the store holds the game",
        },
        player, {.asPlayer = true, .limit = std::chrono::seconds(20)}));
    fs::permissions(data, fs::perms(0700));
    EXPECT_EQ(ReadFile(longest), "the player's");
}

TEST_F(StoreStates, TheCopyJustSetAsideIsKeptWhateverCameBesideItMeanwhile) {
    Write(path, "{\"SaveData\": \"day 9");
    std::optional<FileStore> store;
    {
        // The copy's name is chosen at the start, but it cannot be moved there yet.
        const Saboteur saboteur("rename", EIO);
        store.emplace(path, &watch);
    }
    EXPECT_EQ(watch.TakeDamaged(), (std::vector<DamagedCopy>{{StoreKind::Game, path + ".damaged-1"}}));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("cannot be set aside")));
    // Newer copies, restored by the player from elsewhere.
    for (int copy = 2; copy <= 6; ++copy) Write(Format("{0}.damaged-{1}", path, copy), "a restored copy");

    store->Set("SaveData", "day 1");
    EXPECT_TRUE(store->Flush());
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is set aside as " + path + ".damaged-1")));
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "{\"SaveData\": \"day 9");
    EXPECT_FALSE(fs::exists(path + ".damaged-2"));
}

TEST(PlainFileRead, AFileIsReadUpToItsLimitAndNoByteMore) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/file";
    constexpr std::size_t kLimit = 64;
    std::ofstream(file) << std::string(kLimit, 'x');
    EXPECT_EQ(ReadPlainFile(file, kLimit).outcome, ReadOutcome::Read) << "exactly the limit";
    EXPECT_EQ(ReadPlainFile(file, kLimit - 1).outcome, ReadOutcome::TooLarge);
    // A file that holds more by the time it is read than its size said when it was looked at, as one that grows
    // meanwhile does: the system's own files are always so.
    const FileRead grown = ReadPlainFile("/proc/self/status", kLimit);
    EXPECT_EQ(grown.outcome, ReadOutcome::TooLarge) << grown.content.size() << " bytes";
    EXPECT_THAT(grown.content, IsEmpty());
    ASSERT_GT(ReadPlainFile("/proc/self/status").content.size(), kLimit);
}

TEST_F(StoreStates, CopiesAfterTheLargestNumberAreNumberedFromOneAgain) {
    // The largest number that the game gives: one damaged store after another is still set aside, and saved over.
    const std::string largest = path + ".damaged-" + std::string(18, '9');
    Write(largest, "an old copy");
    for (const char* damage : {"{", "["}) {
        SCOPED_TRACE(damage);
        Write(path, damage);
        FileStore store(path, &watch);
        watch.TakeDamaged();
        store.Set("SaveData", "day 1");
        EXPECT_TRUE(store.Flush());
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is set aside as")));
    }
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "{");
    EXPECT_EQ(ReadFile(path + ".damaged-2"), "[");
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(StoreStates, ADamagedStoreIsNeverMovedOverAFileThatTookItsCopysNameMeanwhile) {
    Write(path, "{");
    Saboteur saboteur;
    saboteur.Before("rename", [&] { Write(path + ".damaged-1", "the player's"); });
    {
        const FileStore store(path, &watch);
        EXPECT_EQ(watch.TakeDamaged(), (std::vector<DamagedCopy>{{StoreKind::Game, path + ".damaged-1"}}));
    }
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("is set aside as " + path + ".damaged-2")));
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "the player's");
    EXPECT_EQ(ReadFile(path + ".damaged-2"), "{");
}

TEST_F(StoreStates, WhereNoNameIsFreeForADamagedStoreThePlayerHearsThatItIsNotWrittenOver) {
    // Every name that the game would give is taken, by copies that the player keeps as folders.
    for (int copy = 1; copy <= 10'000; ++copy) fs::create_directory(Format("{0}.damaged-{1}", path, copy));
    fs::create_directory(path + ".damaged-" + std::string(18, '9'));
    Write(path, "{");
    FileStore store(path, &watch);
    watch.TakeDamaged();
    store.Set("SaveData", "day 1");
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(failures.size(), 1U);
    // The folder itself can be written: the damaged file is what stays, and is not written over.
    EXPECT_EQ(failures[0].problem, WriteProblem::FileUnreadable);
    EXPECT_EQ(failures[0].folder, path);
    EXPECT_EQ(ReadFile(path), "{");
    EXPECT_THAT(log.TakeLines(), Each(HasSubstr("cannot be set aside")));
}

}  // namespace
}  // namespace solvarra
