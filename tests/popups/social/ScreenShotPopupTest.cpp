/*
 * Shares a picture from the report popup and presses at awkward moments: a tap just after opening,
 * then Back while the share is pending. Neither may close the picture; the end of the share does,
 * and the popup beneath stays.
 */
#include "framework/PopupManager.h"
#include "popups/records/ReportDetailPopup.h"
#include "services/PluginManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using ScreenShotPopupTest = GameTest;

TEST_F(ScreenShotPopupTest, AShareEndsByItselfWhateverTheBackKeySaysAndLeavesOnlyThePopupBeneath) {
    StartInRestaurant();
    PopupManager::Instance().Show<ReportDetailPopup>();
    Wait(1);
    Tap("BtnShare");
    WaitFor("ScreenShotPopup");
    driver->Tap(Vec2{0, -700});
    Wait(0.1F);
    EXPECT_TRUE(Shows("ScreenShotPopup")) << "a tap in the first half second does nothing";

    Tap("BtnEtc");
    EXPECT_TRUE(Shows("LoadingPopup"));
    driver->Back();
    Wait(0.1F);
    EXPECT_TRUE(Shows("ScreenShotPopup")) << "Escape closes nothing while the share waits";
    EXPECT_TRUE(Shows("LoadingPopup"));
    // No input is sent from here on, so only the share itself can close the two popups.
    Wait(1);
    EXPECT_FALSE(Shows("ScreenShotPopup"));
    EXPECT_FALSE(Shows("LoadingPopup"));
    EXPECT_TRUE(Shows("ReportDetailPopup"));
    EXPECT_FALSE(PluginManager::Instance().checkShowOtherAD());
    EXPECT_FALSE(platform.sharing.posts.at(ShareTarget::Sheet).jpeg.empty());
}

}  // namespace
}  // namespace solvarra
