/*
 * Builds the nodes whose pointers Awake and Init use later. The light, the badge and the sparkle
 * share one spot above the panel, and the panel holds the cat, the texts and the reward box. Texts
 * that depend on the grade or on the gold are created empty here and filled by Init.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/social/ShareBar.h"
#include "progression/report/RestaurantGradeUpgradePopup.h"

namespace solvarra {

static const PopupTemplate<RestaurantGradeUpgradePopup> kTemplate;

void RestaurantGradeUpgradePopup::Build(Node& root) {
    // Measured from their middles, the panel's top edge is at -60 + 350 = 290 and the badge's
    // lower edge at 440 - 130 = 310, so the badge stands clear of the panel.
    constexpr Vec2 kBadgePos{0, 440};
    Node& dim = BuildDim(root);
    Node& group = BuildGroup(root);
    BuildTapToClose(dim, group, {0, -640});
    m_lightAni = &QNLightAnimation::Create(group, "Light", kBadgePos, 640);

    Node& panel = ui::Panel(group, "Panel", {0, -60}, {620, 700});
    // The panel's picture lets taps pass, so that it does not swallow those meant for what lies
    // behind it.
    panel.GetGraphic()->SetTakesTaps(false);
    m_title = &ui::Ribbon(panel, {});
    m_badge = &ui::Icon(group, "Badge", {}, kBadgePos, 260);
    m_sparkleAni = &QNSparkleAnimation::Create(group, "Sparkle", kBadgePos, {380, 240}, 80);

    m_characterAni =
        &ui::LoopingFlipbook(panel, "Cat", "MyCharacter_Emote/MyCharacter_Emote_HeartTalking", {0, 172}, 1, 0.2F);
    m_characterAni->GetNode().SetSize({240, 240});
    ui::Text(panel, "Desc", {0, 22}, {560, 60}, ui::kBody.Size(34), "RestaurantGrade_Upgrade");
    m_name = &ui::Text(panel, "GradeStep", {0, -44}, {560, 70}, ui::kBody.Size(50));
    BuildRewardBox(panel);
    ui::Text(panel, "RewardTip", {0, -284}, {560, 64}, ui::kQuiet, "RestaurantGrade_RewardTip");

    Instantiate<ShareBar>(group, "ShareBar").GetNode().SetLocalPosition({0, -490});
    m_paperAni01 = &QNPaperAnimation::Create(group, "Confetti1");
    m_paperAni02 = &QNPaperAnimation::Create(group, "Confetti2");
}

void RestaurantGradeUpgradePopup::BuildRewardBox(Node& panel) {
    Image& face = ui::Picture(panel, "BtnRewardBox", "Kit/ButtonYellow", {0, -170}, {500, 156});
    m_btnRewardBox = &ui::MakeButton(face);
    Node& box = face.GetNode();
    ui::Icon(box, "Chest", "Popup/ShopPopupGold02", {-165, 8}, 124);
    ui::Text(box, "RewardText", {66, 44}, {320, 44}, ui::kBody.Size(30).Colored(ui::kInk),
             "RestaurantGrade_RewardText");

    Node& amount = box.AddChild("Amount", {10, -20});
    // ShowReward moves this icon within Amount, so its offset adds to Amount's own: for 250 gold,
    // x is 10 - 10 = 0 in the box.
    m_iconPlus = &ui::Icon(amount, "IconPlus", "Icon/IconPlus", {}, 44).GetNode();
    // The label is a child of the icon. It is 190 wide around x = 126, so its left-aligned text
    // starts at 31, which is 9 beyond the edge of the 44-wide icon.
    m_rewardGold = &ui::Text(*m_iconPlus, "RewardGold", {126, 0}, {190, 80}, ui::kOutlined.Size(62).Left());
}

}  // namespace solvarra
