#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "floor/customer/Customer.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class CustomerDouble;
class CustomerSparkle;

/// Owns the day's guests and moves them, by index, through the waiting line, the tables and the counter line.
///
/// It stands at the floor's origin, above the front wall and the doors: guests who wait outside are drawn in it, and
/// over them the effects of a rich guest.
class CustomerController : public Component {
public:
    void Build(Node& root);
    /// Starts a day with nobody in it, and with no pink cat's index left over.
    void Init();

    /// The layer of the guests outside, which the blue cat and the fever's band share.
    Node& customerGroup() const { return *m_customerGroup; }
    /// Null, with a warning, if there is no such guest.
    Customer* GetCustomer(int customerIndex) const;

    // ---- The waiting line, entering, paying and leaving: CustomerController.cpp

    void PlayMoveAnimation_CustomerCall();
    void AddFanCustomerList();
    void PurchaseFanCustomer();
    void AddPinkCat();
    void RefreshCustomerPosition();
    void PlayPullWaitingLineAnimation();

    /// Offers a seat to the head of the line, and tells whether it walks in.
    bool PlayMoveAnimation_EnterRestaurant(int customerIndex, int seatSeq, Node& frontChair, Node& frontTable,
                                           Node& frontCounter);
    void PlayMoveAnimation_EnterRestaurant_Fail(int customerIndex);

    void PlayMoveAnimation_GoToPayment(int customerIndex);
    void ShowAlertBox_CustomerWaitingPayment();
    void PlayMoveAnimation_ExitRestaurant(int customerIndex);

    void PlayMoveAnimation_WalkAway(int customerIndex);
    void PlayMoveAnimation_WalkAway_PinkCat();
    void PlayMoveAllCustomer_WalkAway_LackOfFood();
    void FinishDayTime() { m_checkFinishDay = true; }
    /// Sends the line away and, if nobody is inside, asks for the report.
    void PlayMoveAllCustomer_BreakAway();

    // ---- Special guests: CustomerControllerSpecial.cpp

    /// Decides what the next guest is, and counts it as having come.
    eCustomerSpecialType CheckSpecialCustomer();
    void PlayRichCustomerSparkleEffect(Vec2 position);
    void PlayRichCustomerDoubleAnimation();

    // ---- Questions, and what is passed on to one guest: CustomerControllerQueries.cpp

    // The heads of the two lines; -1, with a warning, if the line is empty.
    int GetCustomerIdnex_FromWaitingList() const;
    int GetCharacterIndex_FromCounterCustomerList() const;
    int GetWaitingCustomerCount() const { return static_cast<int>(m_waitingCustomerList.size()); }
    int GetEnterCustomerCount() const { return static_cast<int>(m_enterCustomerList.size()); }
    int GetWaitingGoToPaymentListCount() const { return static_cast<int>(m_standByGoToPaymentCustomerList.size()); }
    /// Without those who are still walking there.
    int GetCounterCustomerListCount() const;
    bool CheckRemainEnterCustomer() const { return !m_enterCustomerList.empty(); }
    bool CheckPaymentCustomer() const { return !m_paymentCustomerList.empty(); }
    eCustomerType GetFirstEnterCustomerType() const;
    /// The last to have been given that seat; -1 if none of them is inside.
    int GetCustomerIndex_FromSeatSeq(int seatSeq) const;
    /// Of the first guest who shows an order.
    Vec2 GetWaitingFoodCustomerPosition(bool& isExist, int& seatSeq) const;

    // For a guest who is not there these log a warning, and answer -1, false, `None` or the origin.
    void StartNextCourseFood(int customerIndex);
    void StartOrderAnimation(int customerIndex);
    bool SetNextFoodOrderIndex(int customerIndex);
    int GetSeatSeq(int customerIndex) const;
    int GetOrderFoodIndex(int customerIndex) const;
    int GetOrderFoodSeq(int customerIndex) const;
    int GetFoodOrderCount_ToNow(int customerIndex) const;
    int GetTotalFoodOrderCount(int customerIndex) const;
    int GetOrderFoodCount(eFoodCategoryType category, int customerIndex) const;
    eFoodCategoryType GetCourseType(int customerIndex) const;
    void ChangeCourceType(int customerIndex, eFoodCategoryType course);
    eCustomerType GetCustomerType(int customerIndex) const;
    Vec2 GetCustomerPosition(int customerIndex) const;
    void DisableAlertBox(int customerIndex);
    void EnableAlertBox(int customerIndex);
    void ChangeCustomerAlertBox_StandByNextStep(int customerIndex);
    void UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep_Payment(int customerIndex);
    /// Sets the three parts, and answers their sum.
    int GetTotalPrice(int customerIndex, int& foodPrice, int& drinkPrice, int& dessertPrice) const;
    bool CheckCustomerRich(int customerIndex) const;

private:
    /// As `GetCustomer`, and the warning names the operation.
    Customer* Find(int customerIndex, std::string_view operation) const;
    Customer& CreateCustomer(eCustomerSpecialType specialType);
    void ReturnToPool(Customer& customer);
    void RefreshDepth(Customer& newest);
    void JoinWaitingLine(Customer& customer);
    void AddStandingCustomer(eCustomerSpecialType specialType, float pauseTime, bool checkPinkCat);
    void OnFinishedGoToWaitingLine(int customerSeq, int customerIndex);
    void PullWaitingLineSoon();
    void StartFeverTime(Customer& pinkCat);
    void JoinCounterLine(Customer& customer);
    Routine StartMoveAllCustomer_BreakAway();
    void OnFinishedWalkAway(int customerIndex, bool checkShowReportPopup);
    /// Sets the day's state to the report if everybody has left, and tells whether it did.
    bool CloseIfEmpty();
    void ShowReportPopup();
    eCustomerSpecialType RollSpecialCustomer() const;

    Node* m_customerGroup = nullptr;
    Node* m_customerPoolGroup = nullptr;
    CustomerSparkle* m_sparkleEffect = nullptr;
    CustomerDouble* m_doubleAni = nullptr;

    Pool<Customer> m_customerPool;
    /// Everybody on the floor or in the street, by index, which is the order in which they came.
    std::map<int, Customer*> m_customerList;
    int m_customerIndex = 0;
    PendingActions m_timers;

    std::vector<int> m_waitingCustomerList;
    /// From the door until they have paid.
    std::vector<int> m_enterCustomerList;
    std::vector<int> m_paymentCustomerList;
    /// Finished, but still seated because the counter line is full.
    std::vector<int> m_standByGoToPaymentCustomerList;

    bool m_checkFinishDay = false;
    /// Today's introduction of the pink cat has taken place.
    bool m_tempPinkCatTutorial = false;
    /// Today's calls that found room in the line.
    int m_tempCustomerCount = 0;
    int m_tempRichCustomerCount = 0;
};

}  // namespace solvarra
