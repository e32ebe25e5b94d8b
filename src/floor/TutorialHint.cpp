/*
 * Moves the tutorial on only from the expected step, and sets the new step before the popup is
 * called for.
 */
#include "floor/TutorialHint.h"

#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {

bool AdvanceTutorial(eTutorialType from, eTutorialType to) {
    GameManager& game = GameManager::Instance();
    if (game.tutorialType() != from) return false;
    game.SetTutorialType(to);
    TutorialPopup::Appear();
    return true;
}

}  // namespace solvarra
