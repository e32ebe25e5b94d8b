#include "screens/title/UITitleCustomerController.h"

namespace solvarra {

void UITitleCustomerController::Build(Node&) {}
void UITitleCustomerController::Init() {}
void UITitleCustomerController::StartCustomerTimer() {}
void UITitleCustomerController::StartCustomerTimer_OpenRestaurant() {}
void UITitleCustomerController::StopCustomerTimer() {}

}  // namespace solvarra
