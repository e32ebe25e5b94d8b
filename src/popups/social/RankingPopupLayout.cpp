/*
 * Builds the ranking window and the row used both for the list and for the player's own place.
 * Three tabs lead to OnClickTab, and the rows come later, when a tab is chosen. In each row the
 * picture, its flipbook and its bounce share one node, so they move and resize together.
 */
#include "engine/widgets/ScrollView.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/social/RankingPopup.h"
#include "popups/social/ShareBar.h"
#include "services/PluginManager.h"

namespace solvarra {

static const PopupTemplate<RankingPopup> kTemplate;

void RankingPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {680, 1140}, {0, 100});
    ui::Ribbon(panel, "UIMenu_Ranking", ui::Tone::Orange);

    // The enumerator's name goes into both the node name and the caption key: Day gives BtnDay and
    // UpgradePopup_Day. Renaming an enumerator therefore changes which text is looked up.
    const auto addTab = [&](eRankingType type, float x, ui::Tone tone, Color color) {
        const auto made =
            ui::TextButton(panel, Format("Btn{0}", type), {x, 460}, {198, 88}, tone, Format("UpgradePopup_{0}", type));
        made.label->SetFontSize(32);
        // The type is captured by value, since addTab's parameter is gone by the time of a tap.
        made.button->SetOnClick({this, [this, type] { OnClickTab(type); }});
        return Tab{type, made.face, made.label, ui::ButtonArt(tone), color};
    };
    m_tabs = {addTab(eRankingType::Day, -206, ui::Tone::Yellow, Color::Hex(0x6B4B0F)),
              addTab(eRankingType::Week, 0, ui::Tone::Teal, Color::Hex(0x5F7A79)),
              addTab(eRankingType::AllTime, 206, ui::Tone::Blue, Color::Hex(0x717DAB))};

    m_myRanking = &Instantiate<RankingPopupItem>(panel, "MyRanking");
    m_myRanking->GetNode().SetLocalPosition({0, 316});

    // The well is 736 high, so its top lies at 216, just under the lower edge of the own row at
    // 226. A larger kListHeight would run it into that row unless its position moves too.
    Node& well = ui::Well(panel, "Well", {0, -152}, {616, kListHeight + 16});
    m_list = &ui::List(well, "List", {}, {600, kListHeight});
    m_empty = &well.AddChild("Empty");
    ui::Icon(*m_empty, "Icon", "Icon/IconRanking", {0, 100}, 160);
    ui::Text(*m_empty, "Desc", {0, -90}, {500, 180}, ui::kQuiet.Size(34), "UIMenu_Ranking_Empty");

    // The bar hangs on the panel's parent, so its position is not measured from the panel's
    // centre.
    Instantiate<ShareBar>(*panel.Parent(), "ShareBar").GetNode().SetLocalPosition({0, -636});
    PlaceHintOverMenuCaptions();
}

void RankingPopupItem::Build(Node& root) {
    m_boxImg = &ui::Picture(root, "Box", "Kit/Card", {}, {592, ITEM_HEIGHT - 10});
    m_rank = &ui::Text(root, "Rank", {-242, 2}, {96, 80}, ui::kBody.Size(52));
    // Without wrapping, a long rank stays on one line.
    m_rank->SetWrap(false);

    m_imgAni = &ui::LoopingFlipbook(root, "Grade", "MyCharacter/MyCharacter_StandBy_Front", {});
    m_img = m_imgAni->GetNode().Get<Image>();
    m_imgScaleAni = &m_img->GetNode().Add<QNScaleBounceAnimation>();
    m_sparkleAni = &QNSparkleAnimation::Create(root, "Sparkle", {-130, 5}, {110, 110});

    m_name = &ui::Text(root, "Name", {116, 36}, {320, 72}, ui::kBody.Left());
    // Names are chosen by players, so any markup in them is shown as typed.
    m_name->SetMarkup(false);
    ui::Icon(root, "Coin", "Icon/IconGold", {-21, -30}, 46);
    m_score = &ui::Text(root, "Score", {144, -30}, {264, 60}, ui::kBody.Size(40).Left());
}

}  // namespace solvarra
