#pragma once

#include "engine/scene/Component.h"
#include "framework/anim/QNCheckTime.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class Customer;
enum class eUIType;

/// Fills a screen with passing cats, who are its node's children. A subclass says when they start to come.
class PasserByController : public Component {
public:
    void Build(Node&) {}

    /// Clears the street at once. The timers go on.
    void Init();
    /// Those on their way walk on.
    virtual void StopCustomerTimer();

    void PlayAppearCustomer_WalkAway();

protected:
    /// `lanes` is the screen whose lanes they walk in; `None` for the street.
    explicit PasserByController(eUIType lanes) : m_lanes(lanes) {}

    /// The first comes after a few seconds.
    void StartPasserByTimer();
    void StartPasserByTimer(float firstWait) { StartTimer(m_checkPasserByCustomerTimer, firstWait); }
    /// At the weekend, doubles their number.
    void StartHolidayTimer(float firstWait);

    /// One who stops to look at the market's goods.
    Customer& SendWatcher();
    virtual void OnFinishedWalkAway(Customer& customer);

private:
    void StartTimer(QNCheckTime& timer, float firstWait);
    Customer& CreateCustomer();
    void RefreshDepth();
    /// What that walker is to call when it has left.
    Callback<int, bool> WhenGone(Customer& customer);

    eUIType m_lanes;
    Pool<Customer> m_customers;
    QNCheckTime m_checkPasserByCustomerTimer;
    QNCheckTime m_checkPasserByCustomerHolidayTimer;
    int m_customerIndex = 0;
};

}  // namespace solvarra
