/*
 * Checks the animation components frame by frame on one node with an image. A test sets up a
 * component, plays it, and compares the values traced after each frame with those worked out from
 * duration, pauses and loops; letters in the shared string show which callbacks came. Most tests
 * use frames of 0.25 s, so that one second is four frames and the numbers stay short. The last
 * ones check exact frame counts at normal speed, and that steady running allocates no memory.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/assets/Sprite.h"
#include "framework/TickTest.h"
#include "framework/anim/QNBGAnimation.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "framework/anim/QNCheckTime.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNMoveBounceAnimation.h"
#include "framework/anim/QNMoveWayPointAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/anim/QNRotationBounceAnimation.h"
#include "framework/anim/QNRotationTweenAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNScaleTweenAnimation.h"
#include "framework/anim/QNSizeAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTextSizeAnimation.h"
#include "framework/anim/QNTimerAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "support/AllocationCounter.h"

namespace solvarra {
namespace {

auto Near(const std::vector<float>& values) {
    // Pointwise also fails if the numbers of values differ, so a trace has to have exactly as many
    // frames as are expected.
    return testing::Pointwise(testing::FloatNear(0.001F), values);
}

/// Frames last a quarter of a second.
class AnimationTest : public TickTest {
protected:
    AnimationTest() { SetFrameTime(0.25F); }

    std::vector<float> Xs(int frames) {
        return Trace(frames, [this] { return node.LocalPosition().x; });
    }
    std::vector<float> Angles(int frames) {
        return Trace(frames, [this] { return node.Rotation(); });
    }
    std::vector<float> Scales(int frames) {
        return Trace(frames, [this] { return node.Scale().x; });
    }
    std::vector<float> Alphas(int frames) {
        return Trace(frames, [this] { return image.Alpha(); });
    }

    // The node is built in the base class and therefore exists already.
    Image& image = node.Add<Image>();
};

TEST_F(AnimationTest, APlayStartsOverAndOnlyItsOwnCallbackComes) {
    auto& move = node.Add<QNMoveAnimation>();
    move.Init({0, 0}, {100, 50}, 1);
    move.PlayAnimation(Mark('a'));
    Tick(2);
    // The first run stands at 50 by now. The new one begins again at 0, and the first callback is
    // dropped, not called early.
    move.PlayAnimation(Mark('b'));
    EXPECT_THAT(Xs(4), Near({25, 50, 75, 100}));
    EXPECT_EQ(calls, "b");
    // A finished animation leaves the tick list.
    EXPECT_EQ(ticks.Count(), 0);
}

TEST_F(AnimationTest, AMoveCanBeStoppedBentAndResumed) {
    auto& move = node.Add<QNMoveAnimation>();
    move.Init({0, 0}, {100, 0}, 1);
    move.PlayAnimation();
    Tick();
    move.StopAnimation();
    Tick(3);
    // Progress is kept as time, not as a place. After the next frame half the time is over, which
    // is the middle of the new line from the start to (100, 100), not a step on from (25, 0).
    move.RefreshToPosition({100, 100});
    move.ResumeAnimation();
    Tick();
    EXPECT_EQ(node.LocalPosition(), Vec2(50, 50));
}

TEST_F(AnimationTest, ALoopRestsAtItsEndAndAStopInThePauseHolds) {
    auto& move = node.Add<QNMoveAnimation>();
    // The run takes two frames and the rest after it three. The last of those three already moves
    // again, hence 50 in the fifth frame.
    move.Init({0, 0}, {100, 0}, 0.5F, 0, true, 0.75F);
    move.PlayAnimation();
    EXPECT_THAT(Xs(6), Near({50, 100, 100, 100, 50, 100}));
    // The trace ended as the rest began. Five more frames are longer than that rest, so a restart
    // left pending would show.
    move.StopAnimation();
    EXPECT_THAT(Xs(5), testing::Each(100));
}

TEST_F(AnimationTest, DeactivationEndsARunAndVoidsItsRestart) {
    auto& bounce = node.Add<QNScaleBounceAnimation>();
    bounce.Init(1, 2, 1, 0.5F);
    bounce.PlayAnimation(Mark('a'));
    // The run is still in its start pause of 0.5 s. Going inactive has to drop its timer and its
    // callback, and becoming active again does not bring them back.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_THAT(Scales(1), testing::Each(1));

    bounce.SetStartPauseTime(1.5F);
    bounce.PlayAnimation(Mark('b'));
    // The old pause would have ended two frames after the first play; the new one lasts six, of
    // which five are looked at.
    EXPECT_THAT(Scales(5), testing::Each(1)) << "the first play's timer must not cut this pause short";
    Tick(10);
    EXPECT_EQ(calls, "b");
}

TEST_F(AnimationTest, APlayDuringAStartPauseGoesOnWhenTheFirstPauseEnds) {
    auto& move = node.Add<QNMoveAnimation>();
    move.Init({0, 0}, {100, 0}, 1, 1);
    move.PlayAnimation();
    Tick(2);
    // Half of the 1 s pause is over, and only the other two frames are still waited for. The
    // callback is nevertheless that of the second play.
    move.PlayAnimation(Mark('a'));
    EXPECT_THAT(Xs(6), Near({0, 0, 25, 50, 75, 100}));
    EXPECT_EQ(calls, "a");
}

TEST_F(AnimationTest, APlayFromTheFinishedCallbackRunsAlsoWithNoDurationOnAHiddenNode) {
    // Deactivation ends a run that is under way, but a play on a node already inactive does run.
    node.SetActive(false);
    auto& scale = node.Add<QNScaleAnimation>();
    scale.Init(1, 2, 0);
    scale.PlayAnimation({this, [&] {
                             // The end value is in place before the callback comes, so it cannot
                             // overwrite what the callback starts.
                             EXPECT_EQ(node.Scale(), Vec2(2, 2));
                             scale.Init(2, 3, 0.5F, 0.25F);
                             scale.PlayAnimation(Mark('a'));
                         }});
    // The scale rests at 2 through the quarter-second pause, and then the half second takes two
    // frames: 2.5 and 3.
    EXPECT_THAT(Scales(4), Near({2, 2, 2.5F, 3}));
    EXPECT_EQ(calls, "a");
}

TEST_F(AnimationTest, MissingTargetsAreLoggedAndTheRunStillEnds) {
    // An empty list of targets is logged once, and the callback comes all the same, so that
    // whoever waits for it is not left hanging.
    node.Add<QNMoveAnimation>(std::vector<Node*>()).PlayAnimation(Mark('a'));
    EXPECT_EQ(log.TakeLines(), Lines{"QNMoveAnimation:: PlayAnimation - m_rtList is null."});
    Tick(4);

    Node& doomed = node.AddChild("Doomed");
    node.Add<QNSizeAnimation>(doomed, image).PlayAnimation(Mark('b'));
    // One of the two targets vanishes during the run; the other, the image's own node, must still
    // reach its final size.
    doomed.Destroy();
    Tick(4);
    EXPECT_EQ(log.Take().size(), 3U);
    EXPECT_EQ(node.Size(), Vec2(2, 2));
    EXPECT_EQ(calls, "ab");
}

TEST_F(AnimationTest, ABarPausesShowsFullBetweenCyclesAndCallsBackWhenStopped) {
    auto& bar = node.Add<QNBarAnimation>();
    bar.Init(0, 1, 0.5F, 0.25F, true);
    bar.PlayBarAnimation(Mark('a'));
    const auto fill = [this] { return image.FillAmount(); };
    // The pause of one frame comes before each cycle. The first time the bar is empty in it, later
    // it still shows the full bar of the cycle before.
    EXPECT_THAT(Trace(5, fill), Near({0, 0.5F, 1, 1, 0.5F}));
    bar.PauseBarAnimation();
    EXPECT_THAT(Trace(2, fill), Near({0.5F, 0.5F}));
    bar.ResumeBarAnimation();
    EXPECT_THAT(Trace(1, fill), Near({1}));
    // A looping bar has no end of its own, so the callback comes with the stop.
    bar.StopBarAnimation();
    EXPECT_EQ(calls, "a");
}

TEST_F(AnimationTest, FadesWhitenAndTheDimStopsShortOfOpaque) {
    image.SetColor({1, 0, 0, 1});
    node.Add<QNFadeAnimation>().PlayDisappearAnimation();
    EXPECT_THAT(Alphas(4), Near({0.75F, 0.5F, 0.25F, 0}));
    // The red is lost: the fade writes white with the alpha of the moment.
    EXPECT_EQ(image.GetColor(), Color::White(0));
    node.Add<QNBGAnimation>().PlayAppearAnimation(1);
    // The dim follows the same quarter steps but is held at 0.7, so the third frame shows 0.7
    // instead of 0.75.
    EXPECT_THAT(Alphas(4), Near({0.25F, 0.5F, 0.7F, 0.7F}));
}

TEST_F(AnimationTest, EveryLegOfAPathTakesTheDuration) {
    auto& path = node.Add<QNMoveWayPointAnimation>();
    // Without a path there is only a log line and no run, and this callback never comes.
    path.PlayAnimation(Mark('a'));
    EXPECT_EQ(log.Take().size(), 1U);
    path.Init({0, 0}, {{10, 0}, {110, 0}}, 0.5F);
    path.PlayAnimation(Mark('b'));
    // The first leg is 10 long and the second 100, yet both take two frames, so the speed changes
    // from leg to leg.
    EXPECT_THAT(Xs(4), Near({5, 10, 60, 110}));
    EXPECT_EQ(calls, "b");
}

TEST_F(AnimationTest, LaterCyclesOfARotationStartFromUpright) {
    auto& turn = node.Add<QNRotationAnimation>();
    turn.Init(-30, 10, 0.5F, 0, true);
    turn.PlayAnimation();
    // The first cycle turns by 40 degrees from -30 and is at -10 halfway. Later ones start from 0
    // and are at 5.
    EXPECT_THAT(Angles(4), Near({-10, 10, 5, 10}));
    turn.StopAnimation();
    EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(AnimationTest, FontSizesAreRoundedDown) {
    auto& label = node.AddChild("Text").Add<Label>();
    auto& grow = node.Add<QNTextSizeAnimation>(label);
    grow.Init({100, 40}, 30, {200, 80}, 33, 1);
    grow.PlayAnimation();
    // The exact sizes are 30.75, 31.5, 32.25 and 33.
    EXPECT_EQ(Trace(4, [&] { return label.FontSize(); }), (std::vector{30, 31, 32, 33}));
    EXPECT_EQ(label.GetNode().Size(), Vec2(200, 80));
}

TEST_F(AnimationTest, BouncesShareTheDurationAndReportTheirFarEnds) {
    auto& pulse = node.Add<QNScaleBounceAnimation>();
    // Two bounces share the one second. Each has half a second for going out and coming back, so a
    // way takes one frame.
    pulse.Init(1, 2, 1, 0, 2);
    pulse.SetOnLoopPauseCallback(Mark('p'));
    pulse.PlayAnimation(Mark('a'));
    EXPECT_THAT(Scales(4), Near({2, 1, 2, 1}));
    // The loop callback comes at the far end of each bounce, the other one once after the last.
    EXPECT_EQ(calls, "ppa");

    node.Add<QNRotationBounceAnimation>().PlayAnimation();
    // Without Init the swing goes to 5, back through 0 to -5 and home, and then rests.
    EXPECT_THAT(Angles(5), Near({5, 0, -5, 0, 0}));
}

TEST_F(AnimationTest, AMoveBounceIsTwiceAsSlowInItsFirstCycleAndNeverRests) {
    auto& bob = node.Add<QNMoveBounceAnimation>();
    bob.Init({0, 0}, {10, 0}, 0.5F, 0, 1, true, 3);
    bob.PlayAnimation();
    // In the first cycle half a second is spent on each way, two frames out and two back.
    // Afterwards it covers both ways, one frame each, and no value is repeated between the cycles.
    EXPECT_THAT(Xs(7), Near({5, 10, 5, 0, 10, 0, 10}));
}

TEST_F(AnimationTest, ABlinkKeepsItsColourAndStopsAtTheStartOfItsLeg) {
    image.SetColor({1, 0, 0, 1});
    auto& blink = node.Add<QNFadeBounceAnimation>();
    // A stop before any play must leave the colour as it is.
    blink.StopAnimation();
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    blink.Init(0, 0.5F, 1);
    blink.PlayAnimation();
    Tick(3);
    // A way takes two frames, so the third frame is on the way back, which began at 0.5. The stop
    // returns there, and the red stays, unlike with QNFadeAnimation.
    blink.StopAnimation();
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5F}));
}

TEST_F(AnimationTest, SwitchesShowTheirTwoValuesInTurn) {
    auto& flip = node.Add<QNRotationTweenAnimation>();
    flip.Init(-5, 5, 0.25F, 0, true, 0.5F);
    flip.PlayAnimation(Mark('a'));
    // Each value holds for two frames, with nothing in between.
    EXPECT_THAT(Angles(5), Near({5, 5, -5, -5, 5}));
    flip.StopAnimation();

    auto& pop = node.Add<QNScaleTweenAnimation>();
    pop.Init({1, 1}, {2, 2}, 0.25F, 0.5F);
    pop.PlayAnimation(Mark('b'));
    // The scale jumps from 1 to 2 without a value between them, and then stays.
    EXPECT_THAT(Scales(4), Near({1, 2, 2, 2}));
    EXPECT_EQ(calls, "ab");
}

TEST_F(AnimationTest, AGroupFadeCountsFramesHoweverLongTheyAre) {
    auto& fade = node.Add<QNCanvasGroupAnimation>();
    fade.SetOnFinishedAnimationCallback(Mark('a'));
    // Each frame counts as 0.01 s here, whatever its real length, so 0.2 s are 20 frames and 19 of
    // them give 0.95.
    fade.PlayAppearAnimation(0.2F, 0.01F);
    Tick(19);
    EXPECT_NEAR(node.GroupAlpha(), 0.95F, 0.001F);
    EXPECT_EQ(calls, "");
    Tick();
    EXPECT_EQ(calls, "a");

    fade.PlayDisappearAnimation(0.02F, 0.75F);
    // The wait before the fade does go by real time: 0.75 s are three frames, the last of which
    // already takes the first of the two steps down.
    EXPECT_THAT(Trace(4, [this] { return node.GroupAlpha(); }), Near({1, 1, 0.5F, 0}));
    // The callback was used up by the first fade and does not come again for the second.
    EXPECT_EQ(calls, "a");
}

TEST_F(AnimationTest, FramesRunOnceOrLoopAndIgnoreAPlayWhileRunning) {
    const Sprite one{"1"};
    const Sprite two{"2"};
    const Sprite three{"3"};
    const auto shown = [this] { return image.GetSprite()->name; };
    auto& frames = node.Add<QNSpriteAnimation>();
    frames.SetSpriteImageArr({&one, &two, &three});
    frames.Init(0.25F, 0.5F, false);
    frames.PlaySpriteAnimation();
    // The callback may be set after the play, as long as the run has not ended.
    frames.SetOnFinishedAnimationCallback(Mark('a'));
    // Ignored, since a run is under way: the sprites below still come in forward order.
    frames.PlaySpriteAnimation(true);
    // The image is hidden from the moment of the play, through the start pause.
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_EQ(Trace(4, shown), (Lines{"1", "1", "2", "3"}));
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(calls, "a");

    frames.Init(0.25F, 0, true, true, 0.5F);
    frames.PlaySpriteAnimation(true);
    // Runs backwards and holds the last sprite shown for the half second between cycles, that is
    // two frames.
    EXPECT_EQ(Trace(5, shown), (Lines{"3", "2", "1", "1", "3"}));

    frames.StopSpriteAnimation();
    // An empty list must only be logged; there is no sprite to show.
    frames.SetSpriteImageArr({});
    frames.PlaySpriteAnimation(true);
    Tick();
    EXPECT_EQ(log.Take().size(), 2U);
}

/// Seconds added up frame by frame fall a hair short of a whole number of frames; that must not cost a frame.
TEST_F(TickTest, WaitsOfWholeFramesEndOnTheirLastFrame) {
    // Frames last a sixtieth of a second here; the step after it lets the new scale take effect,
    // as in SetFrameTime.
    Time::SetTimeScale(1);
    engine.Step();
    const Sprite frame;
    // The timers and the sprite live outside the cases because they are still used after `start`
    // has returned.
    QNTimerAnimation timer;
    QNCheckTime check;
    struct Case {
        const char* what;
        int frames;
        std::function<void(Node&, Action)> start;
    };
    const Case cases[] = {
        {"timer service", 60, [this](Node&, Action done) { timers.PlayTimerAnimation(1, std::move(done)); }},
        {"timer", 120, [&](Node&, Action done) { timer.PlayAnimation(2, std::move(done)); }},
        {"check time", 180, [&](Node&, Action done) { check.StartCheckTime(false, 3, 0, 0, std::move(done)); }},
        {"move", 60,
         [](Node& target, Action done) {
             auto& move = target.Add<QNMoveAnimation>();
             move.Init({}, {60, 0}, 1);
             move.PlayAnimation(std::move(done));
         }},
        {"bounce", 120,
         [](Node& target, Action done) {
             auto& pulse = target.Add<QNScaleBounceAnimation>();
             pulse.Init(1, 2, 2, 0, 1);
             pulse.PlayAnimation(std::move(done));
         }},
        {"frames", 61,
         [&frame](Node& target, Action done) {
             target.Add<Image>();
             auto& frames = target.Add<QNSpriteAnimation>();
             frames.SetSpriteImageArr({&frame, &frame});
             // The first frame shows the first sprite, and sixty more pass before the second one
             // ends the run, hence 61.
             frames.Init(1);
             frames.PlaySpriteAnimation();
             frames.SetOnFinishedAnimationCallback(std::move(done));
         }},
        {"tween", 60,
         [](Node& target, Action done) {
             auto& tween = target.Add<QNTweenAnimation>();
             tween.PlayMoveAnimation({}, {9, 9}, 1);
             tween.SetOnFinishedCallback(std::move(done));
         }},
        {"route time-out", 180,
         [](Node& target, Action done) {
             // The callback comes from the time-out of 3 s, which is 180 frames.
             target.Add<QNCharacterMoveWayPointAnimation>().PlayMoveAnimation(0, {{{100, 0}, eDirectionType::Right}},
                                                                              nullptr, std::move(done));
         }},
    };
    for (const Case& test : cases) {
        calls.clear();
        // A child for each case keeps its components apart from those of the cases before.
        test.start(node.AddChild(test.what), Mark('a'));
        // One frame short of the end nothing may have been called; the next frame has to bring the
        // callback.
        Tick(test.frames - 1);
        EXPECT_EQ(calls, "") << test.what;
        Tick();
        EXPECT_EQ(calls, "a") << test.what;
    }
}

TEST_F(AnimationTest, SteadyTicksAndTimerRequestsAllocateNothingBeyondTheCallback) {
    const Sprite frame;
    auto& frames = node.Add<QNSpriteAnimation>();
    frames.SetSpriteImageArr({&frame, &frame});
    // These components loop, so they keep ticking through both rounds below.
    frames.isLoop = true;
    frames.PlaySpriteAnimation();
    auto& fade = node.Add<QNFadeAnimation>();
    fade.isLoop = true;
    fade.PlayAppearAnimation();
    auto& pulse = node.Add<QNScaleBounceAnimation>();
    pulse.Init(1, 2, 1, 0, 1, true, 0.5F);
    pulse.PlayAnimation();
    node.Add<QNTweenAnimation>().PlayMoveAnimation({}, {9, 9}, 1, 0, true);

    int fired = 0;
    const AllocationCounter forCallback;
    const Action action{this, [&fired] { ++fired; }};
    // Building the action does allocate, which also proves that the counter counts. It is built
    // once and then reused for each request.
    EXPECT_GT(forCallback.Count(), 0);
    const auto play = [&] {
        for (int i = 0; i < 200; ++i) {
            // A wait lasts four frames and one is added in each, so only a few wait at a time. The
            // 20 frames after the loop let the last ones end.
            timers.PlayTimerAnimation(1, action);
            Tick();
        }
        Tick(20);
    };
    // The first round lets lists and timers grow to the size they need; only the second, equal one
    // is measured.
    play();

    const AllocationCounter steady;
    play();
    EXPECT_EQ(steady.Count(), 0);
    // Both rounds of 200 requests were carried out, so the count of zero was not reached by
    // dropping any.
    EXPECT_EQ(fired, 400);
}

}  // namespace

}  // namespace solvarra
