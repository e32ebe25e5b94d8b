/*
 * Switches the wall pictures by expansion count, which doubles as the index into the groups.
 */
#include "floor/furniture/UIMyRestaurantWall.h"

#include "engine/scene/Node.h"
#include "state/GameManager.h"

namespace solvarra {

void UIMyRestaurantWall::Init() {
    ShowLevels(0, GameManager::Instance().expensionCount());
}

void UIMyRestaurantWall::RefreshWall() {
    const int level = GameManager::Instance().expensionCount();
    ShowLevels(level, level);
}

// Both ends are included: at level 1, Init shows groups 0 and 1, RefreshWall only group 1.
void UIMyRestaurantWall::ShowLevels(int first, int last) {
    for (int level = 0; Node * group : m_groupArr) {
        group->SetActive(level >= first && level <= last);
        ++level;
    }
}

}  // namespace solvarra
