/*
 * Checks the tick list and the timers that run on it. Callbacks append letters to a shared string,
 * so its text shows both which of them ran and in what order. Entries join the list when they are
 * built, and the tests then change the list or the timers in the middle of a pass. Frame lengths
 * are mostly set so that a wait is a small number of frames.
 */
#include "framework/TickTest.h"
#include "framework/anim/QNCheckTime.h"
#include "framework/anim/QNTimerAnimation.h"
#include "support/FakePlatform.h"

namespace solvarra {
namespace {

class UpdateManagerTest : public TickTest {
protected:
    struct Entry final : IUpdateable {
        Action mark;
        Action once;

        // Joining in the constructor makes the order of the members a, b, c the order of ticking.
        explicit Entry(Action given) : mark(std::move(given)) { JoinTickList(); }
        void QN_OnUpdate() override {
            mark();
            once.RunOnce();
        }
    };

    Entry a{Mark('a')};
    Entry b{Mark('b')};
    // Optional, so that a test can destroy it in the middle of a pass.
    std::optional<Entry> c{Mark('c')};
};

TEST_F(UpdateManagerTest, AnEntryThatLeavesMakesTheNextMissOneFrame) {
    // The first pass gives "ac", because b is passed over when a leaves before it; the second
    // gives "bc".
    a.once = {this, [this] { ticks.RemoveUpdateableObject(a); }};
    Tick(2);
    EXPECT_EQ(calls, "acbc");
}

TEST_F(UpdateManagerTest, WhatJoinsInAPassIsTickedInItAndWhatIsDestroyedIsNot) {
    std::optional<Entry> d;
    // Runs during b's tick, while c is still to come: c must not be touched any more, and d is
    // ticked in the same pass.
    b.once = {this, [&] {
                  c.reset();
                  d.emplace(Mark('d'));
              }};
    Tick();
    EXPECT_EQ(calls, "abd");
}

TEST_F(UpdateManagerTest, AnEntryIsListedOnce) {
    ticks.AddUpdateableObject(a);
    // Takes the expected line, which would otherwise fail the test in TearDown.
    EXPECT_EQ(log.Take().size(), 1U);
    Tick();
    EXPECT_EQ(calls, "abc");
}

using TimerTest = TickTest;

TEST_F(TimerTest, ActionsRunOnceInOrderAndMayAskForMore) {
    SetFrameTime(0.25F);
    timers.PlayTimerAnimation(0.5F, Mark('a'));
    timers.PlayTimerAnimation(0.5F, Mark('b'));
    timers.PlayTimerAnimation(2, {this, [this] { timers.PlayTimerAnimation(0.5F, Mark('c')); }});
    // Both are due after two frames of 0.25 s, but the second runs one frame after the first.
    EXPECT_EQ(Trace(3, [this] { return calls; }), (Lines{"", "a", "ab"}));
    Tick(20);
    EXPECT_EQ(calls, "abc");
    // An idle service leaves nothing behind in the tick list.
    EXPECT_EQ(ticks.Count(), 0);
}

TEST_F(TimerTest, ALongWaitOutlastsAnyNumberOfShortOnes) {
    int shortOnes = 0;
    timers.PlayTimerAnimation(10, Mark('a'));
    for (int i = 0; i < 1000; ++i) timers.PlayTimerAnimation(0, {this, [&] { ++shortOnes; }});
    // These are 660 frames for 1000 short waits, so more than one must be able to end in a frame.
    Tick(11 * Time::kStepsPerSecond);
    EXPECT_EQ(shortOnes, 1000);
    EXPECT_EQ(calls, "a");
}

TEST_F(TimerTest, ClearingAndTheOwnersEndDiscardWhatWaits) {
    timers.PlayTimerAnimation(0.1F, Mark('a'));
    // Clears the list from within a timer's own callback, which also discards the 'a' still
    // waiting.
    timers.PlayTimerAnimation(0, {this, [this] { timers.Clear(); }});
    Tick();
    timers.PlayTimerAnimation(0.1F, {&node, [this] { calls += 'b'; }});
    timers.PlayTimerAnimation(0.2F, Mark('c'));
    timers.PlayTimerAnimation(0.3F, Mark('d'));
    // Only 'b' belongs to the node and goes with it; 'c' and 'd' belong to the test and still run.
    node.Destroy();
    Tick(30);
    EXPECT_EQ(calls, "cd");
}

TEST_F(TimerTest, ATimerCanBeProlongedAndPlayedFromItsOwnCallback) {
    SetFrameTime(0.5F);
    QNTimerAnimation timer;
    timer.PlayAnimation(2, {this, [&] {
                                calls += 'a';
                                timer.PlayAnimation(1, Mark('b'));
                            }});
    Tick(3);
    // The 1.5 s already waited are lost. From here to 'b' it takes ten frames, or 5 s: the first 2
    // s, one more from this call, one from AddTime and one for the play from the callback.
    timer.ResetTimer(1);
    Tick(5);
    EXPECT_EQ(calls, "");
    Tick();
    timer.AddTime(1);
    Tick(3);
    EXPECT_EQ(calls, "a");
    Tick();
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(timer.IsPlay());
}

TEST_F(TimerTest, ARepeatingTimerDrawsItsLaterWaitsFromItsRange) {
    const FakePlatform platform;
    SetFrameTime(1);
    QNCheckTime timer;
    // The first wait is 1 s. Every later one lies between 2.2 and 2.8 s and so ends in its third
    // frame whatever is drawn: frames 1, 4 and 7.
    timer.StartCheckTime(true, 1, 2.2F, 2.8F, Mark('a'));
    EXPECT_EQ(Trace(7, [this] { return calls.size(); }), (std::vector<std::size_t>{1, 1, 1, 2, 2, 2, 3}));
    // A new start replaces the repeating one, so no further 'a' comes.
    timer.StartCheckTime(false, 1, 0, 0, Mark('b'));
    Tick(5);
    EXPECT_EQ(calls, "aaab");
}

}  // namespace

}  // namespace solvarra
