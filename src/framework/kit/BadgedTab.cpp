/*
 * Builds a tab whose face carries an icon, a caption and a badge, and passes one tint to face,
 * caption outline and badge when the selection changes. `Build` fills the pointers that the other
 * methods use, so it must run first.
 */
#include "framework/kit/BadgedTab.h"

#include "framework/kit/Badge.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void BadgedTab::Build(Node& root, Vec2 position, float width, const Look& look) {
    root.SetLocalPosition(position);
    root.SetSize({width, 132});
    m_img = &root.Add<Image>(ui::ButtonArt(ui::Tone::Cream));
    ui::Icon(root, "Icon", look.icon, {0, 26}, 64);
    m_text = &ui::Text(root, "Label", {0, -29}, {width - 16, 46}, ui::kBody.Size(32), look.key);
    m_text->SetOutline(Color::White(), 2);
    m_btn = &ui::MakeButton(*m_img);
    // The badge sits 24 short of half the width: x is 76 on a tab 200 wide.
    m_badge = &Instantiate<Badge>(root, "Badge", look.badge, Vec2{width / 2 - 24, 52});
}

void BadgedTab::SetOnClick(Action onClick) {
    m_btn->SetOnClick(std::move(onClick));
}

void BadgedTab::Select(bool selected, Color labelColor) {
    const Color tint = selected ? Color::White() : ui::kIdleTabTint;
    m_img->SetColor(tint);
    m_badge->SetTint(tint);
    m_text->SetOutlineColor(tint);
    m_text->SetColor(labelColor);
}

void BadgedTab::ShowBadge(bool shown) {
    m_badge->Show(shown);
}

}  // namespace solvarra
