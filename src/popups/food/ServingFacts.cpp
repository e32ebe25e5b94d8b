/*
 * Writes the three serving facts into labels that Build must have made.
 */
#include "popups/food/ServingFacts.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "state/GameManager.h"

namespace solvarra {

void ServingFacts::Show(std::string_view price, std::string_view speedName, eFoodGradeType grade) {
    m_price->SetText(price);
    m_speed->SetText(speedName);
    // A chance of 15 is shown as a percentage, while zero or less gets a localized text instead.
    const int percent = GameManager::GetOnMoreFoodPercent(grade);
    m_effect->SetText(percent > 0 ? Format("{0:percent}", percent) : Localize("FoodEffectZero"));
}

}  // namespace solvarra
