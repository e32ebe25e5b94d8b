#include <cerrno>
#include <fstream>
#include <optional>

#include "driver/TemporaryFolder.h"
#include "framework/LocalizeManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Saboteur.h"

namespace solvarra {
namespace {

/// The real game on the real desktop, whose files a test can keep from being written.
class SystemMessageOnTopTest : public GameScenario {
protected:
    SystemMessageOnTopTest() { ReadFolder(); }

    ManualClock& Clock() override { return clock; }
    /// As a new process does.
    void ReadFolder() { desktop.emplace(DesktopSettings{folder.Path(), 1, "English", &clock}); }

    /// Lets the robot play the day until its business is over.
    void PlayToTheEndOfBusiness() {
        const auto isOver = [] {
            const eGameStatusType status = GameManager::Instance().gameStatusType();
            return status == eGameStatusType::FinishRestaurant || status == eGameStatusType::Report;
        };
        for (int moves = 0; !isOver(); ++moves) {
            if (moves == 3000) Abort("the day does not end: " + driver->GetRobot().Whereabouts());
            driver->GetRobot().MakeMoves(1);
        }
    }

    /// Whether the message of that text is the topmost popup, and takes the taps.
    bool IsOnTop(const std::string& text) {
        return Shows(kButton) && TextOf("Message/Desc") == text && driver->TapPoint(kButton);
    }

    static constexpr std::string_view kButton = "CommonPopup/Group/Panel/BtnConfirm";

    TemporaryFolder folder;
    ManualClock clock;
    std::optional<DesktopPlatform> desktop;
};

TEST_F(SystemMessageOnTopTest, ASaveThatFailsAtTheDaysEndIsToldAboveWhatOpensAfterIt) {
    StartInRestaurant();
    PlayToTheEndOfBusiness();
    const std::string failed = Localize("SystemMessage_SaveFailed_DiskFull", OutsideText{folder.Path()});
    {
        const Saboteur fullDisk("write", ENOSPC);
        WaitFor("ReportPopup");
        WaitFor("CommonPopup", 1);
        // The report counts its figures up meanwhile, and its effects open over it.
        Wait(4);
        Shot("SaveFailed_OverTheReport");
        EXPECT_TRUE(IsOnTop(failed));
        Tap(kButton);
        WaitUntilGone("CommonPopup");
        driver->Log().TakeLines();
    }
    // The first save that works again is the grade's reward: its celebration opens right after.
    Tap("ReportPopup/BtnConfirm");
    WaitFor("RestaurantGradeUpgradePopup", 10);
    Wait(2);
    Shot("SavedAgain_OverTheCelebration");
    EXPECT_TRUE(IsOnTop(Localize("SystemMessage_SavedAgain")));
    // Escape, as a tap, goes to the message that the player sees, not to the celebration that opened after it.
    driver->Back();
    WaitUntilGone("CommonPopup");
    Wait(0.5F);
    Shot("SavedAgain_EscapedOverTheCelebration");
    EXPECT_TRUE(Shows("BtnRewardBox")) << "the celebration stays";

    // The next morning's save fails, and the news opens half a second later.
    const Saboteur fullDisk("write", ENOSPC);
    Wait(1);
    driver->Tap(Vec2{0, -600});
    WaitFor("TodayNewsPopup", 10);
    Wait(2);
    Shot("SaveFailed_OverTheNews");
    EXPECT_TRUE(IsOnTop(failed));
    Tap(kButton);
    WaitUntilGone("CommonPopup");
    Tap("BtnClose");
    WaitFor("BtnSolvarra", 7);
    driver->Log().TakeLines();
    ExpectExitQuestion("after the news and the messages");
}

TEST_F(SystemMessageOnTopTest, ASaveThatFailsAsTheLanguageChangesIsToldInTheNewLanguage) {
    SaveGame();
    Start();
    Tap("BtnOption");
    Tap("BtnLanguage");
    Wait(1);
    const Rect list = WaitFor("Well/List").ScreenRect();
    while (WaitFor("Arabic/Btn").ScreenPosition().y < list.min.y + 100) {
        driver->Drag({0, -300}, {0, 100});
        Wait(1);
    }
    const Saboteur fullDisk("write", ENOSPC);
    Tap("Arabic/Btn");
    WaitFor("CommonPopup_1");
    Wait(1);
    Shot("SaveFailed_AsTheLanguageChanges");
    EXPECT_EQ(TextOf("CommonPopup/Group/Panel/Message/Desc"),
              Localize("SystemMessage_SaveFailed_DiskFull", OutsideText{folder.Path()}));
    EXPECT_EQ(TextOf("CommonPopup_1/Group/Panel/Message/Desc"), Localize("OptionPopup_Language_CompleteAndReload"));
    for (const std::string_view message : {"CommonPopup", "CommonPopup_1"}) {
        EXPECT_EQ(TextOf(Format("{0}/Group/Panel/BtnConfirm/Label", message)), Localize("Confirm")) << message;
    }
    driver->Log().TakeLines();
}

TEST_F(SystemMessageOnTopTest, EscapeAsksBeforeLeavingOnceTheNewsOfDamagedScoresIsRead) {
    SaveGame();
    TearDown();
    std::ofstream(folder.Path() + "/records.json") << "[[[[";
    {
        LogRecorder log;
        ReadFolder();
    }
    Start();
    WaitFor("CommonPopup");
    Wait(1);
    EXPECT_TRUE(IsOnTop(Localize("SystemMessage_RecordsDamaged", OutsideText{folder.Path()})));
    Tap(kButton);
    EnterRestaurant();
    driver->Log().TakeLines();
    ExpectExitQuestion("after the news of the damage");
}

}  // namespace
}  // namespace solvarra
