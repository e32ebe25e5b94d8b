#include "floor/customer/Customer.h"

namespace solvarra {

void Customer::Build(Node&) {}
void Customer::Init(int, int, eCustomerSpecialType) {}
void Customer::StopWalking() {}
void Customer::QN_OnUpdate() {}
Vec2 Customer::Position() const {
    return {};
}
float Customer::GetImageHeight() const {
    return {};
}
bool Customer::PlayEnterRestaurantAnimation(int, int, Node&, Node&, Node&) {
    return {};
}
void Customer::StartOrderAnimation() {}
void Customer::PlayCustomerGetFood() {}
void Customer::PlayEatFood() {}
int Customer::GetTotalPrice(int&, int&, int&) const {
    return {};
}
void Customer::PlayAlertBoxAnimation_WaitingGoToPayment() {}
void Customer::PlayAlertBoxAnimation_Payment() {}
void Customer::DisableBtnClick() {}
void Customer::DisableAlertBox() {}
void Customer::EnableAlertBoxClick() {}
void Customer::ChangeCustomerAlertBox_StandByNextStep(int) {}
void Customer::ChangeCustomerAlertBox_StandByNextStep_Payment(int) {}
void Customer::OnClickBtn() {}
void Customer::PlayMoveAnimation_WalkAway(OnFinishedWalkAwayCallback, eUIType) {}
void Customer::PlayAppearCustomer_Watching(OnFinishedWalkAwayCallback) {}
void Customer::PlayMoveAnimation_CustomerGoToWaitingLine(int, OnFinishedMoveAnimaionCallback) {}
void Customer::PlayMoveAnimation_CustomerGoToWaitingLine_AlreadyFull(int, OnFinishedWalkAwayCallback) {}
void Customer::PlayMoveAnimation_CustomerGoToWaitingLine_Call(int, OnFinishedMoveAnimaionCallback) {}
void Customer::PlayMoveAnimation_CustomerGoToWaitingLine_Call_AlreadyFull(int, OnFinishedWalkAwayCallback) {}
void Customer::PlayAppearFanCustomerAnimation(int, float, bool) {}
void Customer::PlayPullWaitingLineAnimation() {}
void Customer::RefreshCustomerPosition() {}
void Customer::PlayMoveAnimation_GoToPayment(float) {}
void Customer::PlayPullCounterLineAnimation(int) {}
void Customer::PlayMoveAnimation_ExitRestaurant(OnFinishedWalkAwayCallback) {}
void Customer::PlayMoveAnimation_WalkAway_TimeOver(bool, bool, OnFinishedWalkAwayCallback) {}
void Customer::PlayMoveAnimation_WalkAway_PinkCat(OnFinishedWalkAwayCallback) {}
void Customer::Awake() {}
void Customer::SetSpecialType(eCustomerSpecialType) {}
void Customer::SendPosition(eMessageType) const {}
void Customer::PlaySpriteAnimation(eCharacterMoveType, float) {}
void Customer::HideAlertBox() {}
void Customer::StartWaitingOrderAnimation() {}
void Customer::ShowProgressBarAnimation(float) {}
void Customer::StopProgressBarAnimation() {}
void Customer::Stand(eDirectionType, eCustomerType) {}
void Customer::Walk(const Route&, Step, float) {}
void Customer::OnArriveWayPointAnimation(eDirectionType, eCustomerPosType, eSiblingType) {}
void Customer::OnFinishWalkAwayAnimation() {}
void Customer::OnFinishedWatchingAnimation() {}
void Customer::PlayAppearCustomer_Watching_Next() {}
void Customer::PlayAppearCustomer_Watching_WalkAway() {}
void Customer::FaceWaitingLine(int) {}
void Customer::StartAtStreetEnd() {}
void Customer::WalkToLine(int, OnFinishedMoveAnimaionCallback) {}
void Customer::WalkToFullLine(int, OnFinishedWalkAwayCallback) {}
void Customer::OnFinishedGoToWaitingLine() {}
void Customer::OnFinishedCustomerGoToWaitingLine_AlreadyFull() {}
void Customer::PlayReturnAnimatiom() {}
void Customer::OnFinishedPullWaitingLineAnimation() {}
bool Customer::TakeDeferredStep(Step) {
    return {};
}
void Customer::CancelStepInLine() {}
void Customer::PlayEnterRestaurantAnimation() {}
void Customer::OnFinishEnterRestaurantAnimation() {}
void Customer::StartGoToPaymentAnimation() {}
void Customer::OnFinishedGoToPayment() {}
void Customer::StartPullCounterLineAnimation() {}
void Customer::OnFinishedPullCounterLineAnimation() {}
bool Customer::StandAtCounter() {
    return {};
}
void Customer::Leave(eCustomerType, const Route&) {}

}  // namespace solvarra
