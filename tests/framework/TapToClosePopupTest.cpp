/*
 * Checks that of several stacked popups only the top one shows its "Tap to close" hint, and that
 * the hint is readable and works. OpenInTurns opens popups one over another by their buttons and
 * closes them by the back key, asking Hints at each stage whose hint is visible.
 * ExpectHintClearOfLinesBehind compares screen rectangles to find a hint lying across text or
 * buttons of another popup.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/PopupManager.h"
#include "services/PluginManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TapToCloseTest : public GameTest {
protected:
    /// The popups whose "Tap to close" shows, bottom to top.
    std::vector<std::string> Hints() {
        std::vector<std::string> owners;
        for (const Node* node : driver->VisibleNodes()) {
            if (node->Name() != "CloseText") continue;
            const std::string path = node->Path();
            // The literal's size includes its closing null character, hence the minus one. In
            // "PopupList/OptionPopup/Group" the name starts at 10 and ends before the slash at 21,
            // which gives "OptionPopup".
            const std::size_t start = path.find("PopupList/") + std::size("PopupList/") - 1;
            owners.push_back(path.substr(start, path.find('/', start) - start));
        }
        return owners;
    }

    /// A hint lies on its own panel, or else across no line nor button of the windows beneath it.
    void ExpectHintClearOfLinesBehind(const std::string& popup) {
        const std::string mine = "PopupList/" + popup + "/";
        const Node* hint = nullptr;
        const Node* panel = nullptr;
        for (const Node* node : driver->VisibleNodes()) {
            if (!node->Path().starts_with(mine)) continue;
            if (node->Name() == "CloseHint") hint = node;
            // The first panel met is kept; panels nested deeper do not replace it.
            if (node->Name() == "Panel" && !panel) panel = node;
        }
        // A failure here leaves only this helper, and the calling test goes on.
        ASSERT_NE(hint, nullptr) << popup;
        const Rect plate = hint->ScreenRect();
        // The intersection equals the plate only if the plate lies wholly on the panel. A hint
        // that sticks out, or a popup without a panel, goes on to the check against the others.
        if (panel && panel->ScreenRect().Intersection(plate) == plate) return;
        for (const Node* node : driver->VisibleNodes()) {
            // The dimmed background beneath is a button as wide as the screen.
            const bool isLineOrButton = node->Get<Label>() || (node->Get<Button>() && node->Name() != "Background");
            if (!isLineOrButton || node->Path().starts_with(mine) || !node->Path().starts_with("PopupList/")) continue;
            EXPECT_TRUE(node->ScreenRect().Intersection(plate).IsEmpty())
                << popup << "'s hint lies across " << node->Path();
        }
    }

    /// Opens one popup over another by the buttons, and closes them again by the back key, looking at the hints all
    /// the way.
    void OpenInTurns(const std::vector<std::pair<std::string, std::string>>& buttonsAndPopups) {
        std::vector<std::string> open;
        for (const auto& [button, popup] : buttonsAndPopups) {
            // The button has to be in the popup opened just before, or in the scene for the first
            // one, since covered popups take no taps.
            Tap(button);
            EXPECT_THAT(Hints(), IsEmpty()) << "the one beneath takes no taps, and the new one none yet: " << popup;
            WaitFor("CloseText");
            EXPECT_THAT(Hints(), ElementsAre(popup));
            ExpectHintClearOfLinesBehind(popup);
            open.push_back(popup);
        }
        while (!open.empty()) {
            driver->Back();
            WaitUntilGone(open.back());
            open.pop_back();
            // With the last popup gone there is no hint left to compare, and open.back() would
            // have no element.
            if (open.empty()) break;
            // There is no wait for the hint here: it must be back as soon as the upper popup has
            // gone.
            EXPECT_THAT(Hints(), ElementsAre(open.back())) << "once the popup above has gone";
        }
        EXPECT_THAT(Hints(), IsEmpty());
    }
};

TEST_F(TapToCloseTest, OnlyThePopupOnTopSaysThatATapClosesIt) {
    SaveGame();
    Start();
    PluginManager::Instance().makerLinks().storePage = "maker";
    OpenInTurns({{"BtnOption", "OptionPopup"}, {"BtnPelloran", "PelloranPopup"}});

    EnterRestaurant();
    // Three popups deep, so that hints have to go and come back over more than one level.
    OpenInTurns({{"BtnDayCount", "ReportDetailPopup"},
                 {"BtnTutorial", "TutorialReplayPopup"},
                 {"BtnRareFood", "TutorialPopup_RareFood"}});
    OpenInTurns({{"BtnDayCount", "ReportDetailPopup"}, {"BtnAchievement", "PlainListPopup"}});
}

TEST_F(TapToCloseTest, AHintInsideItsWindowClosesItWhenTapped) {
    SaveGame();
    Start();
    EnterRestaurant();
    Tap("BtnDayCount");
    // The hint also tells that the popup takes taps by now; an earlier tap on its button could be
    // lost.
    WaitFor("CloseText");
    Tap("BtnTutorial");
    const std::string hint = "TutorialReplayPopup/Group/Panel/CloseHint";
    WaitFor(hint);
    Tap(hint);
    WaitUntilGone("TutorialReplayPopup");
    // The tap closes one popup only and does not reach the one beneath.
    EXPECT_TRUE(Shows("ReportDetailPopup"));
}

}  // namespace
}  // namespace solvarra
