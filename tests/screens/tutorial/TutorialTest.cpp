#include <map>
#include <set>

#include "engine/scene/Input.h"
#include "engine/widgets/Button.h"
#include "framework/LocalizeManager.h"
#include "platform/Random.h"
#include "screens/tutorial/TutorialSteps.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class TutorialTest : public GameTest {
protected:
    static eTutorialType Step() { return GameManager::Instance().tutorialType(); }

    /// Watches the finger slide once, and tells where its tip came furthest. Nothing if it went away meanwhile.
    std::optional<Vec2> WatchFinger() {
        const Node& tip = WaitFor("Fingertip");
        const Vec2 way = tip.ScreenPosition() - WaitFor("Hand").ScreenPosition();
        Vec2 furthest = tip.ScreenPosition();
        const bool left = driver->WaitUntil(
            [&] {
                const Vec2 gain = (tip.ScreenPosition() - furthest) * way;
                if (gain.x + gain.y > 0) furthest = tip.ScreenPosition();
                return !tip.IsActiveInHierarchy();
            },
            1);
        return left ? std::nullopt : std::optional(furthest);
    }

    const Button* UsableButtonAt(Vec2 point) {
        const Node* hit = HitTest(driver->Root(), point);
        const Button* button = hit ? hit->GetInParents<Button>() : nullptr;
        return button && button->IsInteractable() ? button : nullptr;
    }

    void ShotOfStep(std::string_view what) { Shot(Format("tutorial-{0:00}-{1}-{2}", shots++, Step(), what)); }

    void ReadLine() {
        ShotOfStep("line");
        ++linesRead[Step()];
        Tap("BtnMessage");
    }

    /// Taps where the finger points, and notes which button was there.
    void FollowFinger() {
        const std::optional<Vec2> aim = WatchFinger();
        const Button* button = aim ? UsableButtonAt(*aim) : nullptr;
        if (!button) return;
        if (pointedAt.emplace(Step(), button->GetNode().Path()).second) ShotOfStep("finger");
        driver->Tap(*aim);
    }

    /// Makes a move every moment until the tutorial is over.
    template <class Move>
    void PlayToTheEnd(Move move) {
        constexpr int kMostMoves = 1200;
        for (int moves = 0; Step() != eTutorialType::AllFinish; ++moves) {
            if (moves == kMostMoves) Abort(Format("the tutorial is stuck at {0}", Step()));
            move();
            Wait(0.2F);
        }
    }

    void ExpectTheSecondMorning() {
        EXPECT_EQ(GameManager::Instance().dayTimeData().day(), 2);
        EXPECT_EQ(GameManager::Instance().gameStatusType(), eGameStatusType::StnadBy);
        WaitUntilGone("BtnMessage");
        EXPECT_FALSE(Shows("TutorialFinger"));
    }

    int shots = 0;
    std::map<eTutorialType, int> linesRead;
    std::map<eTutorialType, std::string> pointedAt;
};

TEST_F(TutorialTest, DoingOnlyWhatTheGuideSaysLeadsToTheSecondMorningAndASave) {
    Start();
    PlayToTheEnd([&] {
        if (Shows("NextArrow")) {
            ReadLine();
        } else if (Shows("TutorialFinger")) {
            FollowFinger();
        } else if (Shows("BtnRewardBox")) {
            driver->Tap("BtnRewardBox");
        } else if (linesRead.contains(eTutorialType::NextDay) && !Shows("BtnMessage")) {
            driver->Tap("BtnClose");
        }
    });
    ExpectTheSecondMorning();
    Wait(1);
    ShotOfStep("morning");
    for (const auto& [step, button] : pointedAt)
        EXPECT_EQ(button.find("BtnMessage"), std::string::npos) << EnumName(step);

    const int gold = GameManager::Instance().gold();
    Start();
    EnterRestaurant();
    EXPECT_EQ(Step(), eTutorialType::AllFinish);
    EXPECT_EQ(GameManager::Instance().gold(), gold);
    EXPECT_FALSE(Shows("TutorialPopup"));
}

}  // namespace
}  // namespace solvarra
