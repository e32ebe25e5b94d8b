/*
 * Builds the node tree of the sales report and stores pointers to the parts that are animated or
 * filled in. Build puts together the dim, the title, a clipped panel with the rows, the stickers,
 * the stamp, the buttons and the confetti. The order matters throughout, because later siblings
 * are drawn over earlier ones, and because BuildRows and BuildBadges hang their nodes on
 * `m_group`, which Build creates first. Positions inside the rows share one coordinate system, so
 * lines, effects and stickers have to be moved together.
 */
#include "engine/core/Format.h"
#include "engine/widgets/Image.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "progression/Flourish.h"
#include "progression/report/ReportPopup.h"
#include "progression/report/ReportRows.h"

namespace solvarra {
namespace {

const PopupTemplate<ReportPopup> kTemplate;

constexpr float kRowWidth = 620;
// The effects on the target and on the result are centred here, over the figures at the right end
// of the lines.
constexpr float kFigureX = 235;
constexpr float kEffectFrameTime = 0.05F;

/// A line of gold on a surface of its own, or on the bare panel if no art is given.
ReportRow& GoldRow(Node& parent, std::string_view name, float y, Color color, int size, std::string_view art = {},
                   float height = 0) {
    // With no art `height` is ignored and the row keeps the size that its own Build gave it.
    auto& row = Instantiate<ReportRow>(parent, name, color, size);
    row.GetNode().SetLocalPosition({0, y});
    if (!art.empty()) {
        row.GetNode().SetSize({kRowWidth, height});
        Image& board = ui::Picture(row.GetNode(), "Board", art, {}, {kRowWidth, height});
        // The board is added after the texts, so it has to go to the front of the siblings to be
        // drawn behind them.
        board.GetNode().SetAsFirstSibling();
        row.SetBoard(board);
    }
    return row;
}

/// A dashed rule, as on a till receipt.
Node& Divider(Node& parent, std::string_view name, float y) {
    // Makes 19 dashes, from x -288 to 288. At a step of 32 and a width of 18, the gaps are 14
    // wide.
    constexpr int kDashesToEachSide = 9;
    Node& line = parent.AddChild(name, {0, y});
    for (int i = -kDashesToEachSide; i <= kDashesToEachSide; ++i) {
        ui::Picture(line, "Dash", "Kit/FlatWhite", {32.0F * static_cast<float>(i), 0}, {18, 4})
            .SetColor(Color::Hex(0xDDBF94));
    }
    return line;
}

/// A sticker that is slapped on askew.
QNScaleAnimation& Sticker(Node& parent, std::string_view name, Vec2 position, std::string_view art, Vec2 size,
                          Vec2 offset, Vec2 textSize, std::string_view key) {
    Node& sticker = parent.AddChild(name, position);
    // Turns the whole node, so the board and the label tilt as one. `offset` moves both away from
    // the point about which the sticker turns and scales.
    sticker.SetRotation(5);
    ui::Picture(sticker, "Board", art, offset, size);
    ui::Text(sticker, "Label", offset + Vec2{0, 6}, textSize, ui::kOutlined.Size(34), key);
    auto& slap = sticker.Add<QNScaleAnimation>();
    slap.Init(3, 1, 0.15F);
    return slap;
}

// Lays a dark sheet of the button's size over it and returns the sheet, so that it can be switched
// on its own. Call it after the button's content is complete, or later children would lie above
// the shade.
Node& Shade(Node& button) {
    Image& shade = ui::Picture(button, "Block", "Kit/Shade", {}, button.Size());
    shade.SetAlpha(0.4F);
    return shade.GetNode();
}

}  // namespace

void ReportRow::Build(Node& root, Color figureColor, int figureSize) {
    constexpr float kLineHeight = 72;
    root.SetSize({kRowWidth, kLineHeight});
    // Sits on the root, so the caption, the figure and a board fade together.
    m_fadeAni = &root.Add<QNCanvasGroupAnimation>();
    m_caption = &ui::Text(root, "Caption", {-118, 0}, {344, 60}, ui::kBody.Left());
    m_captionAni = &m_caption->GetNode().Add<QNTweenAnimation>();
    m_figure = &ui::Text(root, "Figure", {kRowWidth / 2 - 64, 0}, {220, kLineHeight},
                         ui::kBody.Size(figureSize).Colored(figureColor).Right());
    // It pops about its digits, which keep to the right of the box.
    m_figure->GetNode().SetPivot({0.8F, 0.5F});
    m_figureAni = &Flourish::AddPop(m_figure->GetNode());
}

void ReportCountRow::Build(Node& root, std::string_view art) {
    constexpr int kSlots = 10;
    constexpr Vec2 kSize{kRowWidth, 102};
    // The board comes before the texts of ReportRow::Build and therefore lies behind them.
    SetBoard(*ui::Card(root, "Board", {}, kSize).Get<Image>());
    ReportRow::Build(root, ui::kInk, 52);
    // ReportRow::Build has set the height of a plain line, 72, so the card's 102 is put back here.
    // The caption and the figure are likewise moved to their places on the card.
    root.SetSize(kSize);
    m_caption->SetFontSize(28);
    m_caption->GetNode().SetSize({440, 42});
    m_caption->GetNode().SetLocalPosition({-70, 26});
    m_figure->GetNode().SetSize({100, 72});
    m_figure->GetNode().SetLocalPosition({270, 0});
    for (int i = 0; i < kSlots; ++i) {
        // The ten icons run from x -268 to 128 and leave room for the arrow at 178 and the figure
        // at 270. The list keeps them from left to right.
        const Vec2 position{-268 + 44.0F * static_cast<float>(i), -19};
        m_imgList.push_back(&ui::Icon(root, Format("Item{0}", i), art, position, 52).GetNode());
    }
    Image& more = ui::Icon(root, "MoreIcon", "Icon/IconNext", {178, 0}, 34);
    more.SetColor(ui::kGold);
    m_moreIcon = &more.GetNode();
}

void ReportPopup::Build(Node& root) {
    BuildDim(root);
    BuildTitle(root);

    Node& group = BuildGroup(root, kFromPos);
    m_backgroundGroupMoveAni = &group.Add<QNMoveAnimation>();
    Node& window = ui::Panel(group, "Panel", {}, {680, 1040}).AddChild("Window", {0, -12}, {660, 964});
    // The rows reach further than the window is high, so what lies outside is cut off until the
    // content is moved.
    window.SetClips(true);
    Node& content = window.AddChild("Content", kContentStart);
    m_contentMoveAni = &content.Add<QNMoveAnimation>();
    m_group = &content.AddChild("Rows", {0, 397});
    BuildRows();
    BuildBadges();

    // The title was built before the panel and is now lifted over it. The light is not part of its
    // group and stays behind the panel. The stamp, the buttons and the confetti come later and lie
    // above the title.
    m_titleGroupMoveAni->GetNode().SetAsLastSibling();
    BuildStamp(root);
    BuildButtons(root);
    m_paperAni01 = &QNPaperAnimation::Create(root, "Confetti1");
    m_paperAni02 = &QNPaperAnimation::Create(root, "Confetti2");
}

void ReportPopup::BuildTitle(Node& root) {
    // The light is placed around the spot where the title arrives, while the title group starts
    // from elsewhere and moves there.
    m_lightAni = &QNLightAnimation::Create(root, "Light", kToTitlePos + Vec2{0, 30}, 560);
    Node& group = root.AddChild("TitleGroup", kFromTitlePos);
    m_titleGroupMoveAni = &group.Add<QNMoveAnimation>();

    // The crest is a node of its own, so it can scale while the group around it moves.
    Node& crest = group.AddChild("Crest");
    m_titleScaleAni = &crest.Add<QNScaleAnimation>();
    m_titleScaleAni->Init(1.7F, 1, 0.2F);
    m_titleBadge = &ui::Icon(crest, "Badge", {}, {0, 76}, 116);
    Node& ribbon = ui::Picture(crest, "Ribbon", "Kit/RibbonRed", {0, -20}, {520, 100}).GetNode();
    m_title = &ui::Text(ribbon, "GradeName", {0, 9}, {380, 66}, ui::kOutlined.Size(46));
}

void ReportPopup::BuildRows() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCounted{{
        {"TodayFood", "Popup/ReportPopup_Food"},
        {"SaleFood", "Food/Food04"},
        {"DiscardFood", "Icon/IconBin"},
        {"SaleDrink", "Drink/Drink201"},
        {"SaleDessert", "Dessert/Dessert308"},
    }};
    Node& rows = *m_group;
    ui::Text(rows, "Heading", {0, 584}, {560, 52}, ui::kQuiet.Size(36), "ReportPopup_Title");
    for (std::size_t i = 0; i < kCounted.size(); ++i) {
        m_countRows[i] = &Instantiate<ReportCountRow>(rows, kCounted[i].first, kCounted[i].second);
        // The cards lie at 498, 390, 282, 174 and 66. At a height of 102 and a step of 108, 6
        // units stay free between them. The table's order is also the index in `m_countRows`.
        m_countRows[i]->GetNode().SetLocalPosition({0, 498 - 108.0F * static_cast<float>(i)});
    }

