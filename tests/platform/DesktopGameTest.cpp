/*
 * Plays the whole game on the desktop platform in a temporary folder, harms that folder or makes
 * system calls fail, and checks what the player is told and what is left on disk. A typical
 * scenario saves a game, ends it, changes the files, and calls ReadFolder, which builds a new
 * platform on the same folder; Start then runs the game on it. The platform looks at the files
 * while it is being built, so a Saboteur or LogRecorder for that step has to exist before
 * ReadFolder. Lines logged by the running game are taken from the driver's log instead. The folder
 * and the clock outlive each platform, which is how one test can play several process lifetimes in
 * a row.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/ImageFile.h"
#include "engine/widgets/RawImage.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileStore.h"
#include "popups/records/ReportDetailPopup.h"
#include "popups/settings/OptionPopup.h"
#include "progression/report/RestaurantGradeUpgradePopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"
#include "support/Child.h"
#include "support/GameTest.h"
#include "support/HoldingGame.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

using testing::Each;
using testing::HasSubstr;

/// The real game on the real desktop, with a data folder of its own.
class DesktopGame : public GameScenario {
protected:
    // A platform exists before the test body runs, so a test may call Start at once. One that
    // changes the files first has to call ReadFolder again, or the platform would still know the
    // folder as it was.
    DesktopGame() { ReadFolder(); }

    // The same clock is handed to the platform in ReadFolder, so the scenario's waits and the
    // platform share one time.
    ManualClock& Clock() override { return clock; }
    /// As a new process does.
    void ReadFolder(std::string systemLanguage = "English") {
        // The old platform lets go of the folder before the new one opens it; two at once would
        // look like two running games.
        desktop.reset();
        desktop.emplace(DesktopSettings{folder.Path(), 1, std::move(systemLanguage), &clock});
    }

    /// The message of what could not be read, which names the folder; then it is closed.
    void TellsOfDamage(std::string_view key) {
        // The whole text is compared, not a part of it, so a message with another reason or
        // another folder does not pass.
        const std::string told = Localize(key, OutsideText{folder.Path()});
        // A message that follows another comes in a popup of its own, while the first is still closing.
        WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == told; }, key);
        Wait(1);
        Shot(key);
        Tap("BtnConfirm");
        // The wait also ends when a different text appears. With two messages in a row the second
        // may follow at once, and waiting for an empty screen would then time out.
        WaitUntil([&] { return !Shows("Message/Desc") || TextOf("Message/Desc") != told; }, "the message to go");
    }

    std::string PathOf(std::string_view file) const { return Format("{0}/{1}", folder.Path(), file); }

    /// As the process ends: the game and its hold on the folder.
    void EndTheGame() {
        // The game goes first because it still uses the platform while it is torn down. The test
        // framework calls TearDown once more after the test body, so it has to bear being called
        // twice, and also without a platform.
        TearDown();
        desktop.reset();
    }

    /// A new start finds the game with that much gold, and enters its restaurant.
    void TheNextStartFindsTheGameWith(int gold) {
        // Building the platform anew means that the gold can come from the disk alone, not from
        // what the last run had in memory. The caller must have ended the running game before.
        ReadFolder();
        Start();
        EnterRestaurant();
        EXPECT_EQ(GameManager::Instance().gold(), gold);
    }

    // Members are destroyed in reverse order, so the platform goes first, while the clock it
    // points to and the folder it works in are still there. Keep the platform last.
    TemporaryFolder folder;
    ManualClock clock;
    std::optional<DesktopPlatform> desktop;
};

// Compares pixel by pixel: equal_to yields 1 or 0 for each pair, plus adds them up from 0.0, and
// the sum is divided by the number of pixels. With 3 of 4 pixels equal the result is 0.75. Bitmaps
// with different numbers of pixels share nothing; widths and heights are not compared. The bitmaps
// must not be empty, as the count is the divisor.
double ShareOfEqualPixels(const Bitmap& a, const Bitmap& b) {
    if (a.pixels.size() != b.pixels.size()) return 0;
    return std::inner_product(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), 0.0, std::plus(), std::equal_to()) /
           static_cast<double>(a.pixels.size());
}

// Follows one game through loss and recovery: saved and backed up, its store cut in half, started,
// the backup accepted, and started once more.
TEST_F(DesktopGame, ATruncatedSaveIsRecoveredFromTheOfferedBackup) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    // The backup offered further down comes from this call.
    PluginManager::Instance().SaveDataAtServer();
    TearDown();
    const std::string save = folder.Path() + "/store.json";
    // Half of the file is no complete JSON any more, so the store as a whole cannot be parsed.
    std::filesystem::resize_file(save, std::filesystem::file_size(save) / 2);
    {
        // The damage is noticed while the platform is built, before there is a running game whose
        // log could be asked.
        LogRecorder log;
        ReadFolder();
        EXPECT_THAT(log.TakeLines(), testing::ElementsAre(HasSubstr("damaged")));
    }

    Start();
    TellsOfDamage("SystemMessage_SaveDamaged");
    WaitFor("LoadDataPopup");
    Wait(1);
    Shot("BackupOffered");
    // Day 1 is that of a new game: the backup is not taken over before the player agrees.
    EXPECT_EQ(GameManager::Instance().dayCount(), 1);
    Tap("BtnApply");
    Tap("BtnConfirm");
    EnterRestaurant();
    EXPECT_EQ(GameManager::Instance().gold(), 4321);

    // Gold in the running game could be in memory only. Another start shows that the recovered
    // game has also been written to the store.
    TearDown();
    TheNextStartFindsTheGameWith(4321);
    EXPECT_EQ(GameManager::Instance().dayCount(), 2);
}

// Runs a table of damages through the same steps. In each row the start must give exactly the
// listed messages, offer no backup, and leave in the live store nothing but a save.
TEST_F(DesktopGame, WhatCouldNotBeReadIsToldOnceAndKeptApart) {
    struct Damage {
        const char* name;
        // File names and what is written into them. An empty content stands for a file of enormous
        // size, which the loop makes.
        std::vector<std::pair<const char*, std::string>> files;
        /// What the start tells, in turn.
        std::vector<const char*> messages;
        /// Where the game starts.
        int dayCount;
    };
    // This is valid JSON, so the store can be read and the trouble starts with the save inside it.
    // The two further keys check that what does not belong in the live store is moved out as well.
    const std::string unreadable = R"({"SaveData": "garbage", "SaveData_Unreadable1": "older", "stray": "x"})";
    // The day count tells which game was started: 2 is the saved game, which survives damaged
    // records, and 1 is a new game after the save was lost.
    const Damage damages[] = {
        {"the store and the backup",
         {{"store.json", "{"}, {"backup.json", "{\"SaveData"}},
         {"SystemMessage_SaveDamaged"},
         1},
        {"a save that cannot be deciphered", {{"store.json", unreadable}}, {"SystemMessage_SaveDamaged"}, 1},
        {"a store larger than memory", {{"store.json", ""}}, {"SystemMessage_SaveDamaged"}, 1},
        {"the records", {{"records.json", "[[[["}}, {"SystemMessage_RecordsDamaged"}, 2},
        {"records that the game cannot take",
         {{"records.json", R"({"alltime/leaderboard_ranking": "always 99999999999999999999999999"})"}},
         {"SystemMessage_RecordsDamaged"},
         2},
        {"the store, the backup and the records",
         {{"store.json", "{"}, {"backup.json", "{"}, {"records.json", "[[[["}},
         {"SystemMessage_SaveDamaged", "SystemMessage_RecordsDamaged"},
         1},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Every row starts from a sound saved game, so that only the files listed in the row are
        // at fault.
        SaveGame();
        TearDown();
        for (const auto& [file, content] : damage.files) {
            // The stream is a temporary and is closed at the end of the statement, so the content
            // is in the file before its size is changed or the game reads it.
            std::ofstream(PathOf(file)) << content;
            // 64 << 30 bytes are 64 GiB. Growing a file this way writes no data, so on a file
            // system with sparse files it takes hardly any room.
            if (content.empty()) std::filesystem::resize_file(PathOf(file), std::uintmax_t{64} << 30);
        }
        // This recorder stays for the whole round, so it also takes what is logged between the
        // building of the platform and the start of the game.
        LogRecorder log;
        ReadFolder();
        Start();
        for (const char* message : damage.messages) TellsOfDamage(message);
        // Gives a message that is wrongly told again the time to appear; without the wait the next
        // check would pass too early.
        Wait(2);
        EXPECT_FALSE(Shows("Message/Desc")) << "told once";
        EXPECT_FALSE(Shows("LoadDataPopup"));
        EXPECT_EQ(GameManager::Instance().dayCount(), damage.dayCount);
        // Lines may have gone to the recorder or to the driver's log, so both are joined before
        // they are judged. A line that matches none of the known complaints fails the test.
        std::vector<std::string> lines = log.TakeLines();
        std::ranges::copy(driver->Log().TakeLines(), std::back_inserter(lines));
        EXPECT_THAT(lines, Each(testing::AnyOf(HasSubstr("damaged"), HasSubstr("cannot be read"), HasSubstr("Base64"),
                                               HasSubstr("does not use"))));
        // The live store holds the save alone, or nothing.
        const FileStore live(PathOf("store.json"));
        for (const auto& [key, value] : live.Values()) EXPECT_EQ(key, "SaveData");
        TearDown();
        // Files set aside in this round would otherwise be found by the next one.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // A new start on the new folder.
        ReadFolder();
    }
}

// While nothing can be renamed, the damaged store has to stay byte for byte as it was, although
// the game goes on and tries to save. Once renaming works, the damaged file is set aside and the
// new game is saved.
TEST_F(DesktopGame, WhatCouldNotBeReadInAFolderThatCannotBeWrittenIsToldAndNeverWrittenOver) {
    struct Damage {
        const char* name;
        std::string store;
        /// What the start tells, in turn.
        std::vector<const char*> messages;
        /// Whether the first save after the start fails for the first time.
        bool failsFirstThen;
    };
    // The rows differ in when the failure is first noticed. With the store cut short it is the
    // first save after the start that fails and says so. With the undecipherable save the start
    // itself has already failed to write, so that later save must keep quiet.
    const Damage damages[] = {
        {"a store cut short", R"({"SaveData": "day 4)", {"SystemMessage_SaveDamaged"}, true},
        // The start cannot keep it apart already, and says so.
        {"a save that cannot be deciphered",
         R"({"SaveData": "garbage"})",
         {"SystemMessage_SaveFailed_NotWritable", "SystemMessage_SaveDamaged"},
         false},
    };
    // Each tap changes a setting and thereby causes a save, which makes this the way to try one
    // save.
    const auto switchSound = [&] {
        Tap("BtnSound");
        Wait(1);
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        SaveGame();
        TearDown();
        std::ofstream(PathOf("store.json")) << damage.store;
        LogRecorder log;
        {
            // Nothing in the folder can be renamed, as in one that cannot be written.
            const Saboteur readOnly("rename", EACCES);
            ReadFolder();
            Start();
            for (const char* message : damage.messages) TellsOfDamage(message);
            EXPECT_EQ(GameManager::Instance().dayCount(), 1);
            // The settings are saved at once.
            Tap("BtnOption");
            switchSound();
            if (damage.failsFirstThen) TellsOfDamage("SystemMessage_SaveFailed_NotWritable");
            // The second failing save must not bring the message again.
            switchSound();
            EXPECT_FALSE(Shows("Message/Desc")) << "told once";
            // A file that is gone would not compare equal either, so this covers deletion as well
            // as overwriting.
            EXPECT_EQ(ReadFile(PathOf("store.json")), damage.store);
        }
        // The folder can be written again.
        switchSound();
        WaitUntil(
            [&] { return Shows("Message/Desc") && TextOf("Message/Desc") == Localize("SystemMessage_SavedAgain"); },
            "the news that the game is saved");
        Tap("BtnConfirm");
        // If the file set aside is missing, value_or yields an empty text and the check fails with
        // a readable message.
        EXPECT_THAT(ReadFile(PathOf("store.json.damaged-1")).value_or(""), HasSubstr("SaveData"));
        EXPECT_FALSE(FileStore(PathOf("store.json")).Values().empty());
        std::vector<std::string> lines = log.TakeLines();
        std::ranges::copy(driver->Log().TakeLines(), std::back_inserter(lines));
        EXPECT_THAT(lines, Each(testing::AnyOf(HasSubstr("damaged"), HasSubstr("cannot be read"), HasSubstr("Base64"),
                                               HasSubstr("Permission denied"), HasSubstr("could not be written"))));
        TearDown();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // A new start on the new folder.
        ReadFolder();
    }
}

// Tells a passing failure from a lasting one. One failed read is got over without a word; when all
// reads fail, the game starts anew, says so once, and leaves every file as it is for a later
// start.
TEST_F(DesktopGame, FilesThatCannotBeReadNowAreLeftAsTheyAreAndToldInOneMessage) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    PluginManager::Instance().SaveDataAtServer();
    EndTheGame();
    // Opened after the game has ended, so that no running game writes records.json too.
    FileStore records(PathOf("records.json"));
    records.Set("score", "500");
    // The message below has to name records.json, so the file must really be there.
    ASSERT_TRUE(records.Flush());
    {
        // The network home fails for a moment: the game is read all the same.
        const Saboteur once("read store.json", EIO, 1);
        ReadFolder();
    }
    Start();
    EnterRestaurant();
    EXPECT_EQ(GameManager::Instance().gold(), 4321);
    EndTheGame();

    // Names and contents of the files, compared once the new game has ended. A file changed, added
    // or set aside in between would show.
    const std::map<std::string, std::string> before = FilesIn(folder.Path());
    {
        LogRecorder log;
        const Saboteur always("read", EIO);
        ReadFolder();
        EXPECT_THAT(log.TakeLines(), testing::ElementsAre(HasSubstr("store.json cannot be read now"),
                                                          HasSubstr("backup.json cannot be read now"),
                                                          HasSubstr("records.json cannot be read now")));
    }
    // Reading works again from here on, yet a new game starts: what the platform found while it
    // was built holds until the next process.
    Start();
    WaitFor("Message/Desc");
    const std::string told = TextOf("Message/Desc");
    // The message is checked in pieces, since it has to hold the folder, the three files and the
    // system's reason.
    EXPECT_THAT(told, HasSubstr(ToMessageText(OutsideText{folder.Path()})));
    for (const char* file : {"store.json", "backup.json", "records.json"}) {
        EXPECT_THAT(told, HasSubstr(ToMessageText(OutsideText{file}))) << "one message names them all";
    }
    EXPECT_THAT(told, HasSubstr(ToMessageText(OutsideText{std::strerror(EIO)})));
    Wait(1);
    Shot("FilesLeftAsTheyAre");
    Tap("BtnConfirm");
    Wait(2);
    EXPECT_FALSE(Shows("Message/Desc")) << "told once";
    EXPECT_FALSE(Shows("LoadDataPopup"));
    // Day 1 shows a new game, although the saved one is on the disk unharmed.
    EXPECT_EQ(GameManager::Instance().dayCount(), 1);

    // The settings of the new game are not saved over the game that could not be read.
    Tap("BtnOption");
    Tap("BtnSound");
    WaitUntil([&] { return Shows("Message/Desc"); }, "the message");
    EXPECT_EQ(TextOf("Message/Desc"),
              Localize("SystemMessage_SaveFailed_Unreadable", OutsideText{PathOf("store.json")}));
    EXPECT_THAT(driver->Log().TakeLines(), Each(HasSubstr("is not written over")));
    EndTheGame();
    EXPECT_EQ(FilesIn(folder.Path()), before);

    // The earlier game comes back, which is the point of leaving the files alone.
    TheNextStartFindsTheGameWith(4321);
    EXPECT_EQ(GameManager::Instance().dayCount(), 2);
}

// Here the backup can be read but the save cannot. The player declines the backup, and neither the
// save nor the backup may then be replaced by the new game.
TEST_F(DesktopGame, WhileTheSaveCannotBeReadItsBackupIsKeptAsItIsAndTheOfferSaysSo) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    PluginManager::Instance().SaveDataAtServer();
    EndTheGame();
    const std::map<std::string, std::string> before = FilesIn(folder.Path());
    {
        // The network home fails every read of the saved game, and then works again.
        LogRecorder log;
        // The count has to outlast the repeated attempts to read: in the test above a single
        // failure was got over. The backup is not named in the call, so it is read as usual.
        const Saboteur failing("read store.json", EIO, 4);
        ReadFolder();
        EXPECT_THAT(log.TakeLines(), testing::ElementsAre(HasSubstr("store.json cannot be read now")));
    }
    // As the player reads it: the highlights are drawn, not written.
    const auto plain = [](std::string_view key) { return ReplaceAll(ReplaceAll(Localize(key), "((", ""), "))", ""); };
    Start();
    WaitFor("Message/Desc");
    Tap("BtnConfirm");
    WaitFor("LoadDataPopup");
    Wait(1);
    Shot("BackupOfferedWhileTheSaveCannotBeRead");
    EXPECT_EQ(TextOf("Panel/Desc"), plain("Option_LoadData_UnreadSaveDesc"));
    // Declining does not settle it yet: a second question follows, with a text of its own.
    Tap("BtnCancel");
    WaitUntil(
        [&] { return Shows("Message/Desc") && TextOf("Message/Desc") == plain("Option_LoadData_UnreadSaveCancel"); },
        "the question after declining");
    Wait(1);
    Shot("BackupDeclinedWhileTheSaveCannotBeRead");
    Tap("BtnCancel");
    WaitUntilGone("SelectPopup");

    // The new game is backed up as it goes: not over the one copy of the game that can be read.
    PluginManager::Instance().SaveDataAtServer();
    WaitUntil([&] { return Shows("Message/Desc"); }, "the message");
    EXPECT_EQ(TextOf("Message/Desc"),
              Localize("SystemMessage_SaveFailed_Unreadable", OutsideText{PathOf("store.json")}));
    Tap("BtnConfirm");
    EXPECT_THAT(driver->Log().TakeLines(), Each(HasSubstr("is not written over")));
    EndTheGame();
    EXPECT_EQ(FilesIn(folder.Path()), before);

    // The gold comes from store.json itself, which can be read again.
    TheNextStartFindsTheGameWith(4321);
}

// Deletes the folder twice under a running game. The first time nothing stands in its place, and
// the game makes it anew and saves there. The second time a folder with foreign content does, and
// the game must not touch it.
TEST_F(DesktopGame, AFolderDeletedWhileTheGameRunsIsToldOnceTheGameIsSavedThereOrWhyAPictureIsNot) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    // Sharing a picture makes the game write to the folder, and so notice that it is gone.
    const auto share = [&] {
        PopupManager::Instance().Show<ReportDetailPopup>();
        Tap("BtnShare");
        Tap("BtnEtc");
        WaitUntilGone("ScreenShotPopup");
    };
    // What each message said, in turn, once it is closed.
    int shots = 0;
    // Collects the next messages, confirming each. A text equal to the last one is taken for the
    // same popup still closing, so two equal messages in a row would count as one and the wait
    // would time out.
    const auto messages = [&](int count) {
        std::vector<std::string> told;
        while (std::ssize(told) < count) {
            WaitUntil([&] { return Shows("Message/Desc") && (told.empty() || TextOf("Message/Desc") != told.back()); },
                      "the next message");
            told.push_back(TextOf("Message/Desc"));
            Wait(1);
            // The number runs on across both calls, so the pictures are FolderDeleted-1 to
            // FolderDeleted-3 and none replaces another.
            Shot(Format("FolderDeleted-{0}", ++shots));
            Tap("BtnConfirm");
        }
        return told;
    };
    std::filesystem::remove_all(folder.Path());
    share();
    std::string picture;
    // The picture's name is not known beforehand, so it is looked up by its ending. The iterator
    // throws if the folder has not been made again.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().extension() == ".jpg") picture = entry.path().string();
    }
    ASSERT_FALSE(picture.empty());
    // Either message may come first.
    EXPECT_THAT(messages(2),
                testing::UnorderedElementsAre(Localize("SystemMessage_FolderMadeAnew", OutsideText{folder.Path()}),
                                              Localize("Share_PictureSaved", OutsideText{picture})));
    // Both sides go through GetDesData, so the contents of the saves are compared, not their
    // stored text.
    EXPECT_EQ(GameManager::Instance().GetDesData(FileStore(PathOf("store.json")).Get("SaveData")),
              GameManager::Instance().GetDesData(GameManager::Instance().GetSaveData()))
        << "the game is there with it";
    WaitUntilGone("CommonPopup");
    driver->Back();
    WaitUntilGone("ReportDetailPopup");

    // Deleted again, and another folder with something in it made in its place, which the game leaves to whoever
    // made it.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    // A file in it is what makes the folder somebody else's.
    std::ofstream(PathOf("notes.txt")) << "the player's";
    const std::map<std::string, std::string> theirs = FilesIn(folder.Path());
    share();
    EXPECT_THAT(messages(1),
                testing::ElementsAre(Localize("Share_PictureNotSaved_FolderRemoved", OutsideText{folder.Path()})));
    // Neither a picture, nor a save, nor a lock file may have been added.
    EXPECT_EQ(FilesIn(folder.Path()), theirs);
    EXPECT_THAT(driver->Log().TakeLines(), Each(testing::AnyOf(HasSubstr("was removed"), HasSubstr("is made anew"),
                                                               HasSubstr("could not be written"))));
}

// Harder than a failing read: even looking at the files fails, so the game cannot tell whether
// there is a save. It must not take that for an empty folder.
TEST_F(DesktopGame, ASaveThatCannotEvenBeLookedAtIsToldAndNeverWrittenOver) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    EndTheGame();
    const std::map<std::string, std::string> before = FilesIn(folder.Path());
    {
        // A network home that fails every read and every look at the files.
        LogRecorder log;
        const Saboteur failing({{"read", EIO}, {"look", EIO}});
        ReadFolder();
        // Each also accepts an empty list; that the player is told is checked by the message
        // below.
        EXPECT_THAT(log.TakeLines(), Each(HasSubstr("cannot be read now")));
    }
    Start();
    WaitFor("Message/Desc");
    EXPECT_THAT(TextOf("Message/Desc"), HasSubstr(ToMessageText(OutsideText{"store.json"})));
    EXPECT_THAT(TextOf("Message/Desc"), HasSubstr(ToMessageText(OutsideText{std::strerror(EIO)})));
    Wait(1);
    Shot("FilesUnreadableAtTheLook");
    Tap("BtnConfirm");
    Wait(2);

    // The new game's settings are saved while the home still fails.
    Tap("BtnOption");
    {
        // Needed around the tap alone, since the save happens there.
        const Saboteur failing("look", EIO);
        Tap("BtnSound");
    }
    WaitUntil([&] { return Shows("Message/Desc"); }, "the message");
    EXPECT_EQ(TextOf("Message/Desc"),
              Localize("SystemMessage_SaveFailed_Unreadable", OutsideText{PathOf("store.json")}));
    Wait(1);
    Shot("SaveFailed_Unreadable");
    Tap("BtnConfirm");
    Wait(2);
    // And once it has recovered: still not over the game that was never read, so it is never "saved again".
    Tap("BtnSound");
    Wait(2);
    EXPECT_FALSE(Shows("Message/Desc"));
    EXPECT_THAT(driver->Log().TakeLines(), Each(HasSubstr("not written over")));
    EndTheGame();
    EXPECT_EQ(FilesIn(folder.Path()), before);

    TheNextStartFindsTheGameWith(4321);
}

// Plays on while every write fails, then lets the writes succeed. The game at the end must contain
// what was done in between.
TEST_F(DesktopGame, AFullDiskIsToldOnceAndTheGameIsSavedWhenThereIsRoomAgain) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    {
        const Saboteur fullDisk("write", ENOSPC);
        Tap("BtnSolvarra");
        WaitFor("CommonPopup");
        Wait(1);
        Shot("SaveFailed_DiskFull");
        EXPECT_EQ(TextOf("Message/Desc"), Localize("SystemMessage_SaveFailed_DiskFull", OutsideText{folder.Path()}));
        Tap("BtnConfirm");
        WaitFor("BtnGoHome");
        Wait(1);
        // Spends gold while nothing can be saved, so that the game in memory differs from the one
        // on disk.
        Tap("Shopkeeper01/Slot0");
        Wait(1);
        // A second failing save, asked for directly, which must bring no second message.
        GameManager::Instance().SaveData_ToLocal();
        Wait(1);
        EXPECT_FALSE(Shows("Message/Desc")) << "told once";
        EXPECT_THAT(driver->Log().TakeLines(),
                    Each(testing::AnyOf(HasSubstr("No space left on device"), HasSubstr("could not be written"))));
    }
    // Kept in a variable, as the value is needed after this game has been torn down. It must be
    // lower than at the start, or the last check could not tell an old save from the new one.
    const int gold = GameManager::Instance().gold();
    EXPECT_LT(gold, 4321);
    // Going home saves, now with room on the disk, and brings the good news.
    Tap("BtnGoHome");
    Tap("BtnConfirm");
    WaitFor("CommonPopup");
    Wait(1);
    Shot("SavedAgain");
    EXPECT_EQ(TextOf("Message/Desc"), Localize("SystemMessage_SavedAgain"));
    Tap("BtnConfirm");

    TearDown();
    TheNextStartFindsTheGameWith(gold);
}

// Holds the folder with another game and starts one beside it, once for each way in which the lock
// file may be found. The second game shows its message instead of the title, asks to quit, and
// changes nothing. After the first has let go, the folder can be played as before.
TEST_F(DesktopGame, ASecondGameOnTheFolderSaysThatTheGameIsRunningAndEnds) {
    for (const LockFileWay& way : LockFileWays()) {
        SCOPED_TRACE(way.name);
        // The round before ended with EndTheGame and left no platform, so a new one is needed
        // before a game can be saved.
        ReadFolder();
        SaveGame();
        EndTheGame();
        way.before(PathOf("game.lock"), geteuid());
        {
            const HoldingGame other(folder.Path());
            // If the other game did not hold the folder, the rest would prove nothing, so the test
            // stops here.
            ASSERT_TRUE(other.Holds());
            way.whileHeld(PathOf("game.lock"));
            // Taken after the lock file was changed, so that this change does not count as the
            // second game's doing.
            const std::map<std::string, std::string> before = FilesIn(folder.Path());
            ReadFolder();
            Start();
            const std::string told = Localize("SystemMessage_AlreadyRunning", OutsideText{folder.Path()});
            WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == told; }, "the message");
            Wait(1);
            Shot("AlreadyRunning");
            EXPECT_FALSE(Shows("BtnStart"));
            Tap("BtnConfirm");
            WaitUntil([] { return Platform::Instance().QuitRequested(); }, "the end");
            EndTheGame();
            EXPECT_EQ(FilesIn(folder.Path()), before);
        }
        // The other game went out of scope and with it its hold, so this start must succeed.
        ReadFolder();
        Start();
        EnterRestaurant();
        EXPECT_EQ(GameManager::Instance().dayCount(), 2);
        EndTheGame();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
    }
}

// A folder that cannot be locked can still be read. The game shows the save and lets the player go
// on, writes nothing, and catches up as soon as a save gets hold of the folder.
TEST_F(DesktopGame, AFolderThatCannotBeHeldShowsItsGameAndSavesItOnceItCanBeHeld) {
    SaveGame([](GameManager& game) { game.savedGame().gold = 4321; });
    EndTheGame();
    // mkfifo fails if the name is taken, so the lock file of the ended game has to go first.
    std::filesystem::remove(PathOf("game.lock"));
    mkfifo(PathOf("game.lock").c_str(), 0600);
    const std::map<std::string, std::string> before = FilesIn(folder.Path());
    // A network home whose server refuses every lock, and a pipe at the lock file's name: no lock file of the game's
    // can be put in its place.
    std::optional<Saboteur> network;
    // Kept in an optional so that the failure can be ended in the middle of the test. The type of
    // the list is written out because emplace cannot deduce it from braces.
    network.emplace(std::vector<std::pair<std::string, int>>{{"flock folder", EBADF}, {"flock", EBADF}});
    {
        LogRecorder log;
        ReadFolder();
        EXPECT_THAT(log.TakeLines(), testing::ElementsAre(HasSubstr("cannot hold " + folder.Path())));
    }
    Start();
    const std::string told = Localize("SystemMessage_SaveFailed_NotHeld", OutsideText{folder.Path()});
    WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == told; }, "the message");
    Wait(1);
    Shot("CannotBeHeld");
    Tap("BtnConfirm");
    EnterRestaurant();
    EXPECT_EQ(GameManager::Instance().gold(), 4321) << "the saved game is played";
    // Changed while nothing can be written. The last line finds this number again, so it must have
    // been kept in memory and saved later.
    GameManager::Instance().savedGame().gold = 1234;
    GameManager::Instance().SaveData_ToLocal();
    Wait(2);
    EXPECT_FALSE(Shows("Message/Desc")) << "told once";
    // Asked directly, without the popup, the service reports the failure by its result.
    EXPECT_FALSE(Platform::Instance().GetServices().sharing.WritePicture("picture-20260101-120000.jpg", "jpeg"));
    // A picture shared meanwhile says why it is not saved.
    PopupManager::Instance().Show<ReportDetailPopup>();
    Tap("BtnShare");
    Tap("BtnEtc");
    const std::string notSaved = Localize("Share_PictureNotSaved_NotHeld", OutsideText{folder.Path()});
    WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == notSaved; },
              "why the picture is not saved");
    Tap("BtnConfirm");
    WaitUntilGone("CommonPopup");
    driver->Back();
    WaitUntilGone("ReportDetailPopup");
    EXPECT_THAT(driver->Log().TakeLines(), testing::ElementsAre(HasSubstr("the picture could not be written")));
    EXPECT_EQ(FilesIn(folder.Path()), before) << "nothing is written while the folder is not held";

    // Once the lock file can be held, the next save holds the folder, and says so.
    network.reset();
    GameManager::Instance().SaveData_ToLocal();
    WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == Localize("SystemMessage_SavedAgain"); },
              "the news that the game is saved");
    Tap("BtnConfirm");
    TearDown();
    TheNextStartFindsTheGameWith(1234);
}

// A game that has lost its folder to another one in the meantime must not save over the other's
// progress, neither when asked nor as it ends.
TEST_F(DesktopGame, AGameWhoseFolderAnotherGameHasUsedMeanwhileSaysSoAndLeavesThatGamesDays) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    GameManager::Instance().SaveData_ToLocal();
    // As while this game was paused: another game played on the folder, and emptied the lock file as it ended.
    std::ofstream(PathOf("store.json"), std::ios::in | std::ios::out | std::ios::trunc) << R"({"SaveData": "theirs"})";
    // Emptied in place, not replaced, so the running game still has the same file open and cannot
    // tell by a new file that something happened.
    std::ofstream(PathOf("game.lock"), std::ios::in | std::ios::out | std::ios::trunc);
    const std::map<std::string, std::string> before = FilesIn(folder.Path());
    // Gives this game something unsaved, so that a save would visibly differ from what is in the
    // store.
    GameManager::Instance().savedGame().gold = 1234;
    GameManager::Instance().SaveData_ToLocal();
    const std::string told = Localize("SystemMessage_SaveFailed_TakenOver", OutsideText{folder.Path()});
    WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == told; }, "the message");
    Wait(1);
    Shot("SaveFailed_TakenOver");
    Tap("BtnConfirm");
    GameManager::Instance().SaveData_ToLocal();
    Wait(2);
    EXPECT_FALSE(Shows("Message/Desc")) << "told once";
    EXPECT_EQ(FilesIn(folder.Path()), before);
    EXPECT_THAT(driver->Log().TakeLines(), testing::ElementsAre(HasSubstr("another game has used")));
    EndTheGame();
    EXPECT_EQ(FilesIn(folder.Path()), before) << "nor as the game ends";
}

// The first start after the damage sets the store aside but ends before anybody is told. The news
// has to survive that process, be told by the next start, and then be forgotten.
TEST_F(DesktopGame, TheNewsOfADamagedSaveWaitsForAStartThatTellsIt) {
    SaveGame();
    EndTheGame();
    std::ofstream(PathOf("store.json")) << "{";
    // A start that ends before the title: it sets the store aside, and tells nobody.
    ASSERT_EQ(RunChild([&]() -> int {
                  ManualClock own;
                  DesktopPlatform early({folder.Path(), 1, "English", &own});
                  // Leaves at once, without destructors and without the test framework's own
                  // ending, which belongs to the parent. The exit code carries the result: success
                  // if the damaged store was read as empty.
                  _exit(early.Store().Values().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
              }),
              ChildEnd::Exit(EXIT_SUCCESS));
    ASSERT_TRUE(std::filesystem::exists(PathOf("store.json.damaged-1")));

    ReadFolder();
    Start();
    TellsOfDamage("SystemMessage_SaveDamaged");
    // The note for the next start is gone once the player has been told.
    EXPECT_FALSE(std::filesystem::exists(PathOf("untold.json")));
    TearDown();
    // A further start on the same folder shows that nothing is told a second time.
    ReadFolder();
    Start();
    Wait(3);
    EXPECT_FALSE(Shows("Message/Desc")) << "told once";
}

// Without a usable data folder the game still has to start and reach the title, after one message
// that says why nothing will be saved.
TEST_F(DesktopGame, WithoutAHomeThePlayerIsToldThatTheGameCannotBeSaved) {
    // An account without one, and a HOME that is a file.
    std::ofstream(PathOf("home")) << "a file";
    for (const std::string& data : {std::string(), PathOf("home/.local/share/solvarra")}) {
        SCOPED_TRACE(data);
        TearDown();
        {
            LogRecorder log;
            desktop.reset();
            desktop.emplace(DesktopSettings{data, 1, "English", &clock});
            // A missing home is no error to log, while a folder that cannot be made is logged
            // once.
            EXPECT_EQ(log.TakeLines().size(), data.empty() ? 0U : 1U);
        }
        Start();
        // The folder that is none is named.
        const std::string told =
            data.empty() ? Localize("SystemMessage_NoHome") : Localize("SystemMessage_NoFolder", OutsideText{data});
        WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == told; }, "the message");
        Wait(1);
        Shot("NoHome");
        Tap("BtnConfirm");
        Wait(2);
        EXPECT_FALSE(Shows("Message/Desc"));
        EXPECT_TRUE(Shows("BtnStart"));
    }
    // The lock file is the first game's, which held the folder.
    EXPECT_EQ(FilesIn(folder.Path()),
              (std::map<std::string, std::string>{{PathOf("game.lock"), ""}, {PathOf("home"), "a file"}}));
}

// The shared picture must show the game as it was before the share popup covered it, and the file
// must hold just that picture.
TEST_F(DesktopGame, SharingWritesAJpegOfTheGameWithoutTheSharePopup) {
    StartInRestaurant();
    PopupManager::Instance().Show<ReportDetailPopup>();
    Wait(1);
    // Taken before the share button is tapped, as the popup would be in it afterwards.
    const Bitmap game = driver->Screenshot();
    Tap("BtnShare");
    Wait(1);
    Shot("ScreenShot");
    // A copy, since the popup that shows the picture is gone by the time the file is compared.
    const Bitmap picture = *WaitFor("Frame/Picture").Get<RawImage>()->GetBitmap();
    // Small animations may change some pixels, so more than nine tenths have to agree. Against the
    // screen with the popup on it, less than half may.
    EXPECT_GT(ShareOfEqualPixels(picture, game), 0.9);
    EXPECT_LT(ShareOfEqualPixels(picture, driver->Screenshot()), 0.5);

    Tap("BtnEtc");
    WaitUntilGone("ScreenShotPopup");
    WaitUntilGone("LoadingPopup", 1);
    Shot("PictureSaved");
    // The path runs left to right, and may break after its slashes.
    std::string path = TextOf("Message/Desc");
    // Drops the first line and keeps the path. Without a line break find gives npos, and npos + 1
    // wraps to 0, so nothing would be erased.
    path.erase(0, path.find('\n') + 1);
    // U+2066 and U+2069 isolate the direction of the text and U+200B allows a break. They are part
    // of the message but not of the file's name, so the file could not be opened with them.
    for (const char* invisible : {"\u2066", "\u2069", "\u200B"}) path = ReplaceAll(path, invisible, "");
    EXPECT_THAT(path, testing::StartsWith(folder.Path()));
    // Encoding the same pixels at the same quality of 90 must give the same bytes. EXPECT_TRUE
    // keeps the binary data out of the output when it fails.
    EXPECT_TRUE(ReadFile(path) == EncodeJpeg(picture, 90));
}

// Each row makes one system call fail with one error while a picture is written. The message must
// give the reason, and no picture may remain.
TEST_F(DesktopGame, APictureThatCannotBeSavedSaysWhereAndWhy) {
    StartInRestaurant();
    struct Way {
        const char* call;
        int error;
        const char* key;
    };
    // Different errors lead to the same message where they mean the same to the player: a used-up
    // quota (EDQUOT) counts as a full disk, and a read-only file system (EROFS) as a folder
    // without permission.
    const Way kWays[] = {
        {"write", ENOSPC, "Share_PictureNotSaved_DiskFull"},
        {"write", EDQUOT, "Share_PictureNotSaved_DiskFull"},
        {"open", EROFS, "Share_PictureNotSaved_NotWritable"},
        {"open", EACCES, "Share_PictureNotSaved_NotWritable"},
    };
    for (const auto& [call, error, key] : kWays) {
        SCOPED_TRACE(std::strerror(error));
        PopupManager::Instance().Show<ReportDetailPopup>();
        Tap("BtnShare");
        {
            // Set after the picture was taken and kept until the message is there, so that the
            // failure covers the whole writing.
            const Saboteur spoiled(call, error);
            Tap("BtnEtc");
            WaitFor("Message/Desc");
        }
        Wait(1);
        Shot(key);
        EXPECT_EQ(TextOf("Message/Desc"), Localize(key, OutsideText{folder.Path()}));
        EXPECT_THAT(driver->Log().TakeLines(),
                    Each(testing::AnyOf(HasSubstr(std::strerror(error)), HasSubstr("could not be written"))));
        Tap("BtnConfirm");
        WaitUntilGone("CommonPopup");
        // Closes the report, so that the next row opens it afresh.
        driver->Back();
        WaitUntilGone("ReportDetailPopup");
    }
    // With an error code the iterator does not throw if it cannot open the folder; the loop then
    // simply has no rounds.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ignored)) {
        EXPECT_FALSE(entry.path().string().ends_with(".jpg")) << entry.path();
    }
}

// A setting changed before the first game was begun has to be saved too, although there is no
// progress to go with it.
TEST_F(DesktopGame, MusicSwitchedOffAtTheTitleOfANewGameStaysOff) {
    Start();
    Tap("BtnOption");
    Tap("BtnSound");
    // The window's close button.
    desktop->Quit();
    TearDown();

    ReadFolder();
    Start();
    WaitFor("BtnStart");
    EXPECT_FALSE(GameManager::Instance().sound());
    // Confirms that this is still the new game, and so that the setting was kept without any play.
    EXPECT_FALSE(GameManager::Instance().IsTutorialFinished());
}

// Goes through the windows that offer switches or sharing, in five languages, and checks that what
// the desktop lacks is hidden and that the rest closes the gap.
TEST_F(DesktopGame, OffersNoSwitchOrShareThatTheDesktopCannotKeep) {
    const auto expectOnlyTheSheet = [&](std::string_view bar) {
        for (const char* app : {"BtnFaceBook", "BtnTwitter", "BtnInstagram", "BtnWhatsApp"}) {
            EXPECT_FALSE(Shows(Format("{0}/{1}", bar, app))) << bar << ' ' << app;
        }
        // Positions are counted from the middle of the screen, so the one button left must be at x
        // = 0, within 1.
        EXPECT_NEAR(WaitFor(Format("{0}/BtnEtc", bar)).ScreenPosition().x, 0, 1) << bar << " stands in the middle";
    };
    for (const char* language : {"English", "German", "Thai", "Arabic", "Korean"}) {
        SCOPED_TRACE(language);
        // The game ends before its folder is emptied, and the platform is built after that. So
        // each language starts with a new game and takes nothing over from the one before.
        TearDown();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        ReadFolder(language);
        StartInRestaurant();

        PopupManager::Instance().Show<OptionPopup>();
        WaitFor("OptionPopup/Group/CloseHint");
        Shot(Format("desktop-settings-{0}", language));
        for (const char* absent : {"BtnVibration", "BtnNotification", "BtnUpdatePrivacy"}) {
            EXPECT_FALSE(Shows(absent)) << absent;
        }
        const Node& toggles = WaitFor("Panel/Toggles");
        // The button's height on the screen must match that of its panel within 3, and the panel
        // must stay lower than 150; a second row would break one or the other.
        EXPECT_NEAR(WaitFor("Toggles/BtnSound").ScreenPosition().y, toggles.ScreenPosition().y, 3) << "one row";
        EXPECT_LT(toggles.Size().y, 150);
        driver->Back();
        WaitUntilGone("OptionPopup");

        // The shop has the sound switches too.
        Tap("BtnShop");
        WaitFor("ShopPopup/Group/CloseHint");
        Wait(1);
        Shot(Format("desktop-shop-{0}", language));
        EXPECT_FALSE(Shows("ShopPopup/Group/Panel/Switches/BtnVibration"));
        EXPECT_TRUE(Shows("ShopPopup/Group/Panel/Switches/BtnSoundEffect"));
        driver->Back();
        WaitUntilGone("ShopPopup");

        Tap("BtnRanking");
        WaitFor("RankingPopup/Group/CloseHint");
        Wait(1);
        Shot(Format("desktop-ranking-{0}", language));
        expectOnlyTheSheet("RankingPopup/Group/ShareBar");
        driver->Back();
        WaitUntilGone("RankingPopup");

        PopupManager::Instance().Show<RestaurantGradeUpgradePopup>()->Init(eRestaurantGradeType::Chick);
        Wait(1.5F);
        Shot(Format("desktop-gradeup-{0}", language));
        expectOnlyTheSheet("RestaurantGradeUpgradePopup/Group/ShareBar");
        driver->Back();
        WaitUntilGone("RestaurantGradeUpgradePopup");
    }
}

}  // namespace
}  // namespace solvarra
