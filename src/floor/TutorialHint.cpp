#include "floor/TutorialHint.h"

#include "framework/PopupManager.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {

bool AdvanceTutorial(eTutorialType from, eTutorialType to) {
    GameManager& game = GameManager::Instance();
    if (game.tutorialType() != from) return false;
    game.SetTutorialType(to);
    if (auto* tutorial = PopupManager::Instance().Get<TutorialPopup>()) tutorial->AppearTutorialAnimation();
    return true;
}

}  // namespace solvarra
