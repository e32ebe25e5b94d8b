#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "floor/customer/CustomerOrder.h"
#include "floor/customer/CustomerTypes.h"
#include "framework/UpdateManager.h"
#include "framework/anim/PendingActions.h"
#include "framework/anim/WayPointData.h"

namespace solvarra {

class Button;
class CustomerAlertBox;
class Image;
class QNBarAnimation;
class QNCanvasGroupAnimation;
class QNCharacterMoveWayPointAnimation;
class QNFadeBounceAnimation;
class QNMoveAnimation;
class QNSpriteAnimation;
enum class eMessageType;
enum class eUIType;

/// One cat: a guest, a passer-by or a visitor of the market. Its owner decides what it does next; it answers by
/// walking, by its bubble, and with messages when it is tapped.
///
/// Take it from a `Pool<Customer>` under a node at the screen's origin. Its own node is tagged "Customer" and has a
/// collider of 40 x 40; "BtnBody" and "AlertBox" below it take the taps.
class Customer : public Component, public IUpdateable {
public:
    /// The customer's index, and whether its owner should see if the day's report is due.
    using OnFinishedWalkAwayCallback = Callback<int, bool>;
    /// Its place in the waiting line, and its index.
    using OnFinishedMoveAnimaionCallback = Callback<int, int>;

    static constexpr float SPARKLE_PAUSE_TIME = 0.2F;

    void Build(Node& root);
    void Init(int customerIndex, int imagIndex, eCustomerSpecialType specialType = eCustomerSpecialType::None);
    /// Calls off whatever it is doing or about to do, without a callback. For one that is pooled in mid-walk.
    void StopWalking();
    void QN_OnUpdate() override;

    int customerIndex() const { return m_customerIndex; }
    int SeatSeq() const { return m_seatSeq; }
    int imagIndex() const { return m_imagIndex; }
    int WaitingSeq() const { return m_waitingSeq; }
    eCustomerType CustomerType() const { return m_customerType; }
    eCustomerSpecialType specialType() const { return m_specialType; }
    eFoodCategoryType courseType() const { return m_courseType; }
    Vec2 Position() const;
    float GetImageHeight() const;

    void ChangeCustomerType(eCustomerType type) { m_customerType = type; }
    void ChangeWaitingSeq(int waitingSeq) { m_waitingSeq = waitingSeq; }
    void ChangeCourceType(eFoodCategoryType course) { m_courseType = course; }

    // ---- The order and its service: Customer.cpp

    /// Takes its order off today's menu and sets off for the seat. False if there was nothing to order.
    bool PlayEnterRestaurantAnimation(int customerIndex, int seatSeq, Node& frontChairPos, Node& frontTablePos,
                                      Node& frontCounterPos);
    void StartOrderAnimation();
    void PlayCustomerWaitingFood() { m_customerType = eCustomerType::Waiting_Food; }
    void PlayCustomerGetFood();
    void PlayEatFood();
    void StopEatFood() { StopProgressBarAnimation(); }
    /// Orders one more of the current course, if there is one.
    bool SetNextFoodOrderIndex() { return m_order.Draw(m_courseType); }
    int GetFoodOrderIndex() const { return m_order.Latest(m_courseType).index; }
    int GetFoodOrderSeq() const { return m_order.Latest(m_courseType).seq; }
    int GetOrderFoodCount(eFoodCategoryType category) const { return m_order.Count(category); }
    int GetFoodOrderCount_ToNow() const { return m_order.CountUpTo(m_courseType); }
    int GetTotalFoodOrderCount() const { return m_order.CountUpTo(eFoodCategoryType::Dessert); }
    /// Adds to the three totals, and answers what it added in all.
    int GetTotalPrice(int& foodPrice, int& drinkPrice, int& dessertPrice) const;

    void PlayAlertBoxAnimation_WaitingGoToPayment();
    void PlayAlertBoxAnimation_Payment();
    void PlayCustomerWaitingPayment() { m_isAlreayClickWaitingPayment = true; }
    void DisableBtnClick();
    void DisableAlertBox();
    void EnableAlertBoxClick();
    void ChangeCustomerAlertBox_StandByNextStep(int seatSeq);
    void ChangeCustomerAlertBox_StandByNextStep_Payment(int waitingSeq);
    void OnClickBtn();

    // ---- Passing by and visiting the market: CustomerStrolls.cpp

    void PlayMoveAnimation_WalkAway(OnFinishedWalkAwayCallback callback, eUIType uiType);
    void PlayAppearCustomer_Watching(OnFinishedWalkAwayCallback callback);

    // ---- A guest's walks: CustomerWalks.cpp

