/*
 * Plays the whole first day through the screen, finding the next move from what the guide shows: a
 * waiting line is tapped, a finger is followed to its button, and otherwise the day's own popups
 * are dismissed. PlayToTheEnd repeats such a move until the step is AllFinish, and the tests
 * differ in the move they pass in: obedient, slow or restless. The later tests start the game
 * again from files captured during that day, or press Escape in the middle of it. Progress is read
 * from GameManager, so it stays right across a new Start.
 */
#include <map>

#include "engine/scene/Input.h"
#include "engine/widgets/Button.h"
#include "framework/LocalizeManager.h"
#include "platform/Random.h"
#include "screens/tutorial/TutorialSteps.h"
#include "services/BoardIds.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

// Holds the moves of an obedient player and a record of what the guide asked for, which the tests
// read after the run.
class TutorialTest : public GameTest {
protected:
    static eTutorialType Step() { return GameManager::Instance().tutorialType(); }

    /// Watches the finger slide once, and tells where its tip came furthest. Nothing if it went away meanwhile.
    std::optional<Vec2> WatchFinger() {
        const Node& tip = WaitFor("Fingertip");
        // The hand's pivot to its fingertip gives the direction in which the finger points,
        // whichever way that step turns it.
        const Vec2 way = tip.ScreenPosition() - WaitFor("Hand").ScreenPosition();
        Vec2 furthest = tip.ScreenPosition();
        const bool left = driver->WaitUntil(
            [&] {
                // Multiplies by component, so x plus y is the dot product: a positive sum means
                // that the tip has moved further along its way than the furthest point so far.
                // With a way of (0, 10), a tip that rises by 3 gains 30, and one that sinks back
                // gains nothing.
                const Vec2 gain = (tip.ScreenPosition() - furthest) * way;
                if (gain.x + gain.y > 0) furthest = tip.ScreenPosition();
                // Being true here means that the finger went away, which ends the watch without an
                // aim. A full second without that is the normal outcome.
                return !tip.IsActiveInHierarchy();
            },
            1);
        return left ? std::nullopt : std::optional(furthest);
    }

    const Button* UsableButtonAt(Vec2 point) {
        const Node* hit = HitTest(driver->Root(), point);
        // The hit may be a child such as an icon or a text, so the button is looked for among its
        // parents. A button that is switched off counts as none.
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
        // Most steps name nothing to keep in sight, and a box that is absent covers nothing.
        if (found == kInSight.end() || !box) return;
        for (const std::string_view name : found->second) {
            const Node* node = driver->Find(name);
            // An ASSERT leaves just this helper, and the test itself plays on with a failure
            // noted.
            ASSERT_NE(node, nullptr) << name;
            EXPECT_FALSE(box->ScreenRect().Overlaps(node->ScreenRect())) << name << " at " << EnumName(Step());
        }
    }

    void ReadLine() {
        ExpectInSight();
        ShotOfStep("line");
        // Step() is read after the tap, so a tap that moves the tutorial on counts for the new
        // step.
        if (driver->Tap("BtnMessage")) ++linesRead[Step()];
    }

    /// Taps where the finger points, and notes which button was there.
    void FollowFinger() {
        const std::optional<Vec2> aim = WatchFinger();
        const Button* button = aim ? UsableButtonAt(*aim) : nullptr;
        // The finger may have gone, or its target may not be usable yet. The move is then dropped,
        // and the next one watches again.
        if (!button) return;
        // The emplace succeeds once for each step, so the first button pointed at is kept and one
        // shot is taken, even if the finger has to be followed several times.
        if (pointedAt.emplace(Step(), button->GetNode().Path()).second) ShotOfStep("finger");
        driver->Tap(*aim);
    }

    /// The two popups of the first day that the guide leaves to the player.
    void DismissCelebrationOrNews() {
        driver->Tap("BtnRewardBox");
        // Waits until a line of the NextDay step has been read, so that an earlier popup with a
        // button of the same name is left alone.
        if (linesRead.contains(eTutorialType::NextDay)) driver->Tap("BtnClose");
    }

