#pragma once

#include "engine/scene/Component.h"
#include "framework/anim/QNCheckTime.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class Customer;

/// Fills a screen's street with passing cats, who are its node's children.
class UITitleCustomerController : public Component {
public:
    void Build(Node& root);

    /// Clears the street at once. The timers go on.
    void Init();

    void StartCustomerTimer();
    void StartCustomerTimer_BeforeOpen() { StartCustomerTimer(); }
    /// The first comes almost at once, and at the weekend there are twice as many.
    void StartCustomerTimer_OpenRestaurant();
    /// Those on their way walk on.
    void StopCustomerTimer();

    void PlayAppearCustomer_WalkAway();
    void PlayAppearCustomer_Watching();

private:
    void StartTimer(QNCheckTime& timer, float firstWait);
    Customer& CreateCustomer();
    void RefreshDepth();
    /// What that walker is to call when it has left.
    Callback<int, bool> OnFinishedWalkAway(Customer& customer);

    Pool<Customer> m_customers;
    QNCheckTime m_checkPasserByCustomerTimer;
    QNCheckTime m_checkPasserByCustomerHolidayTimer;
    int m_customerIndex = 0;
};

}  // namespace solvarra
