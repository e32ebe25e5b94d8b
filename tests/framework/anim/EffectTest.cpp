/*
 * Runs effects in a live game and checks what can be read from their nodes: which children are
 * active, where they stand, how opaque they are and which text or sprite they carry. A typical
 * test creates an effect on the shared stage, starts it, waits and compares. Where a stop, a hide
 * or a second play matters, the test makes that call and waits again, so it also covers what the
 * first call had left pending. The last test plays many effects side by side and takes a picture.
 */
#include <algorithm>

#include "engine/assets/Sprite.h"
#include "framework/MessageManager.h"
#include "framework/anim/QNGoldAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNNumberImageAnimation.h"
#include "framework/anim/QNNumberTextAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/anim/QNSweatAnimation.h"
#include "framework/kit/Kit.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using Lines = std::vector<std::string>;

// Adds to the game test a stage and two ways to read an effect: a snapshot of its children, and a
// record of a label over time. It is Tracked so that a test can hand over `this` along with a
// callback.
class EffectTest : public GameTest, public Tracked {
protected:
    /// A letter for each child: 'x' if it is shown.
    static std::string Shown(const Component& effect) {
        std::string shown;
        for (int i = 0; i < effect.GetNode().ChildCount(); ++i)
            shown += effect.GetNode().Child(i).IsActiveSelf() ? 'x' : '.';
        return shown;
    }

    /// The texts that the label shows from now until the count ends.
    Lines Follow(const QNNumberTextAnimation& counter) {
        // The counter must sit on the label's own node, because the result of Get is used without
        // a check.
        const Label& label = *counter.GetNode().Get<Label>();
        // The text already shown counts as the first, and it keeps the list from being empty,
        // which back() below needs.
        Lines texts{label.Text()};
        WaitUntil(
            [&] {
                // A text that stays for several checks is recorded once. The label is read before
                // the end is tested, so the final text is not lost when the count ends at that
                // same check.
                if (label.Text() != texts.back()) texts.push_back(label.Text());
                return !counter.IsPlay();
            },
            "the count to end");
        return texts;
    }

    Node& stage = StartStage();
};

TEST_F(EffectTest, TwinklesTakeTurnsAndFinishAfterAStop) {
    auto& sparkle = QNSparkleAnimation::Create(stage, "Sparkle", {}, {80, 80}, 40, 3);
    // With turns of 2 after a delay of 0.5, the samples fall at 0.7, 2.7 and 4.7, each a little
    // after a change and so clear of the moment itself.
    sparkle.Init(2, 0.5F);
    sparkle.PlaySparkleAnimation();
    Wait(0.7F);
    for (const char* expected : {"x..", ".x.", "..x"}) {
        EXPECT_EQ(Shown(sparkle), expected);
        Wait(2);
    }
    // The loop's last wait has led to 6.7, where the first twinkle has its turn again. A stop lets
    // that turn run out and only keeps the next from starting.
    sparkle.StopSparkleAnimation();
    EXPECT_EQ(Shown(sparkle), "x..");
    Wait(2);
    EXPECT_EQ(Shown(sparkle), "...");
}

TEST_F(EffectTest, ConfettiOpensWithFivePiecesUnlessItWasHiddenWhileItWaited) {
    auto& paper = QNPaperAnimation::Create(stage, "Paper");
    paper.PlayPaperEffectAnimation(1);
    // Hiding the effect during its delay of 1 cancels the play, and showing it again does not
    // bring it back.
    paper.SetActive(false);
    paper.SetActive(true);
    Wait(2);
    EXPECT_FALSE(paper.IsPlay());

    paper.PlayPaperEffectAnimation(0);
    // Without a delay the five pieces are out as soon as the call returns, before any time passes.
    // The sixth comes within the next 0.1.
    EXPECT_EQ(std::ranges::count(Shown(paper), 'x'), 5);
    Wait(0.1F);
    EXPECT_EQ(std::ranges::count(Shown(paper), 'x'), 6);
    paper.StopPaperEffectAnimation();
    Wait(1);
    EXPECT_EQ(paper.GetNode().GroupAlpha(), 0);

    // This component is added by hand, without the children that Create would supply, so playing
    // it only logs. The exact count also shows that the plays above logged nothing.
    stage.AddChild("Bare").Add<QNPaperAnimation>().PlayPaperEffectAnimation(0);
    EXPECT_EQ(driver->Log().Take().size(), 1U);
}

