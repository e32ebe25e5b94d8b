/*
 * Sends command lines to the driver as text and checks the JSON that comes back, together with
 * what the commands did to the game and its clock.
 */
#include "driver/Commands.h"

#include <gmock/gmock.h>

#include "popups/common/CommonPopup.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Commands : public GameTest {
protected:
    std::string Run(std::string_view line) { return RunCommand(*driver, line); }
};

TEST_F(Commands, SeeAndTapTheGame) {
    StartStage();
    CommonPopup::Tell("Hello");
    const DateTime start = platform.Now();
    EXPECT_EQ(Run("wait 2"), R"({"ok":true})");
    Run("clock 60");
    // The two commands add up, 2 seconds waited and 60 set forward, and nothing else may move the
    // platform's clock in between.
    EXPECT_EQ((platform.Now() - start).totalSeconds, 62);

    EXPECT_THAT(Run("tree"),
                HasSubstr(R"(BtnConfirm","centre":[0,-145],"size":[280,104],"sprite":"ButtonGreen","tappable":true)"));
    EXPECT_THAT(Run("tap Stage"), HasSubstr("no tap reaches"));
    Run("tap Panel/BtnConfirm");
    EXPECT_THAT(Run("sounds"), HasSubstr("Button0"));
    EXPECT_THAT(Run("state"), HasSubstr("gold"));
    Log::Error("broken");
    EXPECT_EQ(Run("log"), R"({"ok":true,"log":["error: broken"]})");
}

TEST_F(Commands, RefuseWhatTheyCannotDo) {
    StartStage();
    // Unknown words, missing or unusable numbers, absent nodes, bytes that are not UTF-8 and an
    // unwritable path must all come back as an error reply.
    for (const char* line : {"dance", "wait", "wait -1", "wait nan", "tap", "tap Nothing", "drag 1 2 3", "\xFF\xFE",
                             "shot /no/such/folder.png"}) {
        EXPECT_THAT(Run(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
}

}  // namespace
}  // namespace solvarra
