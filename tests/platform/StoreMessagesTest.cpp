/*
 * Hands made-up news about the save folder to the platform's store watch and checks, in one
 * language after another, that the running game shows the message that belongs to it. News given
 * before Start() has to be told once the game is up; later news has to appear while it runs. A
 * message is awaited by its exact text and then confirmed before the next one is expected, so the
 * order of the checks is also the order in which messages must come. The expected texts come from
 * the same Localize keys and arguments that the game should use, so a wrong key, path or file list
 * fails here, while the wording of a translation is left to the pictures.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "platform/Platform.h"
#include "popups/common/SelectPopup.h"
#include "popups/settings/LoadDataPopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

constexpr std::string_view kFolder = "/home/mika/.local/share/solvarra";

/// What the start and the saves tell of the folder, in the languages that are longest or hardest to set.
class StoreMessages : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor, so the language stands before a test body gives its first news or
    // calls Start().
    StoreMessages() { platform.systemLanguage = GetParam(); }

    /// Waits for the message, takes its picture and closes it.
    void Tells(std::string_view key, const std::string& text, bool closes = true) {
        // The text is compared too, because an earlier message may still stand under the same
        // name. TextOf is asked only once the label shows.
        WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == text; }, key);
        Wait(1);
        // German and the key NoHome give "German-NoHome". A key told twice in one language, such
        // as SavedAgain, gives the same name again.
        Shot(Format("{0}-{1}", GetParam(), key));
        // A caller that passes false finds the message still open, and has to close it itself if
        // anything is to follow.
        if (!closes) return;
        Tap("BtnConfirm");
        // The next message may take the place of this one at once, so a changed text counts as
        // gone as well. Two messages with the same text in a row could not be told apart here.
        WaitUntil([&] { return !Shows("Message/Desc") || TextOf("Message/Desc") != text; }, "the message to go");
    }
};

TEST_P(StoreMessages, AnotherGameOnTheFolder) {
    platform.watch.FoundFolderInUse(std::string(kFolder));
    Start();
    Tells("AlreadyRunning", Localize("SystemMessage_AlreadyRunning", OutsideText{kFolder}));
    // Asked only after the message was confirmed and has gone, as Tells returns no sooner.
    EXPECT_TRUE(platform.QuitRequested());
}

// The reports come as game, records, no folder, backup, yet the three files must share one message
// that lists game, backup, records. Both the grouping by reason and the order within the list are
// therefore independent of the order of the reports.
TEST_P(StoreMessages, FilesLeftAsTheyAreAndNoHome) {
    const std::string game = Format("{0}/store.json", kFolder);
    const std::string backup = Format("{0}/backup.json", kFolder);
    const std::string records = Format("{0}/records.json", kFolder);
    platform.watch.FoundDamaged({StoreKind::Game, game, StoreNewsKind::NotPermitted});
    platform.watch.FoundDamaged({StoreKind::Records, records, StoreNewsKind::NotPermitted});
    platform.watch.FoundDamaged({StoreKind::Game, "", StoreNewsKind::NoFolder});
    platform.watch.FoundDamaged({StoreKind::Backup, backup, StoreNewsKind::NotPermitted});
    Start();
    // One message for the game, its backup and the scores, each named by what it holds.
    Tells("FilesNotPermitted", Localize("SystemMessage_FilesNotPermitted", OutsideText{kFolder},
                                        Localize("SystemMessage_FileOfGame", OutsideText{"store.json"}) + "\n" +
                                            Localize("SystemMessage_FileOfBackup", OutsideText{"backup.json"}) + "\n" +
                                            Localize("SystemMessage_FileOfRecords", OutsideText{"records.json"})));
    Tells("NoHome", Localize("SystemMessage_NoHome"));

    // From here on the game is running, and the news is about saves and no longer about what the
    // start found.
    platform.watch.NotWritten(platform.store, {WriteProblem::FileNotPermitted, game});
    Tells("SaveFailed_NotPermitted", Localize("SystemMessage_SaveFailed_NotPermitted", OutsideText{game}));
    // A save that succeeds after a failed one is news of its own, and has to be told before the
    // next failure.
    platform.watch.Written(platform.store);
    Tells("SavedAgain", Localize("SystemMessage_SavedAgain"));
    platform.watch.NotWritten(platform.store, {WriteProblem::TooLarge, std::string(kFolder)});
    Tells("SaveFailed_TooLarge", Localize("SystemMessage_SaveFailed_TooLarge", OutsideText{kFolder}));
}

TEST_P(StoreMessages, APathThatIsNoFolder) {
    platform.watch.FoundDamaged({StoreKind::Game, std::string(kFolder), StoreNewsKind::NoFolder});
    Start();
    Tells("NoFolder", Localize("SystemMessage_NoFolder", OutsideText{kFolder}));
}

TEST_P(StoreMessages, AnotherFolderWhereTheFolderWas) {
    // The failure is reported before the game starts, so it has to be kept until a message can be
    // shown.
    platform.watch.NotWritten(platform.store, {WriteProblem::FolderReplaced, std::string(kFolder)});
    Start();
    Tells("SaveFailed_FolderReplaced", Localize("SystemMessage_SaveFailed_FolderReplaced", OutsideText{kFolder}));
}

TEST_P(StoreMessages, FilesThatCannotBeReadNow) {
    const std::string error = "Input/output error";
    // The system's error text travels with the report and has to turn up in the message as its
    // last argument.
    platform.watch.FoundDamaged({StoreKind::Game, Format("{0}/store.json", kFolder), StoreNewsKind::Unreadable, error});
    platform.watch.FoundDamaged({StoreKind::Records, Format("{0}/records.json", kFolder), StoreNewsKind::NotPermitted});
    Start();
    Tells("FileUnreadable",
          Localize("SystemMessage_FileUnreadable", OutsideText{kFolder},
                   Localize("SystemMessage_FileOfGame", OutsideText{"store.json"}), OutsideText{error}));
    // Another reason, another message.
    Tells("FileNotPermitted", Localize("SystemMessage_FileNotPermitted", OutsideText{kFolder},
                                       Localize("SystemMessage_FileOfRecords", OutsideText{"records.json"})));
    // The same reason as at the start, but now for three files: the key changes from
    // FileUnreadable to FilesUnreadable, and the error is still given just once.
    platform.watch.FoundDamaged({StoreKind::Game, Format("{0}/store.json", kFolder), StoreNewsKind::Unreadable, error});
    platform.watch.FoundDamaged(
        {StoreKind::Backup, Format("{0}/backup.json", kFolder), StoreNewsKind::Unreadable, error});
    platform.watch.FoundDamaged(
        {StoreKind::Records, Format("{0}/records.json", kFolder), StoreNewsKind::Unreadable, error});
    // The start has already told its own reports, so the test asks for these later ones itself.
    GameManager::Instance().TellDamagedFiles();
    Tells("FilesUnreadable", Localize("SystemMessage_FilesUnreadable", OutsideText{kFolder},
                                      Localize("SystemMessage_FileOfGame", OutsideText{"store.json"}) + "\n" +
                                          Localize("SystemMessage_FileOfBackup", OutsideText{"backup.json"}) + "\n" +
                                          Localize("SystemMessage_FileOfRecords", OutsideText{"records.json"}),
                                      OutsideText{error}));
    // Gives a repeated message time to appear; without the wait the check below could pass too
    // early.
    Wait(2);
    EXPECT_FALSE(Shows("Message/Desc")) << "told once";

    const std::string game = Format("{0}/store.json", kFolder);
    platform.watch.NotWritten(platform.store, {WriteProblem::FileUnreadable, game});
    Tells("SaveFailed_Unreadable", Localize("SystemMessage_SaveFailed_Unreadable", OutsideText{game}));
}

TEST_P(StoreMessages, TheFolderMovedRemovedTakenOrNotHeld) {
    const std::string moved = "/home/mika/.local/share/solvarra-mine";
    platform.watch.NotWritten(platform.store, {WriteProblem::FolderNotHeld, std::string(kFolder)});
    Start();
    Tells("SaveFailed_NotHeld", Localize("SystemMessage_SaveFailed_NotHeld", OutsideText{kFolder}));
    platform.watch.Written(platform.store);
    Tells("SavedAgain", Localize("SystemMessage_SavedAgain"));
    platform.watch.FolderMoved(std::string(kFolder), moved);
    Tells("FolderMoved", Localize("SystemMessage_FolderMoved", OutsideText{kFolder}, OutsideText{moved}));
    platform.watch.FolderMadeAnew(std::string(kFolder));
    Tells("FolderMadeAnew", Localize("SystemMessage_FolderMadeAnew", OutsideText{kFolder}));
    // No failure is open at this point, since the one above ended with SavedAgain. This save must
    // therefore stay silent: a SavedAgain message here would be left unconfirmed while the next
    // check waits for the text about the removed folder.
    platform.watch.Written(platform.store);
    platform.watch.NotWritten(platform.store, {WriteProblem::FolderRemoved, std::string(kFolder)});
    Tells("SaveFailed_FolderRemoved", Localize("SystemMessage_SaveFailed_FolderRemoved", OutsideText{kFolder}));
    platform.watch.Written(platform.store);
    Tells("SavedAgain", Localize("SystemMessage_SavedAgain"));
    // Carries the moved path, so the message must name the folder given with the failure and not
    // the one the test began with.
    platform.watch.NotWritten(platform.store, {WriteProblem::FolderInUse, moved});
    Tells("SaveFailed_InUse", Localize("SystemMessage_SaveFailed_InUse", OutsideText{moved}));
    platform.watch.Written(platform.store);
    Tells("SavedAgain", Localize("SystemMessage_SavedAgain"));
    platform.watch.NotWritten(platform.store, {WriteProblem::FolderTakenOver, std::string(kFolder)});
    Tells("SaveFailed_TakenOver", Localize("SystemMessage_SaveFailed_TakenOver", OutsideText{kFolder}));
}

TEST_P(StoreMessages, TheBackupOfferedWhileTheSavedGameCannotBeRead) {
    const std::string game = Format("{0}/store.json", kFolder);
    // Reported before the start, so that the popup opened below already has a saved game that was
    // left unread.
    platform.watch.LeftAsItIs(platform.store, StoreKind::Game, WriteFailure{WriteProblem::FileUnreadable, game});
    Start();
    // As the player reads them: the highlights are drawn, not written.
    const auto plain = [](std::string_view key) { return ReplaceAll(ReplaceAll(Localize(key), "((", ""), "))", ""); };
    PopupManager::Instance().Show<LoadDataPopup>()->Init(4321, 8);
    WaitFor("LoadDataPopup");
    Wait(1);
    Shot(Format("{0}-BackupOfferedWhileTheSaveCannotBeRead", GetParam()));
    // Localize still holds the highlight marks and the label's text does not: "((backup))" would
    // have to be compared as "backup".
    EXPECT_EQ(TextOf("Panel/Desc"), plain("Option_LoadData_UnreadSaveDesc"));
    Tap("BtnCancel");
    WaitUntilGone("LoadDataPopup");
    // The test opens this question itself, with the text about declining. Its description is found
    // under the same "Message/Desc" that Tells reads.
    PopupManager::Instance().Show<SelectPopup>()->Init(Localize("Option_LoadData_UnreadSaveCancel"),
                                                       Localize("Confirm"));
    Tells("BackupDeclinedWhileTheSaveCannotBeRead", plain("Option_LoadData_UnreadSaveCancel"), false);
}

// Each says why the folder takes no picture now, which is no folder that cannot be written to.
TEST_P(StoreMessages, APictureInAFolderThatTheGameCannotWriteNow) {
    Start();
    PluginManager::Instance().Init();
    const std::pair<WriteProblem, const char*> kWhy[] = {
        {WriteProblem::FolderRemoved, "PictureNotSaved_FolderRemoved"},
        {WriteProblem::FolderInUse, "PictureNotSaved_InUse"},
        {WriteProblem::FolderTakenOver, "PictureNotSaved_TakenOver"},
        {WriteProblem::FolderNotHeld, "PictureNotSaved_NotHeld"},
        {WriteProblem::FolderReplaced, "PictureNotSaved_FolderReplaced"},
    };
    // The messages follow each other in one running game, so each must be confirmed before the
    // next picture is reported.
    for (const auto& [problem, name] : kWhy) {
        SCOPED_TRACE(name);
        platform.GetServices().plainScreens.showPictureSaved({{}, WriteFailure{problem, std::string(kFolder)}});
        // The name serves twice: PictureNotSaved_InUse names the picture, and with "Share_" before
        // it becomes the text key Share_PictureNotSaved_InUse.
        Tells(name, Localize(Format("Share_{0}", name), OutsideText{kFolder}));
    }
}

/// A player's folder may lie deep: every message names it whole, broken after its slashes where it is long, also in the
/// languages whose texts keep to a larger size.
class LongFolderMessages : public StoreMessages {
protected:
    /// 120 characters each.
    static constexpr std::string_view kDeep =
        "/home/mika.virtanen-korhonen/Documents/Games and saves/"
        "restaurant-games/solvarra/copied-from-old-laptop/saved-games-2026";
    static constexpr std::string_view kMoved =
        "/media/mika/backup-disk-2026/home/mika.virtanen-korhonen/Documents/"
        "Games and saves/restaurant-games/solvarra-mine-copy-2";

    // Like Tells, but also checks that the label did not shorten the text. The label must still be
    // on the screen to be measured, so Tells leaves the message open and the closing is done here
    // in the same way.
    void Names(std::string_view key, const std::string& text) {
        Tells(key, text, false);
        const Label* label = WaitFor("Message/Desc").Get<Label>();
        EXPECT_FALSE(label->Measure().shortened) << key;
        Tap("BtnConfirm");
        WaitUntil([&] { return !Shows("Message/Desc") || TextOf("Message/Desc") != text; }, "the message to go");
    }
};

TEST_P(LongFolderMessages, TheSavesAndThePicturesNameAllOfIt) {
    // Guards the test's own data: if a path is edited to another length, the test stops here,
    // before the game starts.
    ASSERT_EQ(kDeep.size(), 120U);
    ASSERT_EQ(kMoved.size(), 120U);
    const std::string deep(kDeep);
    platform.watch.NotWritten(platform.store, {WriteProblem::FolderReplaced, deep});
    Start();
    PluginManager::Instance().Init();
    Names("SaveFailed_FolderReplaced", Localize("SystemMessage_SaveFailed_FolderReplaced", OutsideText{deep}));
    platform.watch.Written(platform.store);
    // This text names no folder, so its length need not be measured.
    Tells("SavedAgain", Localize("SystemMessage_SavedAgain"));
    platform.watch.FolderMoved(deep, std::string(kMoved));
    Names("FolderMoved", Localize("SystemMessage_FolderMoved", OutsideText{deep}, OutsideText{kMoved}));
    platform.GetServices().plainScreens.showPictureSaved({{}, WriteFailure{WriteProblem::FolderRemoved, deep}});
    Names("PictureNotSaved_FolderRemoved", Localize("Share_PictureNotSaved_FolderRemoved", OutsideText{deep}));
}

TEST_P(LongFolderMessages, TheStartNamesAllOfIt) {
    const std::string deep(kDeep);
    // The report gives the path of the file, but the message names only the folder that holds it.
    platform.watch.FoundDamaged({StoreKind::Game, deep + "/store.json"});
    Start();
    Names("SaveDamaged", Localize("SystemMessage_SaveDamaged", OutsideText{deep}));
}

// The derived fixture is a suite of its own and needs its own list: two tests in eight languages
// make 16 runs. The tests of StoreMessages are not repeated with the long paths.
INSTANTIATE_TEST_SUITE_P(Languages, LongFolderMessages,
                         testing::Values("English", "German", "Arabic", "Japanese", "Thai", "ChineseSimplified",
                                         "Korean", "Hindi"));

// Eight tests in eleven languages make 88 runs, so a test added to this suite costs eleven more.
INSTANTIATE_TEST_SUITE_P(Languages, StoreMessages,
                         testing::Values("English", "German", "Arabic", "Persian", "Russian", "Polish", "Malay",
                                         "French", "Thai", "Korean", "Hindi"));

}  // namespace
}  // namespace solvarra