    void PlayMoveAnimation_CustomerGoToWaitingLine(int waitingSeq, OnFinishedMoveAnimaionCallback callback);
    void PlayMoveAnimation_CustomerGoToWaitingLine_AlreadyFull(int waitingSeq, OnFinishedWalkAwayCallback callback);
    // The same two, from where it stands instead of from the street's end.
    void PlayMoveAnimation_CustomerGoToWaitingLine_Call(int waitingSeq, OnFinishedMoveAnimaionCallback callback);
    void PlayMoveAnimation_CustomerGoToWaitingLine_Call_AlreadyFull(int waitingSeq,
                                                                    OnFinishedWalkAwayCallback callback);
    /// Fades in, standing in the line.
    void PlayAppearFanCustomerAnimation(int waitingSeq, float pauseTime, bool checkPinkCat);
    void PlayPullWaitingLineAnimation();
    void RefreshCustomerPosition();
    void PlayMoveAnimation_GoToPayment(float pauseTime);
    void PlayPullCounterLineAnimation(int seq);
    void PlayPullCounterLineAnimation() { PlayPullCounterLineAnimation(m_waitingSeq); }
    void PlayMoveAnimation_ExitRestaurant(OnFinishedWalkAwayCallback callback);
    void PlayMoveAnimation_WalkAway_TimeOver(bool isShowAlertBoxSad, bool checkShowReportPopup,
                                             OnFinishedWalkAwayCallback callback);
    void PlayMoveAnimation_WalkAway_PinkCat(OnFinishedWalkAwayCallback callback);

private:
    using Route = std::vector<WayPointData>;
    using Step = void (Customer::*)();

    static constexpr float kFrameTime = 0.2F;

    void Awake() override;

    void SetSpecialType(eCustomerSpecialType specialType);
    void SendPosition(eMessageType type) const;
    void PlaySpriteAnimation(eCharacterMoveType moveType, float frameTime = kFrameTime);
    CustomerAlertBox& ShowAlertBox();
    void HideAlertBox();
    void StartWaitingOrderAnimation();
    void ShowProgressBarAnimation(float seconds);
    void StopProgressBarAnimation();

    void Stand(eDirectionType facing, eCustomerType state);
    /// Sets off with the facing that it has; the route turns it at every later leg.
    void Walk(const Route& route, Step onArrived, float frameTime = kFrameTime);
    void OnArriveWayPointAnimation(eDirectionType facing, eCustomerPosType layer, eSiblingType sibling);
    void OnFinishWalkAwayAnimation();

    void Stroll(const Route& route, Step onArrived);
    void OnFinishedWatchingAnimation();
    void PlayAppearCustomer_Watching_Next();
    void PlayAppearCustomer_Watching_WalkAway();

    void FaceWaitingLine(int waitingSeq);
    void StartAtStreetEnd();
    void WalkToLine(int waitingSeq, OnFinishedMoveAnimaionCallback callback);
    void WalkToFullLine(int waitingSeq, OnFinishedWalkAwayCallback callback);
    void OnFinishedGoToWaitingLine();
    void OnFinishedCustomerGoToWaitingLine_AlreadyFull();
    void PlayReturnAnimatiom();
    void OnFinishedPullWaitingLineAnimation();
    /// Takes, a moment later, the step forward that was asked for on the way. False if none was.
    bool TakeDeferredStep(Step step);
    void CancelStepInLine();
    void PlayEnterRestaurantAnimation();
    void OnFinishEnterRestaurantAnimation();
    void StartGoToPaymentAnimation();
    void OnFinishedGoToPayment();
    void StartPullCounterLineAnimation();
    void OnFinishedPullCounterLineAnimation();
    /// False if it has to step on at once.
    bool StandAtCounter();
    void Leave(eCustomerType state, const Route& route, eDirectionType facing = eDirectionType::Front);

    Button* m_btn = nullptr;
    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    QNSpriteAnimation* m_ani = nullptr;
    Image* m_img = nullptr;
    Image* m_effectWhite = nullptr;
    QNSpriteAnimation* m_effectWhiteAni = nullptr;
    QNFadeBounceAnimation* m_effectWhiteFadeAni = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNCharacterMoveWayPointAnimation* m_moveWayPointAni = nullptr;
    CustomerAlertBox* m_alertBox = nullptr;
    QNCanvasGroupAnimation* m_progressBoxAni = nullptr;
    QNBarAnimation* m_progressBar = nullptr;

    OnFinishedWalkAwayCallback m_onFinishedWalkAwayCallback;
    OnFinishedMoveAnimaionCallback m_onFinishedMoveAnimaionCallback;
    PendingActions m_timers;
    /// Apart from the others, since leaving a line calls them off.
    PendingActions m_lineStepTimers;

    int m_customerIndex = 0;
    int m_seatSeq = 0;
    int m_imagIndex = 0;
    /// Its place in the waiting line or in the counter line.
    int m_waitingSeq = 0;
    CustomerOrder m_order;
    eFoodCategoryType m_courseType = eFoodCategoryType::Food;
    eDirectionType m_directionType = eDirectionType::None;
    eCustomerType m_customerType = eCustomerType::None;
    /// A rich guest sparkles and flashes until it has paid.
    eCustomerSpecialType m_specialType = eCustomerSpecialType::None;
    float m_sparkleTime = 0;
    Node* m_frontChairPos = nullptr;
    Node* m_frontTablePos = nullptr;
    Node* m_frontCounterPos = nullptr;
    /// The line moved up while it was still walking.
    bool m_checkPullLine = false;
    bool m_isArrivingAtCounter = false;
    bool m_isProgressShown = false;
    bool m_checkPinkCat = false;
    bool m_isAlreayClickWaitingPayment = false;
    bool m_checkShowReportPopup = false;
};

}  // namespace solvarra
