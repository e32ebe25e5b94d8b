#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

constexpr std::string_view kFolder = "/home/mika/.local/share/solvarra";

/// What the start and the saves tell of the folder, in the languages that are longest or hardest to set.
class StoreMessages : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    StoreMessages() { platform.systemLanguage = GetParam(); }

    /// Waits for the message, takes its picture and closes it.
    void Tells(std::string_view key, const std::string& text, bool closes = true) {
        WaitUntil([&] { return Shows("Message/Desc") && TextOf("Message/Desc") == text; }, key);
        Wait(1);
        Shot(Format("{0}-{1}", GetParam(), key));
        if (!closes) return;
        Tap("BtnConfirm");
        WaitUntil([&] { return !Shows("Message/Desc") || TextOf("Message/Desc") != text; }, "the message to go");
    }
};

TEST_P(StoreMessages, AnotherGameOnTheFolder) {
    platform.watch.FoundFolderInUse(std::string(kFolder));
    Start();
    Tells("AlreadyRunning", Localize("SystemMessage_AlreadyRunning", OutsideText{kFolder}));
    EXPECT_TRUE(platform.QuitRequested());
}

TEST_P(StoreMessages, FilesThatMayNotBeOpenedAndNoHome) {
    const std::string file = Format("{0}/store.json", kFolder);
    platform.watch.FoundDamaged({StoreKind::Game, file, StoreNewsKind::NotPermitted});
    platform.watch.FoundDamaged({StoreKind::Game, "", StoreNewsKind::NoFolder});
    Start();
    Tells("SaveNotPermitted", Localize("SystemMessage_SaveNotPermitted", OutsideText{file}));
    Tells("NoHome", Localize("SystemMessage_NoHome"));

    platform.watch.NotWritten(platform.store, {WriteProblem::FileNotPermitted, file});
    Tells("SaveFailed_NotPermitted", Localize("SystemMessage_SaveFailed_NotPermitted", OutsideText{file}));
    platform.watch.Written(platform.store);
    Tells("SavedAgain", Localize("SystemMessage_SavedAgain"));
    platform.watch.NotWritten(platform.store, {WriteProblem::TooLarge, std::string(kFolder)});
    Tells("SaveFailed_TooLarge", Localize("SystemMessage_SaveFailed_TooLarge", OutsideText{kFolder}));
}

INSTANTIATE_TEST_SUITE_P(Languages, StoreMessages, testing::Values("English", "German", "Arabic", "Thai", "Korean"));

}  // namespace
}  // namespace solvarra
