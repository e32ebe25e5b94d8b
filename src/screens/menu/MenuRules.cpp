/*
 * Answers two questions about the menu from the game's current state.
 */
#include "screens/menu/MenuRules.h"

#include "state/GameManager.h"

namespace solvarra {

bool IsFreeGoldReady() {
    const TimeSpan wait = GameManager::Instance().GetFreeGoldRemainTime();
    return wait.Minutes() <= 0 && wait.Seconds() <= 0;
}

bool IsTopBarUsable() {
    const GameManager& game = GameManager::Instance();
    // Relies on the enum's order: statuses before OpenRestaurant must have smaller values.
    return game.IsTutorialFinished() && game.gameStatusType() < eGameStatusType::OpenRestaurant;
}

}  // namespace solvarra
