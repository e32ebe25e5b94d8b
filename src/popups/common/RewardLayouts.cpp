/*
 * Builds the node trees of the reward card, the coin burst and a single coin, and keeps pointers
 * to the parts that later move or change. The card's words and picture stay empty here and come
 * with RewardPopup::Init, which uses the pointers unchecked, so Build must have run before it.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/common/RewardEffectPopup.h"
#include "popups/common/RewardEffectPopupItem.h"
#include "popups/common/RewardPopup.h"

namespace solvarra {

static const PopupTemplate<RewardPopup> kCardTemplate;
static const PopupTemplate<RewardEffectPopup> kBurstTemplate;

void RewardPopup::Build(Node& root) {
    constexpr Vec2 kBoxPos{0, 170};
    Node& dim = BuildDim(root);
    Node& group = BuildGroup(root);
    m_lightAni = &QNLightAnimation::Create(group, "Light", kBoxPos, 720);

    Node& box = ui::Picture(group, "Box", "Kit/Panel", kBoxPos, {300, 300}).GetNode();
    m_materialBoxSprite = ui::Art("Icon/GradeBoxNormal");
    m_pictureBoxSprite = ui::Art("Kit/Well");
    m_innerBox = &ui::Picture(box, "InnerBox", {}, {0, 6}, {252, 240});
    Node& stand = box.AddChild("Stand", {0, 6});
    // The scale sits on the stand, so a size that ShowPicture sets on the picture comes out 1.35
    // times as large: a side of 160 covers 216, which still fits the inner box.
    stand.SetScale(1.35F);
    m_img01 = &ui::Picture(stand, "Picture", {});
    m_count = &ui::Text(box, "Count", {30, -80}, {170, 64}, ui::kOutlined.Size(52).Right());
    m_sparkleAni = &QNSparkleAnimation::Create(group, "Sparkle", kBoxPos, {280, 240}, 70);
    // Behind the words, which are there to be read.
    m_paperAni01 = &QNPaperAnimation::Create(group, "Confetti1");
    m_paperAni02 = &QNPaperAnimation::Create(group, "Confetti2");

    Node& card = ui::Picture(group, "Card", "Kit/Panel", {0, -200}, {620, 290}).GetNode();
    m_name = &ui::Ribbon(card, {}, ui::Tone::Orange, 540);
    m_desc = &ui::Text(card, "Desc", {0, -18}, {550, 180}, ui::kBody.Colored(Color::White()));
    BuildTapToClose(dim, group, {0, -400});
}

void RewardEffectPopup::Build(Node& root) {
    m_backgroundBlackGroupCanvasAni = &ui::Dim(root, "Background", 0.5F).GetNode().Add<QNCanvasGroupAnimation>();
    // From here, the targets of the coins are where the menu bar has its gold icon.
    m_backgroundGroupRT = &root.AddChild("Coins", {0, 195});
}

void RewardEffectPopupItem::Build(Node& root) {
    // The root carries the way across and the picture inside it the hop and the climb, so the
    // motions add up.
    m_moveLinearXAni = &root.Add<QNMoveAnimation>();

    m_img = &ui::Picture(root, "Coin", {});
    Node& coin = m_img->GetNode();
    m_imgFadeAni = &coin.Add<QNFadeAnimation>();
    m_imgFadeAni->Init(0.2F);
    m_scaleAni = &coin.Add<QNScaleAnimation>();
    m_moveLinearYAni = &coin.Add<QNMoveAnimation>();
    // One high hop and a little one.
    const EaseCurve hop{{0, 0, 0, 6}, {0.35F, 1}, {0.7F, 0, -6, 3}, {0.85F, 0.2F}, {1, 0, -3, 0}};
    // The curve gives height over time: in a hop of 1 second the top comes at 0.35, the first
    // landing at 0.7 and a rebound to a fifth of the height at 0.85.
    const TweenSettings hopping{.kind = TweenKind::Move, .ease = Ease::Curve, .curve = hop};
    m_moveBounceYAni = &coin.Add<QNTweenAnimation>(hopping);

    // A child of the root and not of the coin, so the coin's fade and scale leave the flash alone.
    m_effectAni = &ui::Flipbook(root, "Flash", "Effect/AddEffect03", {}, 1, 0.05F);
}

}  // namespace solvarra
