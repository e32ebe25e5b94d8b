#include <map>

#include "engine/scene/Input.h"
#include "engine/widgets/Button.h"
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

    void ShotOfStep(std::string_view what) {
        if (takesShots) Shot(Format("tutorial-{0:00}-{1}-{2}", shots++, Step(), what));
    }

    /// The guide's box must leave in sight what its lines speak of.
    void ExpectInSight() {
        static const std::map<eTutorialType, std::vector<std::string_view>> kInSight{
            {eTutorialType::CookFood_Result, {"Details/Name", "Dish/Frame"}},
            {eTutorialType::Report, {"GradeName", "FoodSale", "FoodTip", "Target"}},
        };
        const auto found = kInSight.find(Step());
        const Node* box = driver->Find("BtnMessage");
        if (found == kInSight.end() || !box) return;
        for (const std::string_view name : found->second) {
            const Node* node = driver->Find(name);
            ASSERT_NE(node, nullptr) << name;
            EXPECT_FALSE(box->ScreenRect().Overlaps(node->ScreenRect())) << name << " at " << EnumName(Step());
        }
    }

    void ReadLine() {
        ExpectInSight();
        ShotOfStep("line");
        if (driver->Tap("BtnMessage")) ++linesRead[Step()];
    }

    /// Taps where the finger points, and notes which button was there.
    void FollowFinger() {
        const std::optional<Vec2> aim = WatchFinger();
        const Button* button = aim ? UsableButtonAt(*aim) : nullptr;
        if (!button) return;
        if (pointedAt.emplace(Step(), button->GetNode().Path()).second) ShotOfStep("finger");
        driver->Tap(*aim);
    }

    /// The two popups of the first day that the guide leaves to the player.
    void DismissCelebrationOrNews() {
        driver->Tap("BtnRewardBox");
        if (linesRead.contains(eTutorialType::NextDay)) driver->Tap("BtnClose");
    }

    /// Does only what the guide says, after thinking about each line for this long.
    void Obey(float thinkingSeconds) {
        if (Shows("NextArrow")) {
            Wait(thinkingSeconds);
            if (Shows("NextArrow")) ReadLine();
        } else if (Shows("TutorialFinger")) {
            FollowFinger();
        } else if (!Shows("BtnMessage")) {
            DismissCelebrationOrNews();
        }
    }

    /// Makes a move every moment until the tutorial is over.
    template <class Move>
    void PlayToTheEnd(Move move) {
        constexpr int kMostMoves = 6000;
        for (int moves = 0; Step() != eTutorialType::AllFinish; ++moves) {
            if (moves == kMostMoves) Abort(Format("the tutorial is stuck at {0}", Step()));
            move();
            Wait(0.2F);
        }
        EXPECT_EQ(GameManager::Instance().dayTimeData().day(), 2);
        EXPECT_EQ(GameManager::Instance().gameStatusType(), eGameStatusType::StnadBy);
        Wait(1);
        EXPECT_FALSE(Shows("BtnMessage"));
        EXPECT_FALSE(Shows("TutorialFinger"));
    }

    bool takesShots = false;
    int shots = 0;
    std::map<eTutorialType, int> linesRead;
    std::map<eTutorialType, std::string> pointedAt;
};

TEST_F(TutorialTest, DoingOnlyWhatTheGuideSaysLeadsToTheSecondMorningAndASave) {
    takesShots = true;
    Start();
    PlayToTheEnd([&] { Obey(0); });
    ShotOfStep("morning");
    for (const auto& [step, button] : pointedAt) {
        EXPECT_EQ(button.find("BtnMessage"), std::string::npos) << EnumName(step);
    }

    const int gold = GameManager::Instance().gold();
    Start();
    EnterRestaurant();
    EXPECT_EQ(Step(), eTutorialType::AllFinish);
    EXPECT_EQ(GameManager::Instance().gold(), gold);
    EXPECT_FALSE(Shows("TutorialPopup"));
}

TEST_F(TutorialTest, ASlowReaderOutlastsTheBusinessHours) {
    Start();
    PlayToTheEnd([&] { Obey(40); });
}

/// The parameter seeds the player's whims.
class RestlessPlayerTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(RestlessPlayerTest, TappingAheadOfTheGuideNeverStrandsIt) {
    SeededRandom whim(static_cast<std::uint64_t>(GetParam()));
    Start();
    PlayToTheEnd([&] {
        for (const auto* stray :
             {"CommonPopup", "InventoryPopup", "FoodListPopup", "ScreenShotPopup", "CowPopup", "ChickenPopup"}) {
            if (Shows(stray)) return driver->Back();
        }
        if (Shows("SelectPopup") || Shows("CookEffectPopup")) {
            driver->Tap("BtnConfirm");
            return;
        }
        // Taps where the finger of this step or of a later one is going to point, before being asked to.
        const auto step = static_cast<eTutorialType>(ToInt(Step()) + whim.Int(-2, 5));
        if (const std::optional<TutorialFinger>& finger = GetTutorialStep(step).finger; finger && whim.Int(0, 8) > 0) {
            const Vec2 way = finger->direction == FingerDirection::Right
                                 ? Vec2{1, 0}
                                 : Vec2{0, finger->direction == FingerDirection::Up ? 1 : -1};
            const Vec2 ahead = Lerp(finger->fromPos, finger->toPos, 0.5F) + way * 70;
            if (Step() < eTutorialType::NextDay) driver->Tap(ahead);
        } else if (whim.Int(0, 3) == 0) {
            Obey(0);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayerTest, testing::Range(1, 6));

}  // namespace
}  // namespace solvarra