    /// Does only what the guide says, after thinking about each line for this long.
    void Obey(float thinkingSeconds) {
        if (Shows("NextArrow")) {
            Wait(thinkingSeconds);
            // The step may have moved on by itself during the wait, so the arrow is looked for
            // again.
            if (Shows("NextArrow")) ReadLine();
        } else if (Shows("TutorialFinger")) {
            FollowFinger();
        } else if (!Shows("BtnMessage")) {
            // A box without an arrow is still typing, and then nothing is done at all.
            DismissCelebrationOrNews();
        }
    }

    /// Makes a move every moment until the tutorial is over.
    template <class Move>
    void PlayToTheEnd(Move move) {
        constexpr int kMostMoves = 6000;
        for (int moves = 0; Step() != eTutorialType::AllFinish; ++moves) {
            // At 0.2 s a move this allows at least 1200 s of play, so a stuck guide ends the test
            // with the name of its step instead of looping for ever.
            if (moves == kMostMoves) Abort(Format("the tutorial is stuck at {0}", Step()));
            move();
            Wait(0.2F);
        }
        EXPECT_EQ(GameManager::Instance().dayTimeData().day(), 2);
        EXPECT_EQ(GameManager::Instance().gameStatusType(), eGameStatusType::StnadBy);
        // Leaves the box and the finger time to go before they are looked for.
        Wait(1);
        EXPECT_FALSE(Shows("BtnMessage"));
        EXPECT_FALSE(Shows("TutorialFinger"));
    }

    bool takesShots = false;
    int shots = 0;
    // Lines tapped away, by step.
    std::map<eTutorialType, int> linesRead;
    // Path of the first usable button that the finger aimed at, by step.
    std::map<eTutorialType, std::string> pointedAt;
};

TEST_F(TutorialTest, DoingOnlyWhatTheGuideSaysLeadsToTheSecondMorningAndASave) {
    takesShots = true;
    Start();
    PlayToTheEnd([&] { Obey(0); });
    ShotOfStep("morning");
    for (const auto& [step, button] : pointedAt) {
        // The finger must point into the game and not at the guide's own box, which a tap on any
        // line would also satisfy.
        EXPECT_EQ(button.find("BtnMessage"), std::string::npos) << EnumName(step);
    }

    const int gold = GameManager::Instance().gold();
    // Starts again on the same stored files, so the finished tutorial and the gold can come only
    // from the save.
    Start();
    EnterRestaurant();
    EXPECT_EQ(Step(), eTutorialType::AllFinish);
    EXPECT_EQ(GameManager::Instance().gold(), gold);
    EXPECT_FALSE(Shows("TutorialPopup"));
}

TEST_F(TutorialTest, ASlowReaderOutlastsTheBusinessHours) {
    Start();
    // Forty seconds a line lets the clock of the business day run out while the guide is still
    // talking.
    PlayToTheEnd([&] { Obey(40); });
}

/// The parameter seeds the player's whims.
class RestlessPlayerTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(RestlessPlayerTest, TappingAheadOfTheGuideNeverStrandsIt) {
    // The same seed gives the same taps, so a run that fails can be repeated.
    SeededRandom whim(static_cast<std::uint64_t>(GetParam()));
    Start();
    PlayToTheEnd([&] {
        // Wild taps open windows that the guide knows nothing of. One is closed in each move,
        // before anything else is tried.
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
        // A step without a finger, or a roll of 0, leads to the other branch, where the guide is
        // sometimes obeyed. Without that branch the lines would stay unread and the tutorial could
        // not end.
        if (const std::optional<TutorialFinger>& finger = GetTutorialStep(step).finger; finger && whim.Int(0, 8) > 0) {
            const Vec2 way = finger->direction == FingerDirection::Right
                                 ? Vec2{1, 0}
                                 : Vec2{0, finger->direction == FingerDirection::Up ? 1 : -1};
            // Takes the middle of the finger's slide and goes 70 further the way it points: a
            // slide from (100, 0) to (140, 0) to the right gives (190, 0).
            const Vec2 ahead = Lerp(finger->fromPos, finger->toPos, 0.5F) + way * 70;
            // From NextDay on the taps ahead stop, and progress comes from the obeying branch
            // alone.
            if (Step() < eTutorialType::NextDay) driver->Tap(ahead);
        } else if (whim.Int(0, 3) == 0) {
            Obey(0);
        }
    });
}

