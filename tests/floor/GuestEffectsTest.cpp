/*
 * Plays the effects around the guests on an otherwise plain stage and checks where they are and
 * when they end. Eating words and confetti run until they are stopped, while hearts and stars come
 * to an end by themselves.
 */
#include "floor/effects/CustomerFeverTime.h"
#include "floor/effects/EatEffect.h"
#include "floor/effects/StarEffectAnimation.h"
#include "floor/effects/UIMyRestaurantHeart.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using GuestEffectsTest = GameTest;

TEST_F(GuestEffectsTest, EatersMunchInTurnUntilTheyHaveFinished) {
    auto& words = Instantiate<EatEffect>(StartStage(), "Words");
    // Words are numbered in the order they appear, so the place of a word tells which eater it
    // belongs to.
    const auto placeOf = [&](int word) { return WaitFor(Format("EatEffectItem{0:00}", word)).LocalPosition().x; };
    words.PlayEatEffectAnimation(7, {-100, 0});
    words.PlayEatEffectAnimation(8, {100, 0});
    EXPECT_EQ(placeOf(1), -100);
    EXPECT_EQ(placeOf(3), 100);
    EXPECT_EQ(placeOf(5), -100);
    words.StopEatEffectAnimation(8);
    EXPECT_EQ(placeOf(7), -100);
    words.StopEatEffectAnimation(7);
    // Gives the words already on their way time to fade before the five seconds in which no new
    // one may appear.
    Wait(1.1F);
    EXPECT_FALSE(driver->WaitUntil([&] { return Shows("Word"); }, 5));
    EXPECT_LE(words.GetNode().ChildCount(), 2) << "its words are used again";
}

TEST_F(GuestEffectsTest, HeartsStarsAndConfettiPlayToTheirEnd) {
    Node& stage = StartStage();
    auto& hearts = Instantiate<UIMyRestaurantHeart>(stage, "HeartPool");
    int arrivals = 0;
    hearts.PlayHeartAnimation({}, {&hearts, [&] { ++arrivals; }});
    // Moves the target while the heart is already flying. It has to end above the new place, at x
    // = 200, and report its arrival once.
    hearts.RefreshToPosition({200, 0});
    const Node& heart = WaitFor("Heart/Picture");
    Instantiate<StarEffectAnimation>(stage, "Stars").PlayAnimation(0.5F);
    auto& confetti = Instantiate<CustomerFeverTime>(stage, "Fever");
    confetti.StartFeverTime();

    Wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(heart.LocalPosition(), Vec2(200, 90));
    // Only the distance from the centre is checked, not the direction in which the star flew.
    EXPECT_NEAR(WaitFor("Stars/Star").LocalPosition().Length(), 110, 0.1F);
    EXPECT_TRUE(Shows("Confetti"));
    confetti.StopFeverTime();
    EXPECT_FALSE(Shows("Confetti"));
}

}  // namespace

}  // namespace solvarra
