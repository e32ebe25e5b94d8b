/*
 * Picks the small decorations by expansion count: the table's at 0, if the table has room, the
 * corners' at exactly 1.
 */
#include "floor/furniture/UIMyRestaurantInDeco.h"

#include "engine/scene/Node.h"
#include "state/GameManager.h"

namespace solvarra {

void UIMyRestaurantInDeco::RefreshBottomDeco() {
    const GameManager& game = GameManager::Instance();
    const bool tableHasRoom = game.chairCount() == 1 || game.tutorialType() < eTutorialType::Report;
    m_tableDeco->SetActive(game.expensionCount() == 0 && tableHasRoom);
    m_cornerDeco->SetActive(game.expensionCount() == 1);
}

}  // namespace solvarra
