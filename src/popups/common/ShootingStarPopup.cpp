/*
 * Starts every star on Show and stops them all before closing, so that no star flies on or starts
 * anew behind a closed popup.
 */
#include "popups/common/ShootingStarPopup.h"

#include "popups/common/ShootingStarPopupItem.h"

namespace solvarra {

void ShootingStarPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
    int seq = 0;
    for (ShootingStarPopupItem* item : m_itemArr) {
        // Init comes first, as the number sets the star's delay.
        item->Init(seq++);
        item->PlayShootingStarAnimation();
    }
}

void ShootingStarPopup::Close() {
    for (ShootingStarPopupItem* item : m_itemArr) item->StopShootingStarAnimation();
    PopupBase::Close();
}

}  // namespace solvarra
