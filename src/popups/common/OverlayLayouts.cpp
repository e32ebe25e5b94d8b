/*
 * Builds the popups that lie over the whole screen: the loading spinner, the logo and the shooting
 * stars. The shooting star popup creates its items here and keeps them in m_itemArr, and each item
 * builds its own picture, trail and animations from the size it is given.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/LogoPopup.h"
#include "popups/common/ShootingStarPopup.h"
#include "popups/common/ShootingStarPopupItem.h"

namespace solvarra {

static const PopupTemplate<LoadingPopup> kLoadingTemplate;
static const PopupTemplate<LogoPopup> kLogoTemplate;
static const PopupTemplate<ShootingStarPopup> kShootingStarTemplate;

void LoadingPopup::Build(Node& root) {
    BuildDim(root);
    m_ani = &ui::Icon(root, "Spinner", "Icon/IconSpinner", {0, 60}, 130).GetNode().Add<QNRotationAnimation>();
    // The angles 0 and -360 look the same, so one turn runs into the next without a jump.
    m_ani->Init(0, -360, 1.2F, 0, true);
    m_text = &ui::Text(root, "Desc", {0, -110}, {620, 150}, ui::kOutlined.Top());
}

void LogoPopup::Build(Node& root) {
    // On the root, so that the logo and its background fade together.
    m_canvasAni = &root.Add<QNCanvasGroupAnimation>();
    // Takes the taps, so that they do not reach what lies beneath the logo.
    ui::Fill(root, "Background", ui::kCream).SetTakesTaps(true);
    m_ani = &ui::Flipbook(root, "Logo", "Logo/StudioLogo", {}, 1, 0.07F);
}

void ShootingStarPopup::Build(Node& root) {
    // One star is made for each size in the list, so the list also sets how many there are.
    for (const float size : {50.0F, 34.0F, 64.0F, 40.0F, 56.0F, 30.0F, 46.0F, 38.0F}) {
        m_itemArr.push_back(&Instantiate<ShootingStarPopupItem>(root, "Star", size));
    }
}

void ShootingStarPopupItem::Build(Node& root, float size) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    // The trail reaches further behind the star than in front: at size 50 it is 200 wide and
    // centred at -50, so it runs from -150 to 50 while the star covers -25 to 25.
    Image& trail = ui::Picture(root, "Trail", "Effect/EffectGlow", {-size, 0}, {size * 4, size * 0.7F});
    m_fadeAni = &trail.GetNode().Add<QNFadeBounceAnimation>();
    m_fadeAni->Init(0.9F, 0.3F, 0.4F, 0, 1, true);
    m_img = &ui::Icon(root, "Picture", "Effect/EffectStar", {}, size);
}

}  // namespace solvarra
