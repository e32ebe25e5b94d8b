/*
 * Builds the one-button message dialog and sets m_desc and m_btnConfirm, which the popup's other
 * methods dereference, so Build has to run before them.
 */
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "popups/common/CommonPopup.h"

namespace solvarra {

static const PopupTemplate<CommonPopup> kTemplate;

void CommonPopup::Build(Node& root) {
    Node& panel = BuildDialog(root, {620, 480});
    m_desc = &ui::Text(ui::Well(panel, "Message", {0, 70}, {556, 276}), "Desc", {}, {520, 250});
    m_btnConfirm = ui::TextButton(panel, "BtnConfirm", {0, -145}, {280, 104}, ui::Tone::Green, "Confirm").button;
}

}  // namespace solvarra
