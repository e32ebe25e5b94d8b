#include "screens/title/UITitleCustomerController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "floor/customer/Customer.h"
#include "framework/Messages.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// The seconds between passers-by on a weekday.
constexpr float kShortestGap = 3;
constexpr float kLongestGap = 8;

}  // namespace

void UITitleCustomerController::Build(Node&) {}

void UITitleCustomerController::Init() {
    m_customers.ReturnAll();
    m_customerIndex = 0;
}

void UITitleCustomerController::StartCustomerTimer() {
    StartTimer(m_checkPasserByCustomerTimer, Random::Float(3, 6));
}

void UITitleCustomerController::StartCustomerTimer_OpenRestaurant() {
    const float firstWait = Random::Float(0.5F, 1);
    StartTimer(m_checkPasserByCustomerTimer, firstWait);
    if (GameManager::Instance().GetSpecialDay_Holiday_PasserByTime() > 0) {
        StartTimer(m_checkPasserByCustomerHolidayTimer, firstWait);
    }
}

void UITitleCustomerController::StopCustomerTimer() {
    m_checkPasserByCustomerTimer.StopCheckTime();
    m_checkPasserByCustomerHolidayTimer.StopCheckTime();
}

void UITitleCustomerController::StartTimer(QNCheckTime& timer, float firstWait) {
    const float sooner = GameManager::Instance().GetSpecialDay_Holiday_PasserByTime();
    timer.StopCheckTime();
    timer.StartCheckTime(true, firstWait, std::max(0.0F, kShortestGap - sooner), std::max(0.0F, kLongestGap - sooner),
                         {this, &UITitleCustomerController::PlayAppearCustomer_WalkAway});
}

void UITitleCustomerController::PlayAppearCustomer_WalkAway() {
    Customer& customer = CreateCustomer();
    customer.PlayMoveAnimation_WalkAway(OnFinishedWalkAway(customer), eUIType::None);
    RefreshDepth();
}

void UITitleCustomerController::PlayAppearCustomer_Watching() {
    Customer& customer = CreateCustomer();
    customer.PlayAppearCustomer_Watching(OnFinishedWalkAway(customer));
    RefreshDepth();
}

Customer& UITitleCustomerController::CreateCustomer() {
    const int look = GameManager::Instance().GetRandomCharacterImage();
    Customer& customer = m_customers.Take(GetNode(), Format("Customer{0:00}", m_customerIndex));
    customer.Init(m_customerIndex++, look, eCustomerSpecialType::None);
    return customer;
}

/// Whoever walks lower on the screen is drawn in front.
void UITitleCustomerController::RefreshDepth() {
    std::vector<Customer*> walkers = m_customers.Used();
    std::ranges::stable_sort(walkers, std::greater(),
                             [](Customer* walker) { return walker->GetNode().LocalPosition().y; });
    for (Customer* walker : walkers) walker->GetNode().SetAsLastSibling();
}

Callback<int, bool> UITitleCustomerController::OnFinishedWalkAway(Customer& customer) {
    return {this, [this, &customer](int, bool) { m_customers.Return(customer); }};
}

}  // namespace solvarra
