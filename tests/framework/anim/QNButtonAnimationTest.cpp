/*
 * Presses and releases a button by direct calls and checks that its looks change and come back.
 * One test covers the darkening of a whole subtree, the other the swap of a sprite.
 */
#include "framework/anim/QNButtonAnimation.h"

#include "engine/assets/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TickTest.h"

namespace solvarra {
namespace {

using QNButtonAnimationTest = TickTest;

TEST_F(QNButtonAnimationTest, DarkensItsSubtreeOncePerPress) {
    auto& face = node.Add<Image>();
    face.SetAlpha(0.5F);
    auto& label = node.AddChild("Text").Add<Label>();
    label.SetColor({0.2F, 0.4F, 0.6F, 1});
    label.SetOutline({1, 0, 0, 1}, 2);
    auto& faded = node.AddChild("Badge").Add<Image>();
    faded.SetAlpha(0);
    auto& press = node.Add<QNButtonAnimation>();

    // A release without a press must do nothing.
    press.OnPointerUp();
    press.OnPointerDown();
    press.OnPointerDown();
    // A press halves the colour and makes it opaque, so white at alpha 0.5 becomes solid grey. A
    // second darkening would give 0.25. A graphic at alpha 0 stays invisible.
    EXPECT_EQ(face.GetColor(), (Color{0.5F, 0.5F, 0.5F, 1}));
    EXPECT_EQ(label.GetColor(), (Color{0.1F, 0.2F, 0.3F, 1}));
    EXPECT_EQ(label.OutlineColor(), (Color{0.5F, 0, 0, 1}));
    EXPECT_EQ(faded.Alpha(), 0);

    // A colour set while the button is held survives the release, while the untouched outline is
    // restored.
    label.SetColor({0, 1, 0, 1});
    press.OnPointerUp();
    EXPECT_EQ(face.GetColor(), Color::White(0.5F));
    EXPECT_EQ(label.GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(label.OutlineColor(), (Color{1, 0, 0, 1}));
}

TEST_F(QNButtonAnimationTest, AButtonHiddenWhileHeldComesBackWithItsOwnSprite) {
    const Sprite normal;
    const Sprite pressed;
    auto& face = node.Add<Image>(&normal);
    auto& press = node.Add<QNButtonAnimation>(face);
    press.m_buttonClickType = eButtonClickType::PressImg;
    press.m_pressImage = &pressed;
    press.OnPointerDown();
    EXPECT_EQ(face.GetSprite(), &pressed);
    // No release is sent here, so hiding has to restore the sprite by itself.
    node.SetActive(false);
    EXPECT_EQ(face.GetSprite(), &normal);
}

}  // namespace

}  // namespace solvarra
