/*
 * Checks how PopupManager names, reuses, stacks and closes popups, on a bare stage and with real
 * templates. A popup is shown, then driven by the back key, by taps or by Close, and counters in
 * its callbacks tell how often each outcome was reported. Closing takes time, so many checks wait
 * until the popup has gone, while others act on purpose during the closing animation.
 */
#include "framework/PopupManager.h"

#include <gmock/gmock.h>

#include "engine/scene/Templates.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/SelectPopup.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class Popups : public GameTest {
protected:
    void SetUp() override { stage = &StartStage(); }

    static PopupManager& Manager() { return PopupManager::Instance(); }
    // The stage owns the action; the counter is held by reference and has to outlive the popup's
    // callbacks.
    Action Count(int& counter) {
        return {stage, [&counter] { ++counter; }};
    }

    Node* stage = nullptr;
};

TEST_F(Popups, EveryTemplateFindsItsArt) {
    for (const std::string& path : Templates::Paths()) {
        // With an empty name TemplatePath gives the prefix the popup templates share, which leaves
        // the other templates out.
        if (path.starts_with(PopupManager::TemplatePath(""))) {
            EXPECT_TRUE(Templates::Make(path)->Get<PopupBase>()) << path;
        }
    }
}

TEST_F(Popups, FurtherOnesAreNumberedAndClosedOnesReused) {
    CommonPopup* first = CommonPopup::Tell("first");
    EXPECT_EQ(CommonPopup::Tell("second")->GetNode().Name(), "CommonPopup_1");
    first->Close();
    WaitUntilGone("CommonPopup");
    // The second popup is still open as CommonPopup_1, so CheckExist answers for the unnumbered
    // one alone.
    EXPECT_FALSE(Manager().CheckExist<CommonPopup>());

    // The closed popup's object is handed out again, hence the same pointer. The double brackets
    // are markup and do not show in the text.
    EXPECT_EQ(CommonPopup::Tell("The ((third)) is on top."), first);
    Wait(1);
    EXPECT_EQ(TextOf("Desc"), "The third is on top.");
    Shot("CommonPopup");
}

TEST_F(Popups, TheBackKeyStaysWithADialogWhenAnotherPopupCloses) {
    int confirmed = 0;
    int closed = 0;
    CommonPopup* dialog = CommonPopup::Tell("dialog");
    dialog->SetOnClickConfirmCallback(Count(confirmed));
    dialog->SetCloseCallback(Count(closed));
    Manager().Show<SelectPopup>()->Close();
    WaitUntilGone("SelectPopup");

    driver->Back();
    // The second press falls into the closing animation and must not report the closing again.
    driver->Back();
    WaitUntilGone("CommonPopup");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(Manager().GetPopupListCount(), 0);
}

TEST_F(Popups, AShowingDuringTheClosingAnimationOutlivesIt) {
    int closed = 0;
    CommonPopup::Tell("old")->SetCloseCallback(Count(closed));
    Manager().Close<CommonPopup>();
    // The old showing is still closing here. The end of its animation must not take the new text
    // away, and its close callback must run once, not again for the new showing.
    Wait(0.1F);
    CommonPopup::Tell("new");
    Wait(2);

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TextOf("CommonPopup/Group/Panel/Message/Desc"), "new");
    Tap("BtnConfirm");
    WaitUntilGone("CommonPopup");
}

TEST_F(Popups, ACloseCallbackCanShowTheSamePopupAgain) {
    CommonPopup::Tell("old")->SetCloseCallback({stage, [] { CommonPopup::Tell("new"); }});
    driver->Back();
    Wait(2);
    EXPECT_EQ(TextOf("Desc"), "new");
    // The callback belongs to the old showing only. If it were kept, this closing would show "new"
    // once more and Desc would never go.
    driver->Back();
    WaitUntilGone("Desc");
}

TEST_F(Popups, AMessageStaysAboveWhatOpensAfterItUntilItBeginsToClose) {
    CommonPopup* message = CommonPopup::Tell("message");
    auto* question = Manager().Show<SelectPopup>();
    const auto isAbove = [](const PopupBase& upper, const PopupBase& lower) {
        return upper.GetNode().SiblingIndex() > lower.GetNode().SiblingIndex();
    };
    EXPECT_TRUE(isAbove(*message, *question));
    EXPECT_TRUE(question->IsCovered());
    EXPECT_FALSE(message->IsCovered());
    // Even an explicit call to the front does not lift a question over an open message.
    Manager().BringToFront(*question);
    EXPECT_TRUE(isAbove(*message, *question));

    CommonPopup* later = CommonPopup::Tell("later");
    EXPECT_TRUE(isAbove(*later, *message)) << "messages keep the order in which they came";
    later->Close();
    message->Close();
    // The message is still in its closing animation, as no time has passed since Close, yet the
    // new popup already goes above it.
    auto* next = Manager().Show<SelectPopup>();
    EXPECT_TRUE(isAbove(*next, *message)) << "a message that closes gives way";
    WaitUntilGone("CommonPopup");
    EXPECT_FALSE(next->IsCovered());
}

TEST_F(Popups, AQuestionIsAnsweredOnceAndNotByTheBackKey) {
    int confirmed = 0;
    int cancelled = 0;
    auto* question = Manager().Show<SelectPopup>();
    question->Init("Open the restaurant with ((3 dishes))?", "Open");
    question->SetOnClickConfirmCallback(Count(confirmed));
    question->SetOnClickCancelCallback(Count(cancelled));
    driver->Back();
    Wait(1);
    Shot("SelectPopup");

    // Both positions are read before the first tap, because the popup begins to close with it. The
    // second confirm and the cancel then hit a question already answered and must not count.
    const Vec2 cancel = WaitFor("BtnCancel").ScreenPosition();
    const Vec2 confirm = WaitFor("BtnConfirm").ScreenPosition();
    for (const Vec2 position : {confirm, confirm, cancel}) driver->Tap(position);
    WaitUntilGone("SelectPopup");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
}  // namespace solvarra
