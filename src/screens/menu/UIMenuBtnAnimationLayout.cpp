/*
 * Builds the two shapes of the menu button, and makes the tap cover last so that it lies over
 * everything else.
 */
#include "engine/scene/Node.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"
#include "screens/menu/UIMenuBtnAnimation.h"

namespace solvarra {

void UIMenuBtnAnimation::Build(Node& root, Shape shape, ui::Tone tone, std::string_view icon) {
    const bool wide = shape == Shape::Wide;
    root.SetSize(wide ? Vec2{460, 136} : Vec2{138, 150});
    // Awake uses m_btn and m_btnBlock without a check, so both shapes have to make them.
    m_btn = &ui::MakeButton(root.Add<Image>(ui::ButtonArt(tone)));
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();
    m_moveAni = &root.Add<QNTweenAnimation>();
    m_scaleBounceAni = &root.Add<QNScaleBounceAnimation>();

    if (wide) {
        // The icon spans -206 to -114 and the label -110 to 206, which keeps them 4 units apart.
        ui::Icon(root, "Icon", icon, {-160, 4}, 92);
        m_text = &ui::Text(root, "Label", {48, 4}, {316, 104}, ui::kOutlined.Size(48));
        m_scaleBounceAni->Init(1, 1.07F, 0.5F, 0, 1, true, 0.9F);
    } else {
        ui::Icon(root, "Icon", icon, {0, 24}, 70);
        m_text = &ui::Text(root, "Label", {0, -36}, {124, 52}, ui::kOutlined.Size(26).Outline(3));
        // The tile's top edge is at 75 and the tag spans 58 to 114, so it sits across that edge.
        Node& tag = ui::Pill(root, "Tag", {0, 86}, {118, 56});
        m_count = &ui::Text(tag, "Count", {0, 2}, {104, 44}, ui::kBody.Size(30));
        m_scaleBounceAni->Init(1, 1.12F, 0.2F);
    }
    m_btnBlock = &ui::TapArea(root, "BtnBlock", {}, root.Size());
    m_btnBlock->SetActive(false);
}

}  // namespace solvarra