/// What the files hold at one moment of the first day, as a process that ends then leaves them, and what the game held.
struct FirstDayMoment {
    std::string name;
    KeyValueStore::Map store;
    // What the cloud store held, apart from the local one.
    KeyValueStore::Map backup;
    // The scores, which are kept in a store of their own and so could run ahead of the save.
    KeyValueStore::Map records;
    int dayCount = 0;
    int gold = 0;
    int best = 0;
    eRestaurantGradeType grade = eRestaurantGradeType::None;
    std::size_t recipes = 0;
};

class FirstDayTest : public TutorialTest {
protected:
    FirstDayMoment Take(std::string name) {
        GameManager& game = GameManager::Instance();
        return {std::move(name),
                platform.store.Values(),
                platform.cloudStore.Values(),
                platform.records.Values(),
                game.dayCount(),
                game.gold(),
                game.reportData().highTotalSales(),
                game.restaurantData().restaurantGradeType(),
                game.savedGame().recipeBookList.size()};
    }

    static void Restore(KeyValueStore& store, const KeyValueStore::Map& values) {
        // Keys that were written after the moment was taken must not survive into it.
        store.DeleteAll();
        for (const auto& [key, value] : values) store.Set(key, value);
    }

    /// The best day that the scores hold.
    int RecordedBest() const {
        const std::string stored = platform.records.Get(Format("alltime/{0}", board::kMain));
        // The score follows the first space, so "12 640" gives 640. An empty entry is caught first
        // because stoi throws on it.
        return stored.empty() ? 0 : std::stoi(stored.substr(stored.find(' ') + 1));
    }
};

TEST_F(FirstDayTest, AFirstDaySettledIsKeptHoweverTheProcessEndsAndTheGuideEndsItsLines) {
    Start();
    std::vector<FirstDayMoment> moments;
    const auto takeOnce = [&](std::string_view name, bool now) {
        // A condition may hold for many moves, and the first one counts. The moments are taken
        // before Obey, so the move cannot change the state that they describe.
        const bool taken = std::ranges::count(moments, name, &FirstDayMoment::name) > 0;
        if (now && !taken) moments.push_back(Take(std::string(name)));
    };
    PlayToTheEnd([&] {
        takeOnce("the business", Step() == eTutorialType::ContinueBusiness);
        takeOnce("the report", Step() == eTutorialType::Report && Shows("ReportPopup"));
        takeOnce("the grade's celebration", Shows("RestaurantGradeUpgradePopup"));
        takeOnce("the news", Step() == eTutorialType::NextDay && Shows("TodayNewsPopup"));
        takeOnce("the closing lines", Step() == eTutorialType::TutorialEnd && Shows("NextArrow"));
        Obey(0);
    });
    // All five must have come up, or the loop below would silently check fewer.
    ASSERT_EQ(moments.size(), 5U);

    for (const FirstDayMoment& moment : moments) {
        SCOPED_TRACE(moment.name);
        Restore(platform.store, moment.store);
        Restore(platform.cloudStore, moment.backup);
        Restore(platform.records, moment.records);
        Start();
        WaitFor("BtnStart");
        ExpectExitQuestion("on the title");
        GameManager& game = GameManager::Instance();
        // Before the day is settled nothing of it is kept, so the game starts over with its
        // opening gold.
        if (moment.dayCount == 1) {
            EXPECT_EQ(game.tutorialType(), eTutorialType::StartGame) << "the day was not finished";
            EXPECT_EQ(game.gold(), 45);
            continue;
        }
        EXPECT_EQ(game.dayCount(), 2);
        EXPECT_EQ(game.gold(), moment.gold);
        EXPECT_EQ(game.reportData().highTotalSales(), moment.best);
        EXPECT_GT(moment.grade, eRestaurantGradeType::None);
        EXPECT_EQ(game.restaurantData().restaurantGradeType(), moment.grade);
        EXPECT_EQ(game.savedGame().recipeBookList.size(), moment.recipes);
        EXPECT_LE(RecordedBest(), game.reportData().highTotalSales()) << "no score that the game has not";

        // Of the guide's lines only the last step's make sense without the report and the news.
        EnterRestaurant();
        std::string lastLine;
        for (int lines = 0; Step() != eTutorialType::AllFinish; ++lines) {
            // Allows five lines and stops at a sixth.
            if (lines == 5) Abort("the guide says no end of lines");
            WaitFor("NextArrow");
            if (lines == 0) Shot(Format("first-day-resumed-after-{0}", moment.name));
            lastLine = TextOf("TutorialLine");
            Tap("BtnMessage");
        }
        EXPECT_EQ(lastLine, Localize("Tutorial_CharacterMessage_TutorialEnd_03"));
        Wait(1);
        EXPECT_FALSE(Shows("BtnMessage"));
        ExpectExitQuestion("after the guide's lines");
        // Read after the last line, for comparison with what one more start loads.
        const int gold = game.gold();

        Shot(Format("first-day-finished-after-{0}", moment.name));
        Start();
        EnterRestaurant();
        Wait(3);
        Shot(Format("first-day-started-again-after-{0}", moment.name));
        EXPECT_TRUE(GameManager::Instance().IsTutorialFinished());
        EXPECT_EQ(GameManager::Instance().gold(), gold);
    }
}

