/*
 * Shows a spotlight that closes in on one place. Build prepares a tap blocker and the shade,
 * PlayConcentrationAnimation places the shade and lets it scale and fade in, and
 * PlayDisappearAnimation fades it out and closes the popup.
 */
#include "popups/effects/ConcentrationPopup.h"

#include "framework/PopupTemplate.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

namespace {

const PopupTemplate<ConcentrationPopup> kTemplate;

/// Enough to cover the screen, wherever the spot is.
constexpr Vec2 kShadeSize{2048, 2048};

}  // namespace

void ConcentrationPopup::Build(Node& root) {
    ui::Blocker(root, "Block");
    m_img = &ui::Picture(root, "Shade", "Effect/Spotlight").GetNode();
    m_scaleAni = &m_img->Add<QNScaleAnimation>();
    m_scaleAni->Init(6, 1, 0.5F);
    m_fadeAni = &m_img->Add<QNFadeAnimation>();
    m_fadeAni->Init(0.4F);
}

void ConcentrationPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
}

void ConcentrationPopup::PlayConcentrationAnimation(Vec2 position, Vec2 size, OnAppearAnimationCallback callback) {
    m_img->SetLocalPosition(position);
    // A `size` of {100, 60} gives a shade of 2148 by 2108.
    m_img->SetSize(size + kShadeSize);
    // The callback waits for the scaling, not for the fade.
    m_scaleAni->PlayAnimation(std::move(callback));
    m_fadeAni->PlayAppearAnimation();
}

void ConcentrationPopup::PlayDisappearAnimation() {
    // Close is the fade's callback, so the shade is gone before the popup.
    m_fadeAni->PlayDisappearAnimation({this, &ConcentrationPopup::Close});
}

}  // namespace solvarra
