/*
 * Sets the version and the letter's text in Awake, so that Show only has to open the window and
 * start the cat.
 */
#include "popups/common/NotiPopup.h"

#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

void NotiPopup::Awake() {
    m_version->SetText(GameManager::GetGameVersion());
    m_desc->SetText(Localize("NotiPopupDesc"));
}

void NotiPopup::Show() {
    TapToClosePopup::Show();
    m_characterAni->PlaySpriteAnimation();
}

}  // namespace solvarra
