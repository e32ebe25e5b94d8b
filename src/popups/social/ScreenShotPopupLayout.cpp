/*
 * Builds the window for a captured picture, with a caption below it and share buttons under the
 * panel. The buttons lead to the popup's own OnClickShare, which sends the picture already on
 * show.
 */
#include "engine/widgets/RawImage.h"
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "popups/social/ScreenShotPopup.h"
#include "popups/social/ShareBar.h"

namespace solvarra {

static const PopupTemplate<ScreenShotPopup> kTemplate;

void ScreenShotPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {620, 1020}, {0, 100});
    ui::Ribbon(panel, "Share", ui::Tone::Pink);
    Node& well = ui::Well(panel, "Well", {0, 34}, {556, 820});
    // The frame has no size yet, as Init sets it once the picture's proportions are known.
    m_frame = &ui::Card(well, "Frame", {0, -2}, {});
    m_rawImage = &m_frame->AddChild("Picture", {0, 2}).Add<RawImage>();
    m_desc = &ui::Text(panel, "Desc", {0, -426}, {556, 88});

    ShareBar::BuildButtons(panel.Parent()->AddChild("ShareBar", {0, -586}), {this, &ScreenShotPopup::OnClickShare});
    PlaceHintOverMenuCaptions();
}

}  // namespace solvarra
