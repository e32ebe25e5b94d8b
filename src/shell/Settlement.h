#pragma once

#include "state/goals/GoalTypes.h"

namespace solvarra {

class GameManager;

/// What a day came to, and what it had to beat.
struct Settlement {
    int totalSales = 0;
    int prevHighTotalSales = 0;
    eRestaurantGradeType prevGrade = eRestaurantGradeType::None;
};

/// Closes today's books and pays out. The calendar stays on today, and no grade is rewarded yet.
Settlement SettleDay(GameManager& game);

}  // namespace solvarra
