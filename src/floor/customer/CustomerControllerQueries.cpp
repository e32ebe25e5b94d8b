/*
 * Answers questions about the lines and tables, and passes requests on to single guests. The lists
 * give an index, and Find turns it into a guest through GetCustomer. A missing guest does not stop
 * the caller: it is logged, and a neutral value comes back or the request is dropped. Callers
 * should therefore tell that value apart from a real answer.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "floor/customer/CustomerController.h"

namespace solvarra {

// The pointer is good for short use only, since a guest who has walked off goes back to the pool
// and may return under another index.
Customer* CustomerController::GetCustomer(int customerIndex) const {
    const auto found = m_customerList.find(customerIndex);
    if (found != m_customerList.end()) return found->second;
    Log::Warning("CustomerController:: GetCustomer - m_customerList doesn't have key. customerIndex : {0}",
                 customerIndex);
    return nullptr;
}

// A missing guest is logged twice: GetCustomer gives the index, and this gives the name of the
// operation that wanted it.
Customer* CustomerController::Find(int customerIndex, std::string_view operation) const {
    Customer* customer = GetCustomer(customerIndex);
    if (!customer) Log::Warning("CustomerController:: {0} - customer is null.", operation);
    return customer;
}

// ---- The lines and the tables

int CustomerController::GetCustomerIdnex_FromWaitingList() const {
    if (!m_waitingCustomerList.empty()) return m_waitingCustomerList.front();
    Log::Warning("CustomerController::GetCustomerIdnex_FromWaitingList - m_waitingCustomerList is empty.");
    // Guests are numbered from 0, so passing this on to another query finds nobody and is logged
    // there.
    return -1;
}

int CustomerController::GetCharacterIndex_FromCounterCustomerList() const {
    if (!m_paymentCustomerList.empty()) return m_paymentCustomerList.front();
    Log::Warning("CustomerController:: GetCharacterIndex_FromCounterCustomerList - m_paymentCustomerList is empty.");
    return -1;
}

// Counts by state, not by place: of three guests in the line with one still walking, the answer is
// 2.
int CustomerController::GetCounterCustomerListCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_paymentCustomerList, [this](int index) { return GetCustomerType(index) != eCustomerType::GoToPayment; }));
}

eCustomerType CustomerController::GetFirstEnterCustomerType() const {
    return m_enterCustomerList.empty() ? eCustomerType::None : GetCustomerType(m_enterCustomerList.front());
}

// Two guests can share a seat number, because one who is paying stays in m_enterCustomerList while
// the seat is given away. The list is in order of entry, so the search runs to its end. If guest 4
// is at the counter and guest 9 now has seat 2, both match and 9 is returned.
int CustomerController::GetCustomerIndex_FromSeatSeq(int seatSeq) const {
    int latest = -1;
    for (const int index : m_enterCustomerList) {
        if (GetSeatSeq(index) == seatSeq) latest = index;
    }
    return latest;
}

// Picks the one who came in first among those with an order open. Without one, seatSeq keeps the
// caller's value and the origin is returned, so look at isExist first.
Vec2 CustomerController::GetWaitingFoodCustomerPosition(bool& isExist, int& seatSeq) const {
    const auto found = std::ranges::find_if(
        m_enterCustomerList, [this](int index) { return GetCustomerType(index) == eCustomerType::InOrder; });
    isExist = found != m_enterCustomerList.end();
    if (!isExist) return {};
    seatSeq = GetSeatSeq(*found);
    return GetCustomerPosition(*found);
}

// ---- One guest

int CustomerController::GetSeatSeq(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->SeatSeq() : -1;
}

int CustomerController::GetOrderFoodIndex(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->GetFoodOrderIndex() : -1;
}

int CustomerController::GetOrderFoodSeq(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->GetFoodOrderSeq() : -1;
}

int CustomerController::GetFoodOrderCount_ToNow(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->GetFoodOrderCount_ToNow() : -1;
}

int CustomerController::GetTotalFoodOrderCount(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->GetTotalFoodOrderCount() : -1;
}

int CustomerController::GetOrderFoodCount(eFoodCategoryType category, int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->GetOrderFoodCount(category) : -1;
}

eFoodCategoryType CustomerController::GetCourseType(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->courseType() : eFoodCategoryType::None;
}

// The counts and searches above rely on this, and compare its answer with one state each.
eCustomerType CustomerController::GetCustomerType(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->CustomerType() : eCustomerType::None;
}

Vec2 CustomerController::GetCustomerPosition(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->Position() : Vec2();
}

// False can also mean that there is no such guest.
bool CustomerController::CheckCustomerRich(int customerIndex) const {
    const Customer* customer = Find(customerIndex, __func__);
    return customer && customer->specialType() == eCustomerSpecialType::RichCustomer;
}

int CustomerController::GetTotalPrice(int customerIndex, int& foodPrice, int& drinkPrice, int& dessertPrice) const {
    // Cleared before the lookup, so for a missing guest the three parts are 0 although the answer
    // is -1.
    foodPrice = drinkPrice = dessertPrice = 0;
    const Customer* customer = Find(customerIndex, __func__);
    return customer ? customer->GetTotalPrice(foodPrice, drinkPrice, dessertPrice) : -1;
}

// False stands both for a missing guest and for one who answers no.
bool CustomerController::SetNextFoodOrderIndex(int customerIndex) {
    Customer* customer = Find(customerIndex, __func__);
    return customer && customer->SetNextFoodOrderIndex();
}

// Makes the same request of the guest as StartOrderAnimation.
void CustomerController::StartNextCourseFood(int customerIndex) {
    if (Customer* customer = Find(customerIndex, __func__)) customer->StartOrderAnimation();
}

void CustomerController::StartOrderAnimation(int customerIndex) {
    if (Customer* customer = Find(customerIndex, __func__)) customer->StartOrderAnimation();
}

void CustomerController::ChangeCourceType(int customerIndex, eFoodCategoryType course) {
    if (Customer* customer = Find(customerIndex, __func__)) customer->ChangeCourceType(course);
}

void CustomerController::EnableAlertBox(int customerIndex) {
    if (Customer* customer = Find(customerIndex, __func__)) customer->EnableAlertBoxClick();
}

// Taps are turned off as well as the box. EnableAlertBox is not its full reverse, as it asks the
// guest just to accept clicks again.
void CustomerController::DisableAlertBox(int customerIndex) {
    Customer* customer = Find(customerIndex, __func__);
    if (!customer) return;
    customer->DisableBtnClick();
    customer->DisableAlertBox();
}

void CustomerController::ChangeCustomerAlertBox_StandByNextStep(int customerIndex) {
    Customer* customer = Find(customerIndex, __func__);
    if (!customer) return;
    // The stand-by bubble brings no tap callback of its own and does not clear the last one, so
    // taps are turned off first.
    customer->DisableBtnClick();
    customer->ChangeCustomerAlertBox_StandByNextStep(customer->SeatSeq());
}

void CustomerController::UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep_Payment(int customerIndex) {
    Customer* customer = Find(customerIndex, __func__);
    if (!customer) return;
    customer->DisableBtnClick();
    // A guest at the counter is placed by its number in that line, not by its seat: the head has
    // 0. JoinCounterLine sets that number.
    customer->ChangeCustomerAlertBox_StandByNextStep_Payment(customer->WaitingSeq());
}

}  // namespace solvarra