TEST_F(TutorialTest, EscapeAsksBeforeLeavingANewGameOnItsTitleAndWhileTheGuideSpeaks) {
    Start();
    WaitFor("BtnStart");
    ExpectExitQuestion("on a new game's title");
    EnterRestaurant();
    WaitFor("NextArrow");
    const std::string line = TextOf("TutorialLine");
    ExpectExitQuestion("while the guide speaks");
    // The question must not let the guide type on or move to another line beneath it.
    EXPECT_EQ(TextOf("TutorialLine"), line) << "the guide waits";
    Tap("BtnMessage");
    WaitUntil([&] { return TextOf("TutorialLine") != line; }, "the guide's next line");
}

TEST_F(FirstDayTest, EscapeAsksBeforeLeavingAsSoonAsTheTutorialIsOverAndOnEveryDayAfter) {
    Start();
    PlayToTheEnd([&] { Obey(0); });
    ExpectExitQuestion("after the tutorial");
    for (int day = 2; day <= 3; ++day) {
        // PlayDay ends on the following morning, hence day + 1 in the question's label.
        ASSERT_TRUE(driver->GetRobot().PlayDay()) << driver->GetRobot().Whereabouts();
        Wait(3);
        ExpectExitQuestion(Format("on the morning of day {0}", day + 1));
    }
}

class FirstDayInLanguageTest : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(FirstDayInLanguageTest, TheQuestionToLeaveStaysInFrontOfTheReportAndTheGuideThatComeAfterTheLastPayment) {
    platform.systemLanguage = GetParam();
    Start();
    // A brief moment: the report's step has begun while the coins of the last payment are still in
    // the air.
    const auto lastCoinsFly = [&] { return Step() == eTutorialType::Report && Shows("PaymentEffectPopup"); };
    for (int moves = 0; !lastCoinsFly(); ++moves) {
        if (moves == 6000) Abort("the last payment never came");
        Obey(0);
        // Looks for the coins throughout the pause between moves. A plain wait could pass over
        // their flight.
        driver->WaitUntil(lastCoinsFly, 0.2F);
    }
    driver->Back();
    ExpectQuestionStaysInFrontOf("ReportPopup", Format("exit-over-first-report-{0}", GetParam()));
    driver->Back();
    Wait(1);
    EXPECT_FALSE(Shows("SelectPopup")) << "Escape does nothing over the report";
    EXPECT_TRUE(Shows("ReportPopup"));
    EXPECT_FALSE(platform.QuitRequested());
    // The interrupted tutorial must still be able to reach its end.
    PlayToTheEnd([&] { Obey(0); });
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstDayInLanguageTest, testing::Values("English", "Arabic"));
// Range leaves out its upper end, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayerTest, testing::Range(1, 6));

}  // namespace
}  // namespace solvarra