TEST_F(EffectTest, ABurstCallsBackAsItsLastStarSetsOff) {
    auto& burst = QNStarEffectAnimation::Create(stage, "Stars", {}, 100, 4);
    Lines atCallback;
    // The picture is taken inside the callback, so a star that had not set off yet would appear as
    // a dot.
    burst.SetOnFinishedCallback({this, [&] { atCallback.push_back(Shown(burst)); }});
    for (int i = 0; i < 2; ++i) {
        burst.Init();
        burst.PlayStarEffectAnimation();
        Wait(1);
    }
    // There are two rounds but one entry: a callback that was set once is called once, and playing
    // again does not repeat it.
    EXPECT_EQ(atCallback, Lines{"xxxx"});
    EXPECT_EQ(burst.GetNode().Child(3).GetGraphic()->Alpha(), 0);
}

TEST_F(EffectTest, ASweatDropThatIsStillToComeIsCalledOff) {
    auto& sweat = QNSweatAnimation::Create(stage, "Sweat", {});
    // The reference is kept through all three plays, which relies on the effect using its drops
    // again instead of making new ones.
    const Node& second = sweat.GetNode().Child(1).Child(0);
    sweat.PlaySweatAnimation();
    Wait(0.3F);
    // This proves that 0.3 is long enough for the second drop to come. Without it, the two checks
    // for a hidden drop after the same wait would mean little.
    EXPECT_TRUE(second.IsActiveSelf());

    sweat.PlaySweatAnimation();
    sweat.StopSweatAnimation();
    Wait(0.3F);
    EXPECT_FALSE(second.IsActiveSelf());

    sweat.PlaySweatAnimation();
    // Hiding the effect must call off the waiting drop just as a stop does.
    sweat.SetActive(false);
    Wait(0.3F);
    EXPECT_FALSE(second.IsActiveSelf());
}

TEST_F(EffectTest, ALightTurnsAndFadesWhereItStands) {
    auto& light = QNLightAnimation::Create(stage, "Light", {});
    light.PlayLightEffectAnimation();
    Wait(1);
    const float angle = light.GetNode().Rotation();
    EXPECT_LT(angle, 0);
    EXPECT_EQ(light.GetNode().GroupAlpha(), 1);
    light.StopLightEffectAnimation();
    Wait(1);
    // A second stop, on a light that has already faded, must change nothing.
    light.StopLightEffectAnimation();
    // The angle was read before the first stop, so exact equality means that the turning ends at
    // once while the fade goes on.
    EXPECT_EQ(light.GetNode().Rotation(), angle);
    EXPECT_EQ(light.GetNode().GroupAlpha(), 0);
}

TEST_F(EffectTest, ACoinTellsTheMenuBarHopsAndBursts) {
    struct MenuBar final : IMessageable, Tracked {
        std::vector<eMessageType> heard;
        void OnMessage(eMessageType type, std::string_view) override { heard.push_back(type); }
    } menuBar;
    MessageManager::Instance().AttachListener(eMessageReceiver::UIMenu, &menuBar);

    auto& coin = QNGoldAnimation::Create(stage, "Coin");
    coin.PlayPaymentGoldAnimation(0);
    // The message goes out during the play call itself, before any waiting, and exactly once.
    EXPECT_EQ(menuBar.heard, std::vector{eMessageType::UIMenu_RefreshGold});
    Wait(0.75F);
    EXPECT_EQ(coin.GetNode().Child(0).LocalPosition(), coin.m_appearPos);
    // The burst appears where the coin's way ends, and the wait below makes sure that it removes
    // itself.
    EXPECT_EQ(WaitFor("Burst").LocalPosition(), coin.m_toPos);
    WaitUntilGone("Burst");
}

TEST_F(EffectTest, ACountEndsOnTheLastNumberAskedFor) {
    auto& counter = ui::Text(stage, "Gold", {}, {200, 50}).GetNode().Add<QNNumberTextAnimation>();
    // The count stops at 0 although -7 was asked for.
    counter.PlayAnimation(3, -7, "x");
    EXPECT_EQ(Follow(counter), (Lines{"x3", "x2", "x1", "x0"}));
    // Here the extra string follows the number, but the opening text is still without it.
    counter.PlayAnimation_LastStr(999, 1001, "g");
    EXPECT_EQ(Follow(counter), (Lines{"999", "1,000g", "1,001g"}));

    counter.PlayAnimation(0, 1000);
    WaitUntil([this] { return TextOf("Gold") == "400"; }, "400");
    // The new count goes on from the 400 on show, not from the 1000 it is given. It moves by 80:
    // 400 + 20 x 80 = 2,000, the next step gives 2,080, and then the exact target 2,010 is set.
    counter.PlayAnimation(1000, 2010);
    const Lines texts = Follow(counter);
    EXPECT_EQ(texts[1], "480");
    EXPECT_EQ(Lines(texts.end() - 3, texts.end()), (Lines{"2,000", "2,080", "2,010"}));
}

