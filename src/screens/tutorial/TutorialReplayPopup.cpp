/*
 * Each click handler hands its own popup type to one shared template, which plays the button sound
 * and then has the popup manager show that type.
 */
#include "screens/tutorial/TutorialReplayPopup.h"

#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "screens/tutorial/TutorialPopup_FirstDrink.h"
#include "screens/tutorial/TutorialPopup_PinkCat.h"
#include "screens/tutorial/TutorialPopup_RareFood.h"
#include "screens/tutorial/TutorialPopup_RichCustomer.h"

namespace solvarra {
namespace {

// The popup is chosen at compile time, so another entry needs only a handler that names its class.
template <class Explanation>
void Replay() {
    SoundManager::Instance().PlayEffect_Button();
    PopupManager::Instance().Show<Explanation>();
}

}  // namespace

void TutorialReplayPopup::OnClickBtnFirstDrink() {
    Replay<TutorialPopup_FirstDrink>();
}

void TutorialReplayPopup::OnClickBtnRareFood() {
    Replay<TutorialPopup_RareFood>();
}

void TutorialReplayPopup::OnClickBtnRichCustomer() {
    Replay<TutorialPopup_RichCustomer>();
}

void TutorialReplayPopup::OnClickBtnPinkCat() {
    Replay<TutorialPopup_PinkCat>();
}

}  // namespace solvarra
