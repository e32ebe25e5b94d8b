#include "floor/customer/CustomerController.h"

namespace solvarra {

void CustomerController::Build(Node&) {}
void CustomerController::Init() {}
Customer* CustomerController::GetCustomer(int) const {
    return {};
}
void CustomerController::PlayMoveAnimation_CustomerCall() {}
void CustomerController::AddFanCustomerList() {}
void CustomerController::PurchaseFanCustomer() {}
void CustomerController::AddPinkCat() {}
void CustomerController::RefreshCustomerPosition() {}
void CustomerController::PlayPullWaitingLineAnimation() {}
bool CustomerController::PlayMoveAnimation_EnterRestaurant(int, int, Node&, Node&, Node&) {
    return {};
}
void CustomerController::PlayMoveAnimation_EnterRestaurant_Fail(int) {}
void CustomerController::PlayMoveAnimation_GoToPayment(int) {}
void CustomerController::ShowAlertBox_CustomerWaitingPayment() {}
void CustomerController::PlayMoveAnimation_ExitRestaurant(int) {}
void CustomerController::PlayMoveAnimation_WalkAway(int) {}
void CustomerController::PlayMoveAnimation_WalkAway_PinkCat() {}
void CustomerController::PlayMoveAllCustomer_WalkAway_LackOfFood() {}
void CustomerController::PlayMoveAllCustomer_BreakAway() {}
eCustomerSpecialType CustomerController::CheckSpecialCustomer() {
    return {};
}
void CustomerController::PlayRichCustomerSparkleEffect(Vec2) {}
void CustomerController::PlayRichCustomerDoubleAnimation() {}
int CustomerController::GetCustomerIdnex_FromWaitingList() const {
    return {};
}
int CustomerController::GetCharacterIndex_FromCounterCustomerList() const {
    return {};
}
int CustomerController::GetCounterCustomerListCount() const {
    return {};
}
eCustomerType CustomerController::GetFirstEnterCustomerType() const {
    return {};
}
int CustomerController::GetCustomerIndex_FromSeatSeq(int) const {
    return {};
}
Vec2 CustomerController::GetWaitingFoodCustomerPosition(bool&, int&) const {
    return {};
}
void CustomerController::StartNextCourseFood(int) {}
void CustomerController::StartOrderAnimation(int) {}
bool CustomerController::SetNextFoodOrderIndex(int) {
    return {};
}
int CustomerController::GetSeatSeq(int) const {
    return {};
}
int CustomerController::GetOrderFoodIndex(int) const {
    return {};
}
int CustomerController::GetOrderFoodSeq(int) const {
    return {};
}
int CustomerController::GetFoodOrderCount_ToNow(int) const {
    return {};
}
int CustomerController::GetTotalFoodOrderCount(int) const {
    return {};
}
int CustomerController::GetOrderFoodCount(eFoodCategoryType, int) const {
    return {};
}
eFoodCategoryType CustomerController::GetCourseType(int) const {
    return {};
}
void CustomerController::ChangeCourceType(int, eFoodCategoryType) {}
eCustomerType CustomerController::GetCustomerType(int) const {
    return {};
}
Vec2 CustomerController::GetCustomerPosition(int) const {
    return {};
}
void CustomerController::DisableAlertBox(int) {}
void CustomerController::EnableAlertBox(int) {}
void CustomerController::ChangeCustomerAlertBox_StandByNextStep(int) {}
void CustomerController::UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep_Payment(int) {}
int CustomerController::GetTotalPrice(int, int&, int&, int&) const {
    return {};
}
bool CustomerController::CheckCustomerRich(int) const {
    return {};
}
Customer* CustomerController::Find(int, std::string_view) const {
    return {};
}
void CustomerController::ReturnToPool(Customer&) {}
void CustomerController::RefreshDepth(Customer&) {}
void CustomerController::JoinWaitingLine(Customer&) {}
void CustomerController::AddStandingCustomer(eCustomerSpecialType, float, bool) {}
void CustomerController::OnFinishedGoToWaitingLine(int, int) {}
void CustomerController::PullWaitingLineSoon() {}
void CustomerController::StartFeverTime(Customer&) {}
void CustomerController::JoinCounterLine(Customer&) {}
Routine CustomerController::StartMoveAllCustomer_BreakAway() {
    co_return;
}
void CustomerController::OnFinishedWalkAway(int, bool) {}
bool CustomerController::CloseIfEmpty() {
    return {};
}
void CustomerController::ShowReportPopup() {}
eCustomerSpecialType CustomerController::RollSpecialCustomer() const {
    return {};
}

}  // namespace solvarra
