#pragma once

#include "screens/PasserByController.h"

namespace solvarra {

/// The cats who pass along the street, before the cottage and before the restaurant.
class UITitleCustomerController : public PasserByController {
public:
    UITitleCustomerController();

    void StartCustomerTimer() { StartPasserByTimer(); }
    void StartCustomerTimer_BeforeOpen() { StartCustomerTimer(); }
    /// The first comes almost at once, and at the weekend there are twice as many.
    void StartCustomerTimer_OpenRestaurant();

    void PlayAppearCustomer_Watching() { SendWatcher(); }
};

}  // namespace solvarra
