/*
 * Lays out the question dialog and hands its text and button pointers to SelectPopup.
 */
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "popups/common/SelectPopup.h"

namespace solvarra {

static const PopupTemplate<SelectPopup> kTemplate;

void SelectPopup::Build(Node& root) {
    constexpr Vec2 kButtonSize{268, 104};
    Node& panel = BuildDialog(root, {620, 480});
    m_desc = &ui::Text(ui::Well(panel, "Message", {0, 70}, {556, 276}), "Desc", {}, {520, 250});

    // Centres 288 apart leave 20 between buttons 268 wide, and their outer edges, 278 from the
    // middle, line up with the 556 of the message well.
    const auto cancel = ui::TextButton(panel, "BtnCancel", {-144, -145}, kButtonSize, ui::Tone::Grey);
    m_btnCancel = cancel.button;
    m_btnCancelLabel = cancel.label;

    const auto confirm = ui::TextButton(panel, "BtnConfirm", {144, -145}, kButtonSize, ui::Tone::Green);
    m_btnConfirm = confirm.button;
    m_btnConfirmLabel = confirm.label;
}

}  // namespace solvarra
