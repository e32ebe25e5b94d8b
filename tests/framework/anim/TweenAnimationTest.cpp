/*
 * Steps tweens tick by tick and compares the value on the node, image or label with exact expected
 * numbers. It begins with the easing functions, then covers single tweens, a group and a popup
 * panel. Callbacks made with Mark leave their letter in `calls`, which shows whether a tween ended
 * normally, was replaced or was stopped.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TickTest.h"
#include "framework/anim/QNPopupAnimation.h"
#include "framework/anim/QNTweenArrAnimation.h"

namespace solvarra {
namespace {

using Floats = std::vector<float>;
using TweenAnimationTest = TickTest;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Curve has to stay the last of the eases, or those after it go untested.
    for (int i = 0; i <= ToInt(Ease::Curve); ++i) {
        const auto ease = static_cast<Ease>(i);
        float last = 0;
        for (int step = 0; step <= 200; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / 200);
            // At step 0 this also checks the start, since `last` is 0. An even ease moves 0.005 a
            // step, so 0.03 leaves room for steep ones.
            EXPECT_NEAR(value, last, 0.03F) << "ease " << i << " at step " << step;
            last = value;
        }
        EXPECT_FLOAT_EQ(last, 1) << "ease " << i;
    }
}

TEST(EaseTest, ACurveFollowsItsKeysAndSlopes) {
    // Both slopes between these keys are 2, which makes a straight line: 0.125 x 2 = 0.25.
    EXPECT_FLOAT_EQ(Evaluate(EaseCurve{{0, 0, 0, 2}, {0.5F, 1, 2, 0}}, 0.125F), 0.25F);
    // Slopes left out are flat. 0.875 lies 0.75 of the way from 1 down to 0: 1 - (3 x 0.5625 - 2 x
    // 0.421875) = 0.15625.
    EXPECT_FLOAT_EQ(Evaluate(EaseCurve{{0, 0}, {0.5F, 1}, {1, 0}}, 0.875F), 0.15625F);
}

TEST_F(TweenAnimationTest, ATweenWaitsLoopsAndEndsOnAHiddenNode) {
    SetFrameTime(0.25F);
    node.SetActive(false);
    auto& swing = node.Add<QNTweenAnimation>(TweenSettings{
        .kind = TweenKind::Rotate, .duration = 0.5F, .loops = 2, .loopType = LoopType::Yoyo, .endValue = 90});
    swing.PlayAnimation(0.5F);
    swing.SetOnFinishedCallback(Mark('a'));
    // Two ticks go to the delay of 0.5. Each loop then takes two ticks, and the way back counts as
    // the second loop.
    EXPECT_EQ(Trace(7, [this] { return node.Rotation(); }), (Floats{0, 0, 45, 90, 45, 0, 0}));

    swing.SetOnFinishedCallback(Mark('b'));
    swing.PlayMoveAnimation({5, 5}, {9, 9}, 0.25F);
    Tick(4);
    EXPECT_EQ(node.LocalPosition(), Vec2()) << "a play for another kind does nothing";
    EXPECT_EQ(calls, "a");
}

TEST_F(TweenAnimationTest, FadesStartFromWhatCanBeSeen) {
    SetFrameTime(0.25F);
    auto& image = node.Add<Image>();
    auto& fade = node.Add<QNTweenAnimation>();
    const auto alpha = [&] { return image.Alpha(); };
    image.SetAlpha(0.5F);
    fade.PlayDisappearAnimation();
    EXPECT_EQ(Trace(2, alpha), (Floats{0.25F, 0}));
    // The image is at 0 by now, so this fade starts from full alpha: 0.5, then 0. The one before
    // started from the 0.5 that was visible.
    fade.PlayDisappearAnimation();
    EXPECT_EQ(Trace(2, alpha), (Floats{0.5F, 0}));
    fade.PlaySparkleAnimation(1, true, 0);
    EXPECT_EQ(Trace(6, alpha), (Floats{0.5F, 1, 0.5F, 0, 0.5F, 1}));
}

TEST_F(TweenAnimationTest, AStopFinishesTheTypingWithoutCallingBack) {
    SetFrameTime(0.25F);
    auto& label = node.Add<Label>();
    auto& typing = node.Add<QNTweenAnimation>();
    typing.PlayTextAnimation("Meow", 1);
    typing.SetOnFinishedCallback(Mark('a'));
    // The whole text is set at once, and only the revealed share grows.
    EXPECT_EQ(label.Text(), "Meow");
    EXPECT_EQ(Trace(2, [&] { return label.Revealed(); }), (Floats{0.25F, 0.5F}));
    typing.StopAnimation();
    EXPECT_EQ(label.Revealed(), 1);
    Tick(4);
    EXPECT_EQ(calls, "");
}

TEST_F(TweenAnimationTest, AGroupEndsWithItsFirstMember) {
    const auto addMember = [this](float duration) {
        return &node.AddChild("Member").Add<QNTweenAnimation>(
            TweenSettings{.kind = TweenKind::Scale, .duration = duration, .endValue = 3});
    };
    const std::vector members{addMember(0.1F), addMember(9)};
    auto& group = node.Add<QNTweenArrAnimation>(members);
    group.PlayAnimation();
    group.SetOnFinishedCallback(Mark('a'));
    Tick(10);
    // This member has a duration of 9, so it stands at its end value only because the group's end
    // took it there.
    EXPECT_EQ(members[1]->GetNode().Scale(), Vec2(3, 3));
    EXPECT_EQ(calls, "a");
}

TEST_F(TweenAnimationTest, APanelOvershootsOnItsWayInAndSwellsOnItsWayOut) {
    auto& panel = node.Add<QNPopupAnimation>();
    panel.PlayAppearAnimation();
    Tick(18);
    EXPECT_NEAR(node.Scale().x, 1.04F, 0.001F);
    EXPECT_EQ(node.GroupAlpha(), 1);

    // The panel must close even when game time stands still, so it cannot depend on the frame
    // time.
    SetFrameTime(0);
    panel.PlayDisappearAnimation();
    panel.SetOnFinishedCallback(Mark('a'));
    Tick(2);
    EXPECT_NEAR(node.Scale().x, 1.15F, 0.01F);
    Tick(11);
    EXPECT_EQ(node.Scale(), Vec2(0.2F, 0.2F));
    EXPECT_EQ(calls, "a") << "also while the game is frozen";
}

TEST_F(TweenAnimationTest, APanelThatComesBackOrIsHiddenForgetsThatItWasClosing) {
    auto& panel = node.Add<QNPopupAnimation>();
    panel.PlayDisappearAnimation();
    panel.SetOnFinishedCallback(Mark('a'));
    Tick(3);
    // Coming back in the middle of closing drops the callback 'a' as well as the shrinking.
    panel.PlayAppearAnimation();
    Tick(40);
    EXPECT_EQ(node.Scale(), Vec2(1, 1));

    panel.PlayDisappearAnimation();
    panel.SetOnFinishedCallback(Mark('b'));
    node.SetActive(false);
    Tick(40);
    EXPECT_EQ(calls, "");
}

}  // namespace

}  // namespace solvarra
