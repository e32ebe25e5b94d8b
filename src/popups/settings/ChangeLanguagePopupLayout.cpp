/*
 * Builds the language popup's window with its scrolling list, and the button that makes up each
 * row.
 */
#include "engine/widgets/ScrollView.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/settings/ChangeLanguagePopup.h"

namespace solvarra {

static const PopupTemplate<ChangeLanguagePopup> kTemplate;

void ChangeLanguagePopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {680, kListHeight + 140}, {0, 10});
    ui::Ribbon(panel, "OptionPopup_Language", ui::Tone::Blue);
    // The extra 16 leaves a rim of 8 on each side of the list.
    Node& well = ui::Well(panel, "Well", {0, -12}, {ITEM_WIDTH + 16, kListHeight + 16});
    m_content = &ui::List(well, "List", {}, {ITEM_WIDTH, kListHeight}).Content();
    // Sits on the scrolled content itself, whose position the opening scroll changes.
    m_contentMoveAni = &m_content->Add<QNMoveAnimation>();
}

void ChangeLanguagePopupItem::Build(Node& root) {
    // Rows are stacked 125 apart and the button is 113 high, which leaves a gap of 12.
    constexpr Vec2 kSize{ChangeLanguagePopup::ITEM_WIDTH - 12, ChangeLanguagePopup::ITEM_HEIGHT - 12};
    // Grey is only a start, as Init replaces the art.
    const auto made = ui::TextButton(root, "Btn", {}, kSize, ui::Tone::Grey);
    made.button->SetOnClick({this, &ChangeLanguagePopupItem::OnClickBtn});
    made.label->SetOutlineColor(Color::White());
    m_boxImg = made.face;
    m_text = made.label;
}

}  // namespace solvarra
