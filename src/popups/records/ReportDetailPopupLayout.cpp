/*
 * Builds the record page's window, its share button, and the info group's two buttons and lines.
 * The lines are not made in Build: AddLine makes one for each figure when Init first needs it, and
 * takes its place from the number of labels already in m_values.
 */
#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/records/ReportDetailPopup.h"
#include "popups/records/ReportDetailPopup_Info.h"

namespace solvarra {

static const PopupTemplate<ReportDetailPopup> kTemplate;

void ReportDetailPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {680, 1160}, kFromPos);
    Node& group = *panel.Parent();
    // Put on the parent rather than on the panel, because the share button is a child of the
    // parent too and has to slide along.
    m_backgroundGroupMoveAni = &group.Add<QNMoveAnimation>();
    m_btnInfoLabel = &ui::Ribbon(panel, {}, ui::Tone::Teal);
    m_infoGroup = &Instantiate<ReportDetailPopup_Info>(panel, "Info");
    m_btnShare =
        ui::IconTextButton(group, "BtnShare", {0, -644}, {320, 100}, ui::Tone::Blue, "Icon/IconCamera", "Share").button;
}

void ReportDetailPopup_Info::Build(Node& root) {
    constexpr Vec2 kSize{310, 92};
    const auto achievements = ui::IconTextButton(root, "BtnAchievement", {-161, -500}, kSize, ui::Tone::Orange,
                                                 "Icon/IconRanking", "UIMenu_Achievement");
    const auto tutorial = ui::IconTextButton(root, "BtnTutorial", {161, -500}, kSize, ui::Tone::Green, "Icon/IconHint",
                                             "UIMenu_Tutorial");
    achievements.label->SetFontSize(32);
    tutorial.label->SetFontSize(32);
    m_btnAchiement = achievements.button;
    m_btnTutorial = tutorial.button;
}

Label& ReportDetailPopup_Info::AddLine(const Figure& figure) {
    constexpr float kHeight = 45;
    Node& line = GetNode().AddChild(figure.name, {0, 484 - kHeight * static_cast<float>(m_values.size())});
    if (m_values.size() % 2 == 0) ui::Well(line, "Stripe", {}, {632, kHeight});
    ui::Icon(line, "Icon", figure.icon, {-286, 0}, 40);
    ui::Text(line, "Caption", {-66, 0}, {380, kHeight}, ui::kBody.Size(30).Left(),
             Format("RestaurantInfoPopup_{0}", figure.name));
    return ui::Text(line, "Value", {212, 0}, {176, kHeight}, ui::kBody.Size(30).Colored(ui::kHighlightColor).Right());
}

}  // namespace solvarra
