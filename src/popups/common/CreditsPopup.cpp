/*
 * Opens like the tap-to-close window it extends, then switches the music to the credits track.
 */
#include "popups/common/CreditsPopup.h"

#include "framework/SoundManager.h"

namespace solvarra {

void CreditsPopup::Show() {
    TapToClosePopup::Show();
    SoundManager::Instance().PlayBGM(eBGMType::Credits);
}

}  // namespace solvarra
