#include "screens/tutorial/TutorialPopup.h"

#include "engine/scene/Input.h"
#include "framework/PopupManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class TutorialPopupTest : public GameTest {
protected:
    void SetUp() override {
        StartStage();
        PopupManager::Instance().Show<TutorialPopup>();
    }

    static void ShowStep(eTutorialType step) {
        GameManager::Instance().SetTutorialType(step);
        TutorialPopup::Appear();
    }
};

TEST_F(TutorialPopupTest, LinesWaitForATapOnceTypedAndTheFingerFollowsTheLast) {
    ShowStep(eTutorialType::PurchaseFoodMaterial);
    Wait(0.5F);
    const std::string first = TextOf("TutorialLine");
    TapOver("BtnMessage");
    driver->Back();
    WaitFor("NextArrow");
    EXPECT_EQ(TextOf("TutorialLine"), first);

    TapOver("BtnMessage");
    WaitFor("NextArrow");
    EXPECT_NE(TextOf("TutorialLine"), first);
    EXPECT_FALSE(Shows("TutorialFinger"));

    TapOver("BtnMessage");
    WaitFor("TutorialFinger", 1);
    EXPECT_FALSE(Shows("BtnMessage"));
}

TEST_F(TutorialPopupTest, AStepThatIsDoneEarlyLeavesNothingBehind) {
    // One whose finger is still to come, one whose box is, and one in the middle of a line.
    for (const eTutorialType step : {eTutorialType::StartGame, eTutorialType::Report, eTutorialType::CallCustomer}) {
        ShowStep(step);
        Wait(0.5F);
        TutorialPopup::Disappear();
        driver->TakeSounds();
        Wait(10);
        EXPECT_EQ(driver->TakeSounds(), std::vector<std::string>());
        EXPECT_EQ(HitTest(driver->Root(), {}), nullptr);
    }
}

}  // namespace
}  // namespace solvarra