    m_line01 = &Divider(rows, "Line1", -12);
    m_foodSale = &GoldRow(rows, "FoodSale", -62, ui::kBodyColor, 42);
    m_foodTip = &GoldRow(rows, "FoodTip", -132, ui::kBodyColor, 42);
    m_line02 = &Divider(rows, "Line2", -185);
    m_target = &GoldRow(rows, "Target", -250, Color::Hex(0x2F7F9E), 44, "Kit/Well", 74);
    // Has the same y as the target line; the two must be changed together.
    m_targetEffectAni =
        &ui::Burst(rows, "TargetEffect", "Effect/AddEffect02", {kFigureX, -250}, {200, 200}, kEffectFrameTime);

    // The payout comes with a little scene, which takes the place of the two lines that fade away above it.
    m_quadrupleSales = &GoldRow(rows, "QuadrupleSales", -570, ui::kHighlightColor, 56, "Kit/Pill", 96);
    Node& scene = m_quadrupleSales->GetNode().AddChild("Scene");
    // Puts the scene behind the pill as well, which GoldRow had made the first sibling.
    scene.SetAsFirstSibling();
    m_payoutSceneAni = &scene.Add<QNTweenAnimation>(TweenSettings{.kind = TweenKind::Scale, .ease = Ease::OutBack});
    ui::Picture(scene, "Glow", "Effect/EffectGlow", {0, 120}, {620, 300}).SetColor(ui::kGold.WithAlpha(0.55F));
    // The cat gets no art here, only its animation; its frames have to be set before it can be
    // seen.
    m_characterAni = &ui::Icon(scene, "Cat", {}, {-195, 146}, 240).GetNode().Add<QNSpriteAnimation>();
    m_characterAni->Init(0.2F, 0, true, true);
    // The coins, the bag and the chest share a parent, so one switch shows or hides them all.
    m_treasure = &scene.AddChild("Treasure");
    ui::Icon(*m_treasure, "Coins", "Popup/ShopPopupGold00", {-20, 84}, 100);
    ui::Icon(*m_treasure, "Bag", "Popup/ShopPopupGold01", {90, 92}, 116);
    ui::Icon(*m_treasure, "Chest", "Popup/ShopPopupGold02", {218, 102}, 144);

