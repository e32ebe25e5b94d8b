/*
 * Builds the upgrade window on three levels: the popup makes a tab and a group for each menu type,
 * a group makes a row for each upgrade in its range, and a row makes its card, price and button.
 * The purchase callback is handed down the same way, so a tap in a row can end in
 * UpgradePopup::OnClickItemPurchase. Prices, names and pictures stay empty here until a row's Init
 * fills them. The sizes at the top are shared, which keeps list, rows and stamp in step.
 */
#include "engine/core/Format.h"
#include "engine/widgets/ScrollView.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Badge.h"
#include "framework/kit/BadgedTab.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "progression/Flourish.h"
#include "progression/upgrade/UpgradePopup.h"
#include "progression/upgrade/UpgradePopupGroup.h"

namespace solvarra {
namespace {

const PopupTemplate<UpgradePopup> kTemplate;

constexpr Vec2 kListSize{660, 950};
// A card is 14 lower than the row pitch, 285 - 14 = 271, which leaves a gap of 14 between
// neighbours. The stamp has the same size, so it covers a card exactly.
constexpr Vec2 kCardSize{652, UpgradePopupGroup::ITEM_HEIGHT - 14};

/// Where a tab's first row stands, above the middle of its list. Any higher, and the list's top edge would cut into the
/// first card of the restaurant's or the market's tab.
float FirstRowTop(eUpgradeType tab) {
    // With n rows, a first row flush with the content's top has its middle at (n - 1) * 285 / 2,
    // so 997.5 is flush for eight rows and 570 for five. These figures are fixed while Height()
    // grows with the rows, so a change in a tab's number of upgrades calls for a new figure here.
    switch (tab) {
        case eUpgradeType::MyCharacter: return 860;
        case eUpgradeType::Restaurant: return 997.5F;
        default: return 570;
    }
}

}  // namespace

void UpgradePopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {704, 1160}, {0, -25});
    Node& well = ui::Well(panel, "Well", {0, -68}, {676, kListSize.y + 12});

    // Makes a tab and its group together and ties them by type, which is how OpenTab and GroupOf
    // find them again.
    const auto page = [&](eUpgradeType type, float x, Color color, std::string_view icon) {
        const std::string key = Format("UpgradePopup_{0}", type);
        auto& tab = Instantiate<BadgedTab>(panel, Format("Tab{0}", type), Vec2{x, 492}, 216.0F,
                                           BadgedTab::Look{icon, key, "Icon/IconAlert"});
        // A tap on a tab passes None, so no row is pointed out.
        tab.SetOnClick({this, [this, type] { OpenTab(type, eUpgradeType::None); }});
        auto& group = Instantiate<UpgradePopupGroup>(
            well, EnumName(type), type,
            UpgradePopupItem::OnClickItemPurchaseCallback(this, &UpgradePopup::OnClickItemPurchase));
        // Groups start hidden, and OpenTab shows the one that belongs to the chosen tab.
        group.SetActive(false);
        return Page{type, color, &tab, &group};
    };
    // The tabs are 216 wide and 222 apart, which leaves 6 between them.
    m_pages = {page(eUpgradeType::MyCharacter, -222, Color::Rgb(107, 75, 15), "Icon/IconChefHat"),
               page(eUpgradeType::Restaurant, 0, Color::Rgb(95, 122, 121), "Icon/IconOpen"),
               page(eUpgradeType::Market, 222, Color::Rgb(113, 125, 171), "Icon/IconMarket")};

    BuildStamp(panel);
    m_touchBlock = &ui::Blocker(root, "TouchBlock");
}

// The stamp is one node that PlayStamp lays over the bought row, so its parts are placed relative
// to a card's middle. The icon ends at -200 + 95 = -105 and the text box starts at 105 - 195 =
// -90, so the two do not touch.
void UpgradePopup::BuildStamp(Node& panel) {
    constexpr Vec2 kIconPlace{-200, 0};
    Node& stamp = panel.AddChild("Stamp");
    m_completeGroupAni = &stamp.Add<QNCanvasGroupAnimation>();
    ui::Card(stamp, "Box", {}, kCardSize);
    ui::Picture(stamp, "Glow", "Effect/EffectGlow", kIconPlace, {250, 250});
    m_completeIconAni = &Flourish::AddPop(ui::Icon(stamp, "Icon", "Icon/IconStamp", kIconPlace, 190).GetNode());
    m_completeText = &ui::Text(stamp, "Text", {105, 0}, {390, 150}, ui::kBody.Size(64).Colored(ui::kHighlightColor));
    m_completeTextAni = &m_completeText->GetNode().Add<QNTweenAnimation>();
    m_starEffectAni = &QNStarEffectAnimation::Create(stamp, "Stars", kIconPlace);
    m_effectAni = &ui::Burst(stamp, "Effect", "Effect/AddEffect03", kIconPlace, {300, 300}, 0.05F);
}

