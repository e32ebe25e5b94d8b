#pragma once

#include <set>

#include "screens/PasserByController.h"

namespace solvarra {

/// The market's crowd: cats who cross it and, once two stalls are open, cats who stop to look at the goods.
class UISolvarraCustomerController : public PasserByController {
public:
    UISolvarraCustomerController();

    void StartCustomerTimer();
    /// Those on their way walk on.
    void StopCustomerTimer() override;

    /// There are never more watchers than stalls.
    void PlayAppearCustomer_Watching();

private:
    void OnFinishedWalkAway(Customer& customer) override;

    QNCheckTime m_checkWatchingCustomerTimer;
    std::set<const Customer*> m_watchingCustomerList;
};

}  // namespace solvarra
