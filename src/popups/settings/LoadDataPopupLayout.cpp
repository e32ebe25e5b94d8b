/*
 * Builds the dialog that sets the current game beside the fetched backup before the player
 * decides. Build lays out the panel with its ribbon, cat, description and two buttons, and
 * BuildTable fills the well with two rows and two value columns. The labels and nodes that change
 * later are kept in members, and the value labels are made without a text here.
 */
#include "framework/PopupTemplate.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/settings/LoadDataPopup.h"

namespace solvarra {

static const PopupTemplate<LoadDataPopup> kTemplate;

void LoadDataPopup::Build(Node& root) {
    constexpr Vec2 kButtonSize{288, 104};
    Node& panel = BuildDialog(root, {660, 820});
    ui::Ribbon(panel, "Option_LoadData_Title", ui::Tone::Blue, 460);
    m_characterAni = &ui::LoopingFlipbook(panel, "Cat", "MyCharacter/MyCharacter_StandBy_Front", {-215, 235}, 1.4F);
    m_desc = &ui::Text(panel, "Desc", {85, 235}, {420, 200}, ui::kBody.Size(34).Left());
    BuildTable(ui::Well(panel, "Table", {0, -50}, {600, 330}));

    m_buttons = &panel.AddChild("Buttons", {0, -305});
    // Two buttons 288 wide, centred at -154 and 154, leave 20 between them.
    ui::TextButton(*m_buttons, "BtnCancel", {-154, 0}, kButtonSize, ui::Tone::Grey, "Cancel")
        .button->SetOnClick({this, &LoadDataPopup::OnClickCancel});
    ui::TextButton(*m_buttons, "BtnApply", {154, 0}, kButtonSize, ui::Tone::Green, "Option_LoadData_Apply")
        .button->SetOnClick({this, &LoadDataPopup::OnClickApply});
}

void LoadDataPopup::BuildTable(Node& well) {
    constexpr float kDaysY = 4;
    constexpr float kGoldY = -102;
    // Keeps each node together with the x it was built at, so that its resting place stays known
    // after it has been moved.
    const auto along = [this](Node& node) { m_alongTheRows.emplace_back(&node, node.AnchoredPosition().x); };
    const auto addRow = [this, &well, &along](float y, std::string_view icon, std::string_view key) {
        // Cards 96 high at 4 and -102 leave 10 between the rows, and the column heads above end at
        // 62, 10 over the first card's top at 52.
        Node& row = ui::Card(well, "Row", {0, y}, {576, 96});
        along(ui::Icon(row, "Icon", icon, {-246, 2}, 56).GetNode());
        Label& name = ui::Text(row, "Name", {-148, 2}, {120, 80}, ui::kBody.Size(32).Left(), key);
        along(name.GetNode());
        m_rowNames.push_back(&name);
        Image& arrow = ui::Icon(row, "Arrow", "Icon/IconNext", {100, 2}, 30);
        arrow.SetColor(ui::kGold);
        along(arrow.GetNode());
    };
    addRow(kDaysY, "Icon/IconCalendar", "Option_LoadData_CheckDayCount");
    addRow(kGoldY, "Icon/IconGold", "Option_LoadData_CheckGoldCount");

    const auto addColumn = [&well, &along](std::string_view name, float x, Color color, std::string_view key) {
        // A column hangs from the well and spans both rows, so moving this one node carries its
        // head and both values along.
        Node& column = well.AddChild(name, {x, 0});
        along(column);
        const ui::TextStyle style = ui::kBody.Colored(color);
        ui::Text(column, "Head", {0, 106}, {184, 88}, style.Size(30), key);
        // The 2 added here matches the lift of the icon and name inside their card.
        return Column{&ui::Text(column, "DayCount", {0, kDaysY + 2}, {160, 60}, style.Size(40)),
                      &ui::Text(column, "Gold", {0, kGoldY + 2}, {160, 60}, style.Size(40))};
    };
    m_current = addColumn("Current", 2, ui::kQuietColor, "Option_LoadData_CurrentData");
    // The columns stand 98 either side of 100, where the arrow points from the current value to
    // the backup's.
    m_backup = addColumn("Backup", 198, ui::kHighlightColor, "Option_LoadData_ServerData");
}

}  // namespace solvarra
