/*
 * Draws one random wait of 0.5 to 1 and starts both the passer-by and the holiday timer with it.
 */
#include "screens/title/UITitleCustomerController.h"

#include "framework/Messages.h"
#include "platform/Random.h"

namespace solvarra {

UITitleCustomerController::UITitleCustomerController() : PasserByController(eUIType::None) {}

void UITitleCustomerController::StartCustomerTimer_OpenRestaurant() {
    const float firstWait = Random::Float(0.5F, 1);
    StartPasserByTimer(firstWait);
    StartHolidayTimer(firstWait);
}

}  // namespace solvarra
