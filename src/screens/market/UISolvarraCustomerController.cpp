/*
 * Adds watchers to the market's passers-by. The base class runs the crossing customers, while a
 * second timer here sends watchers and a set remembers those still around, until
 * OnFinishedWalkAway removes them.
 */
#include "screens/market/UISolvarraCustomerController.h"

#include "framework/Messages.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kStallsWorthWatching = 2;
// The seconds between watchers.
constexpr float kShortestGap = 10;
constexpr float kLongestGap = 30;

}  // namespace

UISolvarraCustomerController::UISolvarraCustomerController() : PasserByController(eUIType::Solvarra) {}

void UISolvarraCustomerController::StartCustomerTimer() {
    StartPasserByTimer();
    StartHolidayTimer(0);
    // With fewer than two stalls the watcher timer is not started at all.
    if (GameManager::Instance().GetShopKepperCount() >= kStallsWorthWatching) {
        m_checkWatchingCustomerTimer.StartCheckTime(true, Random::Float(kShortestGap, kLongestGap), kShortestGap,
                                                    kLongestGap,
                                                    {this, &UISolvarraCustomerController::PlayAppearCustomer_Watching});
    }
    m_watchingCustomerList.clear();
}

void UISolvarraCustomerController::StopCustomerTimer() {
    PasserByController::StopCustomerTimer();
    m_checkWatchingCustomerTimer.StopCheckTime();
}

void UISolvarraCustomerController::PlayAppearCustomer_Watching() {
    // The set caps the crowd: with three stalls and three watchers around, this turn is skipped.
    if (std::ssize(m_watchingCustomerList) >= GameManager::Instance().GetShopKepperCount()) return;
    m_watchingCustomerList.insert(&SendWatcher());
}

void UISolvarraCustomerController::OnFinishedWalkAway(Customer& customer) {
    // Taken out before the base class deals with the customer. For one who was only crossing, the
    // erase does nothing.
    m_watchingCustomerList.erase(&customer);
    PasserByController::OnFinishedWalkAway(customer);
}

}  // namespace solvarra
