/*
 * Lays out the plain list's window and one of its rows. The popup's part leaves title and rows to
 * be filled in later, while the notice for an empty list has its text from the start.
 */
#include "engine/widgets/ScrollView.h"
#include "framework/PopupTemplate.h"
#include "framework/kit/Kit.h"
#include "popups/social/PlainListPopup.h"

namespace solvarra {

static const PopupTemplate<PlainListPopup> kTemplate;

void PlainListPopup::Build(Node& root) {
    // It opens over the lifetime statistics, across whose buttons a hint below it would lie.
    Node& panel = BuildWindow(root, {640, 720 + kHintRoom}, {}, Hint::Inside);
    m_title = &ui::Ribbon(panel, {}, ui::Tone::Teal);
    // The hint room makes the panel taller by half at each end. Moving the well up by that half
    // keeps its top 76 below the panel's.
    Node& well = ui::Well(panel, "Well", {0, -14 + kHintRoom / 2}, {580, 596});
    m_content = &ui::List(well, "List", {}, {564, 576}).Content();
    m_empty = &ui::Text(well, "Empty", {}, {500, 200}, ui::kQuiet.Size(34), "PlainList_Empty");
}

void PlainListPopupItem::Build(Node& root) {
    // Cards are 8 lower than the row pitch of 104, which leaves a gap between neighbours.
    Node& card = ui::Card(root, "Card", {}, {556, kHeight - 8});
    m_icon = &ui::Icon(card, "Icon", {}, {-226, 2}, 72);
    m_name = &ui::Text(card, "Name", {-30, 2}, {296, 80}, ui::kBody.Size(32).Left());
    m_figure = &ui::Text(card, "Figure", {192, 2}, {136, 56}, ui::kBody.Colored(ui::kHighlightColor).Right());
    m_tick = &ui::Icon(card, "Tick", "Icon/IconCheck", {226, 2}, 56);
}

}  // namespace solvarra
