/*
 * Pushes pointer events into an Engine and checks which Button they click or where a list ends up.
 * Send lets one step follow each event, and the buttons append their names to clicked, which
 * Gesture hands over and empties. An empty result therefore means that no button answered.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

namespace solvarra {
namespace {

using Kind = InputEvent::Kind;

class Taps : public testing::Test {
protected:
    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {}) {
        auto& button = parent.AddChild(name, position, {100, 100}).Add<Image>().GetNode().Add<Button>();
        button.SetOnClick({&button, [this, name] { clicked += name; }});
        return button;
    }
    void Send(Kind kind, Vec2 position, float wheel = 0) {
        engine.GetInput().Push({kind, position, wheel});
        engine.Step();
    }
    /// What a press here and a release there clicks.
    std::string Gesture(Vec2 press, Vec2 release) {
        Send(Kind::PointerDown, press);
        Send(Kind::PointerMove, release);
        Send(Kind::PointerUp, release);
        return std::exchange(clicked, {});
    }
    std::string Tap(Vec2 position = {}) { return Gesture(position, position); }

    std::string clicked;
    Engine engine;
    Node& root = engine.Root();
};

TEST_F(Taps, GoToTheTopmostGraphicThatTakesThemAndThenUpToItsButton) {
    AddButton(root, "under");
    Button& over = AddButton(root, "over");
    // Lies outside the button's own 100 x 100 and has no Button itself, so the tap has to climb to
    // the parent.
    over.GetNode().AddChild("badge", {200, 0}, {20, 20}).Add<Image>();
    Graphic& face = *over.GetNode().GetGraphic();
    EXPECT_EQ(Tap({200, 0}), "over");

    face.SetAlpha(0);
    Time::SetTimeScale(0);
    EXPECT_EQ(Tap(), "over");
    over.SetInteractable(false);
    // A button switched off still swallows the tap. It reaches the one beneath only when the face
    // stops taking taps.
    EXPECT_EQ(Tap(), "");
    face.SetTakesTaps(false);
    EXPECT_EQ(Tap(), "under");
}

TEST_F(Taps, NeedPressAndReleaseOnTheSameUncoveredButton) {
    AddButton(root, "left", {-100, 0});
    AddButton(root, "right", {100, 0});
    EXPECT_EQ(Gesture({-100, 0}, {100, 0}), "");
    EXPECT_EQ(Gesture({-100, 0}, {-70, 30}), "left");

    Send(Kind::PointerDown, {100, 0});
    // Covers the button between press and release, which has to cancel the click.
    root.AddStretchedChild("blocker").Add<Image>();
    Send(Kind::PointerUp, {100, 0});
    EXPECT_EQ(clicked, "");
}

TEST_F(Taps, AListScrollsWithinItsBoundsAndADragInItIsNoTap) {
    Node& view = root.AddChild("view", {}, {200, 200});
    // The content is 800 taller than the view, so its y runs from -400, the top of the list, to
    // 400. At the top, first shows at -400 + 450 = 50, and clipped at -150 lies below the view's
    // edge at -100.
    Node& content = view.AddChild("content", {0, -400}, {200, 1000});
    view.Add<ScrollView>(content);
    AddButton(content, "first", {0, 450});
    AddButton(content, "clipped", {0, 250});
    EXPECT_EQ(Tap({0, 50}), "first");
    EXPECT_EQ(Tap({0, -150}), "");

    EXPECT_EQ(Gesture({0, 10}, {0, 40}), "");
    // The drag of 30 takes the list from -400 to -370 or beyond.
    const float released = content.LocalPosition().y;
    EXPECT_GE(released, -370);
    engine.Step();
    EXPECT_GT(content.LocalPosition().y, released) << "it glides on";

    Send(Kind::Wheel, {0, 90}, 50);
    EXPECT_EQ(content.LocalPosition().y, -400);
    content.SetLocalPosition({0, 5000});
    engine.Step();
    EXPECT_EQ(content.LocalPosition().y, 400);
}

}  // namespace
}  // namespace solvarra
