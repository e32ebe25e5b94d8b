/*
 * Builds the coin popup shared by payments and tips, with a fixed pool of coins that PlayCoins
 * switches on as needed. Each coin has a root for the straight flight and a picture inside it for
 * the hop, the climb, the fade and the scaling.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/effects/CoinEffectItem.h"
#include "popups/effects/PaymentEffectPopup.h"
#include "popups/effects/TipEffectPopup.h"

namespace solvarra {

static const PopupTemplate<PaymentEffectPopup> kPaymentTemplate;
static const PopupTemplate<TipEffectPopup> kTipTemplate;

void CoinEffectPopup::Build(Node& root) {
    m_groupRT = &root.AddChild("Group");
    for (CoinEffectItem*& coin : m_itemArr) {
        coin = &Instantiate<CoinEffectItem>(*m_groupRT, "Coin");
        coin->SetActive(false);
    }
}

void CoinEffectItem::Build(Node& root) {
    m_moveLinearXAni = &root.Add<QNMoveAnimation>();
    m_effectAni = &ui::Burst(root, "Glint", "Effect/SparkleYellowEffect", {}, {}, 0.06F);

    m_img = &ui::Picture(root, "Picture", "Icon/IconGoldMedium");
    Node& picture = m_img->GetNode();
    m_imgFadeAni = &picture.Add<QNFadeAnimation>();
    m_imgFadeAni->Init(0.1F);
    m_imgScaleAni = &picture.Add<QNScaleAnimation>();
    m_imgScaleAni->Init(0.4F, 1, 0.2F);
    // Shares the picture's position with the hop below, so the two must run one after the other.
    m_moveLinearYAni = &picture.Add<QNMoveAnimation>();
    // One high arc and a small rebound, ending on the ground.
    TweenSettings hop;
    hop.kind = TweenKind::Move;
    hop.ease = Ease::Curve;
    // With a height of 80 and 0.5 seconds, the picture is at 80 after 0.175 seconds, down at 0.35,
    // up to 16 at 0.425 and down again at 0.5.
    hop.curve = {{0, 0, 0, 5.7F}, {0.35F, 1, 0, 0}, {0.7F, 0, -5.7F, 2.7F}, {0.85F, 0.2F, 0, 0}, {1, 0, -2.7F, 0}};
    m_moveBounceYAni = &picture.Add<QNTweenAnimation>(hop);

    m_topEffectAni = &ui::Burst(root, "Flash", "Effect/AddEffect03", {}, {90, 90}, 0.05F);
}

}  // namespace solvarra
