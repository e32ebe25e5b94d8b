/*
 * Builds a panel of test buttons: an icon button bound to `OnClickOpenGroup` and two columns of
 * captioned buttons. `Build` keeps the objects it is given, fills both columns and leaves them
 * hidden. A button ties its caption to a handler, and its place in the column follows from the
 * order of the `AddButton` calls.
 */
#include "devtools/UITest.h"
#include "engine/core/Format.h"
#include "framework/kit/Kit.h"

namespace solvarra {
namespace {

/// Adds a button below the group's last one, named "Test" and its caption.
void AddButton(Node& group, std::string_view caption, Action onClick) {
    // Counted before the new button joins: the first lands at 0, the third at -132. With a height
    // of 64, a step of 66 leaves a gap of 2.
    const Vec2 position{0, -66 * group.ChildCount()};
    const auto made = ui::TextButton(group, Format("Test{0}", caption), position, {270, 64}, ui::Tone::Violet);
    made.label->SetText(caption);
    made.label->SetFontSize(26);
    made.button->SetOnClick(std::move(onClick));
}

}  // namespace

void UITest::Build(Node& root, GameMain& gameMain, UIMyRestaurant& myRestaurant, UIMenu& menu) {
    // Plain pointers, not owned: all three objects must outlive this one.
    m_gameMain = &gameMain;
    m_myRestaurant = &myRestaurant;
    m_UIMenu = &menu;

    ui::MakeButton(ui::Icon(root, "TestGroup", "Icon/IconSettings", {344, 726}, 28))
        .SetOnClick({this, &UITest::OnClickOpenGroup});
    m_leftGroup = &root.AddChild("Left", {-220, 520});
    m_rightGroup = &root.AddChild("Right", {220, 520});
    BuildLeftGroup(*m_leftGroup);
    BuildRightGroup(*m_rightGroup);
    m_leftGroup->SetActive(false);
    m_rightGroup->SetActive(false);
}

void UITest::BuildLeftGroup(Node& group) {
    AddButton(group, "Reward", {this, &UITest::OnClickReward});
    AddButton(group, "TutorialEnd", {this, &UITest::OnClickTutorialEnd});
    AddButton(group, "AddMaterial", {this, &UITest::OnClickAddFoodMaterial});
    AddButton(group, "AddFood", {this, &UITest::OnClickAddFood});
    AddButton(group, "AddDrink", {this, &UITest::OnClickAddDrink});
    AddButton(group, "AddDessert", {this, &UITest::OnClickAddDessert});
    AddButton(group, "Clear", {this, &UITest::OnClickClear});
    AddButton(group, "NextDay", {this, &UITest::OnClickUpgrade});
    AddButton(group, "Call", {this, &UITest::OnClickCall});
    AddButton(group, "RefreshFloor", {this, &UITest::OnClickRefreshFloor});
    AddButton(group, "Ranking", {this, &UITest::OnClickRanking});
}

void UITest::BuildRightGroup(Node& group) {
    AddButton(group, "AddGold", {this, &UITest::OnClickAddGold});
    AddButton(group, "EndTime", {this, &UITest::OnClickEndTime});
    AddButton(group, "AddDay", {this, &UITest::OnClickAddDay});
    AddButton(group, "AddWeek", {this, &UITest::OnClickAddWeek});
    AddButton(group, "AddMonth", {this, &UITest::OnClickAddMonth});
    AddButton(group, "FinishUpgrade", {this, &UITest::OnClickFinishUpgrade});
    AddButton(group, "RichGuestCard", {this, &UITest::OnClickTutorialPopup});
    // The number is captured by value, because the loop variable is gone when the click comes. The
    // captions become "AddSales105", "AddSales210" and "AddSales420".
    for (const int sales : {105, 210, 420}) {
        AddButton(group, Format("AddSales{0}", sales), {this, [sales] { AddSales(sales); }});
    }

    AddButton(group, "Report", {this, &UITest::OnClickReport});
    // The click handler keeps a reference to the scenario itself, not a copy, so what is passed
    // here must live as long as the button. A temporary would be gone before the first click.
    const auto addReport = [&](std::string_view caption, const ReportScenario& scenario) {
        AddButton(group, caption, {this, [&scenario] { ShowReport(scenario); }});
    };
    addReport("PlainDay", NoScore_NoAchievement);
    addReport("RecordAndGrade", NewScore_NextAchievement);
    addReport("Record", NewScore_NoAchievement);
    addReport("Legend", NoScore_CompleteAchievement);
    addReport("LegendRecord", NewScore_CompleteAchievement);
}

}  // namespace solvarra