TEST_F(EffectTest, DigitsStandAccordingToTheAnchor) {
    // The positions run from the units upwards. Digits are 30 apart, with 20 more between the
    // third and fourth for the dot: 0, 30, 80, 110, 140. Center shifts all of them by -70, half
    // the span, and Right by -140.
    const std::pair<eAnchorType, std::vector<float>> cases[] = {{eAnchorType::Left, {140, 110, 80, 30, 0}},
                                                                {eAnchorType::Center, {70, 40, 10, -40, -70}},
                                                                {eAnchorType::Right, {0, -30, -60, -110, -140}}};
    for (const auto& [anchor, expected] : cases) {
        auto& counter = QNNumberImageAnimation::Create(stage, "Number", {}, anchor);
        // The size must be set before Init, since the expected distances rest on a width of 30.
        counter.m_numArr[0]->GetNode().SetSize({30, 40});
        counter.Init(eNumberImageType::NumberRed, 12345);
        std::vector<float> xs;
        for (const Image* digit : counter.m_numArr) {
            if (digit->IsActiveSelf()) xs.push_back(digit->GetNode().LocalPosition().x);
        }
        EXPECT_EQ(xs, expected);
        EXPECT_EQ(counter.m_numArr[0]->GetSprite()->name, "NumberRed05");
        // The dot stands on the left edge of the third digit, half a width from its middle: 80 -
        // 15 = 65 for Left.
        EXPECT_EQ(counter.m_numDot01->GetNode().LocalPosition(), Vec2(expected[2] - 15, -15));
    }
}

TEST_F(EffectTest, DigitsCountUpInTenStepsAndDownByOnes) {
    auto& counter = QNNumberImageAnimation::Create(stage, "Number", {});
    counter.PlayCountAnimation(eNumberImageType::NumberBlack, 100, 1000);
    // Counting up takes ten steps of (1000 - 100) / 10 = 90, so it ends within 0.8. Going down by
    // ones takes 900 steps and is still under way after 2.
    WaitUntil([&] { return !counter.IsPlay(); }, "the count up", 0.8F);
    EXPECT_EQ(counter.m_numArr[3]->GetSprite()->name, "NumberBlack01");

    counter.PlayCountAnimation(eNumberImageType::NumberBlack, 1000, 100);
    counter.EnableOverNumberPlus();
    Wait(2);
    EXPECT_TRUE(counter.IsPlay());
    // The count was started with the black digits, but after EnableOverNumberPlus the sprite comes
    // from the white set and m_lastImage is shown.
    EXPECT_EQ(counter.m_numArr[0]->GetSprite()->name, "NumberWhite09");
    EXPECT_TRUE(counter.m_lastImage->IsActiveSelf());
}

TEST_F(EffectTest, AllEffectsPlayTogetherWithTheirArt) {
    QNLightAnimation::Create(stage, "Light", {0, 300}).PlayLightEffectAnimation();
    ui::Icon(stage, "Coin", "Icon/IconGold", {0, 300}, 100);
    auto& sparkle = QNSparkleAnimation::Create(stage, "Sparkle", {0, 300});
    sparkle.Init(0.2F, 0);
    sparkle.PlaySparkleAnimation();
    ui::Icon(stage, "Head", "Icon/IconGold", {-200, -200}, 80);
    QNSweatAnimation::Create(stage, "Sweat", {-200, -170}).PlaySweatAnimation();
    QNNumberImageAnimation::Create(stage, "Number", {0, -500}, eAnchorType::Center)
        .Init(eNumberImageType::NumberWhite, 1234567);
    QNPaperAnimation::Create(stage, "Paper").PlayPaperEffectAnimation();
    Wait(4);
    // The stars start last because a burst is short. Started before the wait of 4, they would be
    // missing from the picture.
    QNStarEffectAnimation::Create(stage, "Stars", {150, -200}).PlayStarEffectAnimation();
    Wait(0.45F);
    Shot("effects");
    EXPECT_TRUE(Shows("Scrap") && Shows("Twinkle") && Shows("Drop") && Shows("Star"));
}

}  // namespace

}  // namespace solvarra