    m_resultSales = &GoldRow(rows, "ResultSales", -334, ui::kHighlightColor, 48, "Kit/Card", 78);
    m_resultSalesEffectAni =
        &ui::Burst(rows, "ResultEffect", "Effect/AddEffect03", {kFigureX, -334}, {200, 200}, kEffectFrameTime);
    m_doubleSales = &GoldRow(rows, "DoubleSales", -476, ui::kHighlightColor, 52, "Kit/Card", 84);
}

// Runs after BuildRows, so the stickers lie on top of the lines. The target sticker and the
// sparkle are left at the origin here.
void ReportPopup::BuildBadges() {
    Node& rows = *m_group;
    m_highScoreGroupAni = &Sticker(rows, "HighScore", {60, -420}, "Kit/RibbonPink", {380, 88}, {20, 66}, {250, 52},
                                   "ReportPopup_HighScore");
    m_targetSuccessGroupAni = &Sticker(rows, "TargetSuccess", {}, "Kit/ButtonGreen", {190, 70}, {24, 0}, {166, 48},
                                       "ReportPopup_TargetSuccess");
    // A child of the sticker with the same offset as its board, so the burst stays centred on the
    // board and follows its tilt and scale.
    m_targetSuccessEffectAni = &ui::Burst(m_targetSuccessGroupAni->GetNode(), "Effect", "Effect/StarEffect", {24, 0},
                                          {280, 280}, kEffectFrameTime);
    m_sparkleAni = &QNSparkleAnimation::Create(rows, "Sparkle", {}, {190, 80});
    m_sparkleAni->Init(0.25F, 0);
}

void ReportPopup::BuildStamp(Node& root) {
    m_completeGroup = &root.AddChild("Complete", {0, 220});
    // Added before the stamp, so the burst spreads out behind it, while the stars come after it
    // and fly in front.
    m_effectAni = &ui::Burst(*m_completeGroup, "Effect", "Effect/AddEffect01", {}, {560, 560}, kEffectFrameTime);
    Node& stamp = ui::Icon(*m_completeGroup, "Stamp", "Icon/IconStamp", {}, 340).GetNode();
    // Turns the stamp alone; the effects beside it stay upright.
    stamp.SetRotation(12);
    m_completeIconAni = &Flourish::AddPop(stamp);
    m_starEffectAni = &QNStarEffectAnimation::Create(*m_completeGroup, "Stars", {}, 290);
}

void ReportPopup::BuildButtons(Node& root) {
    constexpr Vec2 kSize{320, 130};
    const auto share =
        ui::IconTextButton(root, "BtnShare", kSharePos, kSize, ui::Tone::Blue, "Icon/IconCamera", "Share");
    m_btnShare = {share.button, &Shade(share.button->GetNode())};

    const auto confirm = ui::TextButton(root, "BtnConfirm", kConfirmPos, kSize, ui::Tone::Green);
    Node& face = confirm.button->GetNode();
    m_btnConfirmLabel = confirm.label;
    m_btnConfirmLabel->SetFontSize(34);
    m_btnConfirmLabel->GetNode().SetSize({288, 48});
    // The label moves up to make room for the purse. It fills y 9 to 57 and the purse -45 to 7, so
    // they do not touch.
    m_btnConfirmLabel->GetNode().SetLocalPosition({0, 33});
    Node& purse = ui::Pill(face, "Purse", {0, -19}, {250, 52});
    ui::Icon(purse, "Coin", "Icon/IconGold", {-98, 0}, 42);
    m_btnConfirmGold = &ui::Text(purse, "Payout", {18, 0}, {180, 48}, ui::kBody.Colored(ui::kHighlightColor));
    // Shaded last, so the sheet covers the label and the purse too.
    m_btnConfirm = {confirm.button, &Shade(face)};
}

}  // namespace solvarra
