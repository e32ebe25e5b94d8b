/*
 * Sends customers walking across a screen, on an ordinary timer and on a second one that starts
 * only if the holiday time is above zero. Both call PlayAppearCustomer_WalkAway, which takes a
 * customer from the pool, starts its walk and sorts the drawing order again. When a customer has
 * left, the callback from WhenGone reaches OnFinishedWalkAway, which returns it to the pool.
 */
#include "screens/PasserByController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "floor/customer/Customer.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// The seconds between passers-by on a weekday.
constexpr float kShortestGap = 3;
constexpr float kLongestGap = 8;
constexpr float kLongestFirstWait = 6;

float HolidayHurry() {
    return GameManager::Instance().GetSpecialDay_Holiday_PasserByTime();
}

}  // namespace

void PasserByController::Init() {
    for (Customer* customer : m_customers.Used()) customer->StopWalking();
    m_customers.ReturnAll();
    // With every walker returned, the numbers can start again without two walkers sharing one.
    m_customerIndex = 0;
}

void PasserByController::StartPasserByTimer() {
    StartPasserByTimer(Random::Float(kShortestGap, kLongestFirstWait));
}

void PasserByController::StartHolidayTimer(float firstWait) {
    if (HolidayHurry() > 0) StartTimer(m_checkPasserByCustomerHolidayTimer, firstWait);
}

void PasserByController::StopCustomerTimer() {
    m_checkPasserByCustomerTimer.StopCheckTime();
    m_checkPasserByCustomerHolidayTimer.StopCheckTime();
}

void PasserByController::StartTimer(QNCheckTime& timer, float firstWait) {
    // The holiday time shortens the gaps but not the first wait. A value of 2 turns 3 to 8 seconds
    // into 1 to 6; a value of 4 gives 0 to 4, as neither bound may fall below zero.
    const float sooner = HolidayHurry();
    timer.StopCheckTime();
    timer.StartCheckTime(true, firstWait, std::max(0.0F, kShortestGap - sooner), std::max(0.0F, kLongestGap - sooner),
                         {this, &PasserByController::PlayAppearCustomer_WalkAway});
}

void PasserByController::PlayAppearCustomer_WalkAway() {
    Customer& customer = CreateCustomer();
    customer.PlayMoveAnimation_WalkAway(WhenGone(customer), m_lanes);
    RefreshDepth();
}

Customer& PasserByController::SendWatcher() {
    Customer& customer = CreateCustomer();
    customer.PlayAppearCustomer_Watching(WhenGone(customer));
    RefreshDepth();
    return customer;
}

Customer& PasserByController::CreateCustomer() {
    const int look = GameManager::Instance().GetRandomCharacterImage();
    Customer& customer = m_customers.Take(GetNode(), Format("Customer{0:00}", m_customerIndex));
    customer.Init(m_customerIndex++, look, eCustomerSpecialType::None);
    return customer;
}

/// Whoever walks lower on the screen is drawn in front.
void PasserByController::RefreshDepth() {
    std::vector<Customer*> walkers = m_customers.Used();
    // Sorted from the highest down, each walker in turn becomes the last sibling, so the lowest
    // ends up last.
    std::ranges::stable_sort(walkers, std::greater(), [](Customer* walker) { return walker->Position().y; });
    for (Customer* walker : walkers) walker->GetNode().SetAsLastSibling();
}

Callback<int, bool> PasserByController::WhenGone(Customer& customer) {
    // The callback holds the customer by reference, so that object must outlive its walk.
    return {this, [this, &customer](int, bool) { OnFinishedWalkAway(customer); }};
}

void PasserByController::OnFinishedWalkAway(Customer& customer) {
    m_customers.Return(customer);
}

}  // namespace solvarra