void UpgradePopupGroup::Build(Node& root, eUpgradeType menuType,
                              const UpgradePopupItem::OnClickItemPurchaseCallback& callback) {
    m_list = &ui::List(root, "List", {0, kListSize.y / 2}, kListSize);
    // With the pivot on the top edge, the list hangs from half its height above the well's middle.
    m_list->GetNode().SetPivot({0.5F, 1});
    Node& content = m_list->Content();
    m_contentMoveAni = &content.Add<QNMoveAnimation>();

    // A group's range ends with its count, which is no upgrade.
    const auto after = [](eUpgradeType type) { return eUpgradeType{ToInt(type) + 1}; };
    // The test looks one type ahead, which drops the count. If a group's own value were 10 and its
    // count 13, rows would be made for 11 and 12, and the loop would stop at 13 because 14 lies
    // outside the group.
    for (eUpgradeType type = after(menuType); UpgradeGroupOf(after(type)) == menuType; type = after(type)) {
        m_itemList.push_back(&Instantiate<UpgradePopupItem>(content, EnumName(type), type, callback));
    }
    // Height() multiplies the number of rows, so it is right only after the loop has filled the
    // list.
    content.SetSize({kListSize.x, Height()});
    m_top = FirstRowTop(menuType);
}

void UpgradePopupItem::Build(Node& root, eUpgradeType itemType, OnClickItemPurchaseCallback callback) {
    m_itemType = itemType;
    m_OnClickItemPurchaseCallback = std::move(callback);
    root.SetSize(kCardSize);
    m_scaleAni = &root.Add<QNScaleBounceAnimation>();
    m_scaleAni->Init(1, 1.03F, 0.3F);

    ui::Card(root, "Box", {}, kCardSize);
    Node& frame = ui::Well(root, "Frame", {-218, 38}, {184, 168});
    // The size is zero because RefreshPicture sets it along with the art, and the sizes differ by
    // kind of reward.
    m_img = &ui::Icon(frame, "Picture", {}, {}, 0);
    m_sparkleAni = &QNSparkleAnimation::Create(frame, "Sparkle", {}, {130, 120});
    m_name = &ui::Text(root, "Name", {100, 96}, {412, 56}, ui::kBody.Size(38).Left());
    m_descText = &ui::Text(root, "Desc", {100, 18}, {412, 96}, ui::kQuiet.Size(30).Left());

    Node& price = ui::Pill(root, "PriceBox", {-218, -86}, {184, 62});
    ui::Icon(price, "Coin", "Icon/IconGold", {-62, 2}, 44);
    m_priceText = &ui::Text(price, "Price", {22, 2}, {116, 46}, ui::kBody.Size(34).Colored(ui::kHighlightColor));

    constexpr Vec2 kButtonPlace{100, -78};
    constexpr Vec2 kButtonSize{412, 90};
    m_btnPurchase = ui::IconTextButton(root, "BtnPurchase", kButtonPlace, kButtonSize, ui::Tone::Green,
                                       "Icon/IconUpgrade", "UpgradePopup_LevelUp")
                        .button;
    m_btnPurchase->SetOnClick({this, &UpgradePopupItem::OnClickPurchase});
    // The button's top right corner is at (100 + 206, -78 + 45) = (306, -33), so the mark sits
    // just inside it.
    m_dialogBoxAni = &Instantiate<Badge>(root, "Affordable", "Icon/IconAlert", Vec2{290, -40});

    // The cover is 4 larger than the button each way and takes taps, so that a finished row's
    // button cannot be pressed through it.
    Image& cover = ui::Picture(root, "Complete", "Kit/TabIdle", kButtonPlace, kButtonSize + Vec2{4, 4});
    cover.SetTakesTaps(true);
    m_completeGroup = &cover.GetNode();
    ui::Icon(*m_completeGroup, "Tick", "Icon/IconCheck", {-160, 5}, 54);
    ui::Text(*m_completeGroup, "Text", {26, 5}, {310, 62}, ui::kQuiet.Size(38), "UIMenu_UpgradeComplete");

    // This lies over the whole card. The row's Init switches it off, and PlayHighLightAnimation
    // switches it on.
    Image& highlight = ui::Picture(root, "HighLight", "Kit/ButtonYellow", {}, kCardSize);
    m_hightLightAni = &highlight.GetNode().Add<QNFadeBounceAnimation>();
    m_hightLightAni->Init(0, 0.5F, 0.8F, 0, 2);
}

}  // namespace solvarra
