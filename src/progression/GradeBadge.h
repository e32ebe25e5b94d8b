#pragma once

#include <string>

#include "engine/core/Format.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

/// The picture that stands for a grade. A restaurant without one has only its chef's hat to show.
inline std::string GradeBadgeArt(eRestaurantGradeType grade) {
    if (grade == eRestaurantGradeType::None) return "Icon/IconChefHat";
    return Format("Popup/QuestPopup_RestaurantGrade_{0:00}", ToInt(grade));
}

}  // namespace solvarra
