/*
 * Shows the pet chicken's card: the base popup first, then the shared texts, then its own extra
 * line.
 */
#include "popups/animals/ChickenPopup.h"

#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"

namespace solvarra {

void ChickenPopup::Show() {
    AnimalPopup::Show();
    Introduce("ShopPopup_Special_Chicken", "ChickenPopup_First_01");
    m_subDesc->SetText(Localize("ChickenPopup_SubDesc"));
}

}  // namespace solvarra
