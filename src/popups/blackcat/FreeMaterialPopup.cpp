/*
 * Shows one message from the black cat, with or without a confirm button. Call Show first and Init
 * after it, because Show hides the button that Init may have turned on.
 */
#include "popups/blackcat/FreeMaterialPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNSpriteAnimation.h"

namespace solvarra {
namespace {

/// It twinkles as its background starts to take taps.
constexpr float kTwinkleDelay = 0.5F;
constexpr float kTwinkleVolume = 0.3F;

}  // namespace

void FreeMaterialPopup::Awake() {
    m_btnConfirm->SetOnClick({this, &FreeMaterialPopup::Close});
}

void FreeMaterialPopup::Show() {
    TapToClosePopup::Show();
    m_characterAni->PlaySpriteAnimation();
    m_btnConfirm->SetActive(false);
    After(kTwinkleDelay,
          {this, [] { SoundManager::Instance().PlayEffect(eSoundEffectType::Twinkle02, kTwinkleVolume, 0); }});
}

void FreeMaterialPopup::Init(std::string_view desc, eButtonType btnType) {
    m_desc->SetText(desc);
    // Only Finish brings the button; with None the player closes the card by tapping beside it.
    m_btnConfirm->SetActive(btnType == eButtonType::Finish);
}

void FreeMaterialPopup::Close() {
    // Takes the button away before the base class closes the card, so it cannot be pressed again
    // meanwhile.
    m_btnConfirm->SetActive(false);
    TapToClosePopup::Close();
}

}  // namespace solvarra
