/*
 * Builds the calendar popup and its day cells, and keeps pointers to the parts that are animated
 * or changed later. `Build` lays out the light, the calendar panel, the confetti, the cat and the
 * buttons in that order, and what is added later is drawn on top. `CellPosition` gives both the
 * cells and the weekday headings their columns.
 */
#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "screens/news/TodayNewsPopup.h"
#include "screens/news/TodayNewsPopupItem.h"

namespace solvarra {
namespace {

const PopupTemplate<TodayNewsPopup> kTemplate;

constexpr int kColumns = 7;
/// Enough for a month of 31 days that starts on a Sunday.
constexpr int kCells = 37;
// Both the step from cell to cell and the size of a cell's tap area, so neighbouring areas meet
// without a gap or an overlap.
constexpr Vec2 kCellSize{70, 60};
// Shared by the light, the three flipbooks and the sparkles, which must stay centred on one
// another.
constexpr Vec2 kCatPos{0, -365};

QNScaleBounceAnimation& AddPulse(Node& node, float scale) {
    auto& pulse = node.Add<QNScaleBounceAnimation>();
    pulse.Init(1, scale, 0.6F, 0, 1, true, 0.3F);
    return pulse;
}

}  // namespace

// Rows count downwards while y grows upwards, hence the minus. Column 3, row 2 gives x = -210 + 3
// * 70 = 0 and y = 50 - 2 * 60 = -70. Column 6 ends at 210, so the week is centred on 0.
Vec2 TodayNewsPopup::CellPosition(int column, int row) {
    return Vec2{-210, 50} + Vec2{column, -row} * kCellSize;
}

// The tutorial's message box comes to lie on the cat's speech, and leaves the calendar and the buttons free.
void TodayNewsPopup::Build(Node& root) {
    constexpr Vec2 kButtonSize{290, 108};
    BuildDim(root);
    Node& group = BuildGroup(root);
    m_lightAni = &QNLightAnimation::Create(group, "Light", kCatPos, 560);

    Node& panel = ui::Panel(group, "Panel", {0, 355}, {668, 640});
    m_title = &ui::Ribbon(panel, {}, ui::Tone::Red, 480);
    // The pulse sits on the label's parent, so that what surrounds the words swells along with
    // them.
    m_titleBoxAni = &AddPulse(*m_title->GetNode().Parent(), 1.06F);
    BuildCalendar(panel);
    // Behind the words, which are there to be read.
    m_paperAni01 = &QNPaperAnimation::Create(group, "Confetti1");
    m_paperAni02 = &QNPaperAnimation::Create(group, "Confetti2");
    BuildCat(group);

    m_btnShare =
        ui::IconTextButton(group, "BtnShare", {-160, -580}, kButtonSize, ui::Tone::Blue, "Icon/IconCamera", "Share")
            .button;
    m_btnShareAni = &m_btnShare->GetNode().Add<QNCanvasGroupAnimation>();
    m_btnClose = ui::TextButton(group, "BtnClose", {160, -580}, kButtonSize, ui::Tone::Green, "Close").button;
    m_btnCloseAni = &m_btnClose->GetNode().Add<QNCanvasGroupAnimation>();
}

void TodayNewsPopup::BuildCalendar(Node& panel) {
    m_seasonImg = &ui::Icon(panel, "Season", {}, {-265, 236}, 60);
    m_month = &ui::Text(panel, "Month", {0, 232}, {440, 54}, ui::kBody.Size(38));
    ui::Well(panel, "Sheet", {0, -62}, {608, 444});

    Node& grid = panel.AddChild("Calendar", {0, 57});
    grid.SetScale(1.2F);
    for (int column = 0; column < kColumns; ++column) {
        const auto weekday = static_cast<eDayOfWeekType>(column + 1);
        const ui::TextStyle style =
            weekday >= eDayOfWeekType::Saturday ? ui::kQuiet.Colored(ui::kHighlightColor) : ui::kQuiet;
        // The headings are children of the panel and miss the grid's scale, so it is applied by
        // hand: column 6 stands at 210 * 1.2 = 252, above its cells.
        ui::Text(panel, "Weekday", {CellPosition(column, 0).x * grid.Scale().x, 182}, {84, 44}, style.Size(26),
                 Format("TodayNews_{0}", weekday));
    }

    // Added before the cells, so that the mark lies behind the day's number.
    m_todayBoxImgAni = &AddPulse(ui::Picture(grid, "Today", "Kit/Pill", {}, {64, 58}).GetNode(), 1.15F);
    m_todayBoxImgAni->GetNode().GetGraphic()->SetColor(ui::kGold);
    // Cells fill row by row, and a cell's index in `m_itemArr` is its `seq`. The last, 36, falls
    // in column 1 of row 5.
    for (int seq = 0; seq < kCells; ++seq) {
        auto* item = m_itemArr.emplace_back(&Instantiate<TodayNewsPopupItem>(grid, Format("Cell{0:00}", seq)));
        item->GetNode().SetLocalPosition(CellPosition(seq % kColumns, seq / kColumns));
    }

    Node& note = ui::Pill(panel, "Note", {0, -262}, {480, 76});
    m_alertBoxAni = &note.Add<QNCanvasGroupAnimation>();
    m_alertText = &ui::Text(note, "NoteText", {0, 3}, {440, 56});
}

void TodayNewsPopup::BuildCat(Node& group) {
    m_characterAppearAni = &ui::Flipbook(group, "CatAppearing", "Portrait/NewsCat_Appear", kCatPos);
    m_characterStandByAni = &ui::LoopingFlipbook(group, "CatStanding", "Portrait/NewsCat_StandBy", kCatPos);
    m_characterHeartAni = &ui::LoopingFlipbook(group, "CatWithHearts", "Portrait/NewsCat_Heart", kCatPos, 1, 0.15F);
    m_sparkleAni = &QNSparkleAnimation::Create(group, "Sparkle", kCatPos, {420, 220}, 70);

    Node& bubble = ui::Bubble(group, "Speech", {0, -88}, {640, 200});
    m_dialogBoxAni = &bubble.Add<QNCanvasGroupAnimation>();
    m_dialogTextAni = &ui::Text(bubble, "Desc", {}, {596, 176}, ui::kBody.Size(34)).GetNode().Add<QNTweenAnimation>();
}

// The tail is a graphic of its own and must take the same colour as the bubble. Relies on the
// bubble from `BuildCat` having a child named "Tail".
void TodayNewsPopup::DressDialogBox(bool festive) {
    const Color paper = festive ? Color::Hex(0xFFF0B8) : Color::White();
    Node& bubble = m_dialogBoxAni->GetNode();
    bubble.GetGraphic()->SetColor(paper);
    bubble.Find("Tail")->GetGraphic()->SetColor(paper);
}

void TodayNewsPopupItem::Build(Node& root) {
    m_btn = &ui::TapArea(root, "BtnDay", {}, kCellSize);
    m_box = &ui::Picture(root, "Coming", "Kit/Round", {}, {60, 56});
    m_box->SetColor(Color::Hex(0xFAC9C0));
    // A child of the box, so hiding the box hides the star too.
    ui::Icon(m_box->GetNode(), "Star", "Icon/IconStar", {24, 20}, 24);
    m_text = &ui::Text(root, "Day", {0, 1}, {64, 52}, ui::kBody.Size(30));
}

}  // namespace solvarra
