/*
 * Changes how a button's graphics look while it is held, and puts them back on release. A press
 * records each graphic's look before altering it; the release goes through these records and then
 * empties the list. Deactivating the node takes the same way out as a release.
 */
#include "framework/anim/QNButtonAnimation.h"

#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace solvarra {
namespace {

// Alpha becomes 1 whatever it was: (0.8, 0.6, 0.4, 0.5) turns into (0.4, 0.3, 0.2, 1).
constexpr Color Darkened(Color color) {
    constexpr float kBrightness = 0.5F;
    return {color.r * kBrightness, color.g * kBrightness, color.b * kBrightness, 1};
}

}  // namespace

void QNButtonAnimation::OnPointerDown() {
    // A second press without a release between would record the darkened colours as the ones to go
    // back to.
    if (std::exchange(m_checkPointDown, true)) return;
    if (m_graphics.IsOwnNode()) {
        PressSubtree(GetNode());
    } else if (m_graphics.ForEach<Graphic>(GetNode(), [this](Graphic& graphic) { Press(graphic); }) > 0) {
        Log::Warning("QNButtonAnimation:: OnPointerDown - target is null. name: {0}", GetNode().Name());
    }
}

void QNButtonAnimation::OnPointerUp() {
    m_checkPointDown = false;
    for (const Kept& kept : m_kept) Release(kept);
    m_kept.clear();
}

void QNButtonAnimation::PressSubtree(const Node& node) {
    // The pressed look is opaque, and would bring out what has been faded away.
    if (Graphic* graphic = node.GetGraphic(); graphic && graphic->Alpha() > 0) Press(*graphic);
    // Children are visited even when this node's own graphic is faded out or absent.
    for (int i = 0; i < node.ChildCount(); ++i) PressSubtree(node.Child(i));
}

void QNButtonAnimation::Press(Graphic& graphic) {
    Kept& kept = m_kept.emplace_back(Kept{&graphic, graphic.GetColor()});
    // Labels are tested first because they darken under every click type, even `None`.
    if (auto* label = dynamic_cast<Label*>(&graphic)) {
        kept.outline = label->OutlineColor();
        label->SetColor(Darkened(kept.color));
        label->SetOutlineColor(Darkened(kept.outline));
    } else if (m_buttonClickType == eButtonClickType::Color) {
        graphic.SetColor(Darkened(kept.color));
    } else if (auto* image = dynamic_cast<Image*>(&graphic); image && m_buttonClickType == eButtonClickType::PressImg) {
        kept.sprite = image->GetSprite();
        image->SetSprite(m_pressImage);
    }
}

void QNButtonAnimation::Release(const Kept& kept) const {
    Graphic* graphic = kept.graphic.Get();
    // The graphic may have been destroyed while the button was held.
    if (!graphic) return;
    // A colour that the game has set during the press is newer than the kept one.
    if (graphic->GetColor() == Darkened(kept.color)) graphic->SetColor(kept.color);
    if (auto* label = dynamic_cast<Label*>(graphic)) {
        // Text and outline are compared separately, so a new colour for one does not keep the
        // other dark.
        if (label->OutlineColor() == Darkened(kept.outline)) label->SetOutlineColor(kept.outline);
    } else if (auto* image = dynamic_cast<Image*>(graphic); image && m_buttonClickType == eButtonClickType::PressImg) {
        image->SetSprite(kept.sprite);
    }
}

}  // namespace solvarra
