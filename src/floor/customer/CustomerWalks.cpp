/*
 * Takes a guest from the street into the waiting line, to its seat, to the counter and out again.
 * Walk follows a route and calls a finishing step, which sets the next state in m_customerType. If
 * a line moves up while a guest is still on its way, m_checkPullLine notes it, and
 * TakeDeferredStep makes up for it on arrival. Leaving ends in OnFinishWalkAwayAnimation, which
 * runs the stored callback. Callers set places, seat and parent nodes beforehand.
 */
#include "floor/TutorialHint.h"
#include "floor/customer/Customer.h"
#include "floor/customer/CustomerAlertBox.h"
#include "floor/customer/CustomerRoutes.h"
#include "framework/MessageManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

using namespace CustomerRoutes;

constexpr float kFanFadeTime = 0.2F;
constexpr float kFullLinePause = 2;
constexpr float kDeferredStepPause = 0.1F;
constexpr float kWaitingStepTime = 0.5F;
constexpr float kCounterStepPause = 0.2F;
constexpr float kCounterStepTime = 0.3F;

void SetDepth(Node& node, eSiblingType depth) {
    // Values other than First and Last leave the order as it is.
    if (depth == eSiblingType::First) node.SetAsFirstSibling();
    if (depth == eSiblingType::Last) node.SetAsLastSibling();
}

}  // namespace

// ---- What all walks share

void Customer::Stand(eDirectionType facing, eCustomerType state) {
    // Set before the animation starts, as PlaySpriteAnimation is not given a direction.
    m_directionType = facing;
    PlaySpriteAnimation(eCharacterMoveType::StandBy);
    m_customerType = state;
}

void Customer::Walk(const Route& route, Step onArrived, float frameTime) {
    // A step in a line that ended later would put it back into that line.
    m_moveAni->StopAnimation();
    m_lineStepTimers.Cancel();
    PlaySpriteAnimation(eCharacterMoveType::Walk, frameTime);
    // The first callback handles the points of the route, the second its end. The speed is read
    // once, when the walk starts.
    m_moveWayPointAni->PlayMoveAnimation(GameManager::Instance().GetCustomerMoveSpeed(), route,
                                         {this, &Customer::OnArriveWayPointAnimation}, {this, onArrived});
}

void Customer::OnArriveWayPointAnimation(eDirectionType facing, eCustomerPosType layer, eSiblingType sibling) {
    m_directionType = facing;
    PlaySpriteAnimation(eCharacterMoveType::Walk);
    Node& node = GetNode();
    // The first three layers move the guest to another parent, the next two reorder it under the
    // present one.
    switch (layer) {
        case eCustomerPosType::FrontChair: node.SetParent(*m_frontChairPos); break;
        case eCustomerPosType::FrontTable: node.SetParent(*m_frontTablePos); break;
        case eCustomerPosType::FrontCounter: node.SetParent(*m_frontCounterPos); break;
        case eCustomerPosType::First: node.SetAsFirstSibling(); break;
        case eCustomerPosType::Last: node.SetAsLastSibling(); break;
        default: break;
    }
    // Comes after the change of parent; done earlier, it would order the guest among the siblings
    // it is about to leave.
    SetDepth(node, sibling);
}

// Ends a step that is running, one that is waiting for its timer and one that is merely noted. A
// walk along a route goes on.
void Customer::CancelStepInLine() {
    m_moveAni->StopAnimation();
    m_lineStepTimers.Cancel();
    m_checkPullLine = false;
}

bool Customer::TakeDeferredStep(Step step) {
    // Reads and clears the note at once, so several moves during one walk lead to a single step.
    // That is enough, because the step heads for the latest m_waitingSeq: two places up means one
    // step of 120. True tells the caller to leave the rest of the arrival to that step.
    if (!std::exchange(m_checkPullLine, false)) return false;
    m_lineStepTimers.After(kDeferredStepPause, [this, step] { (this->*step)(); });
    return true;
}

void Customer::StopWalking() {
    CancelStepInLine();
    // Without this, a pause begun earlier, such as the one before going to pay, could still start
    // its walk.
    m_timers.Cancel();
    m_moveWayPointAni->StopAnimation();
}

// ---- The waiting line

void Customer::FaceWaitingLine(int waitingSeq) {
    // A guest exactly at the line's x counts as coming from the left.
    m_directionType =
        Position().x <= GetWaitingLinePosition(waitingSeq).x ? eDirectionType::Right : eDirectionType::Left;
}

void Customer::StartAtStreetEnd() {
    // The side follows from m_directionType, so the facing must be chosen before this is called.
    const float x = RandomStreetEnd(m_directionType);
    GetNode().SetLocalPosition({x, Random::Float(APPEAR_POSITION_Y_WALK_AWAY, APPEAR_POSIIOTN_Y_MAX)});
}

void Customer::PlayMoveAnimation_CustomerGoToWaitingLine(int waitingSeq, OnFinishedMoveAnimaionCallback callback) {
    FaceWaitingLine(waitingSeq);
    StartAtStreetEnd();
    WalkToLine(waitingSeq, std::move(callback));
}

void Customer::PlayMoveAnimation_CustomerGoToWaitingLine_Call(int waitingSeq, OnFinishedMoveAnimaionCallback callback) {
    // Unlike the method above, this one starts from where the cat is now, as a passer-by called in
    // from the street.
    FaceWaitingLine(waitingSeq);
    WalkToLine(waitingSeq, std::move(callback));
}

void Customer::WalkToLine(int waitingSeq, OnFinishedMoveAnimaionCallback callback) {
    m_waitingSeq = waitingSeq;
    m_onFinishedMoveAnimaionCallback = std::move(callback);
    // While this state lasts, PlayPullWaitingLineAnimation only notes a move instead of starting a
    // step against the walk.
    m_customerType = eCustomerType::GoToWaitingLine;
    // Places with higher numbers are lower on the screen and so have to be drawn in front.
    GetNode().SetSiblingIndex(waitingSeq);
    ShowAlertBox().PlayAlertBoxAnimation_Alert({this, &Customer::HideAlertBox});
    Walk(ToWaitingLine(Position(), m_directionType, waitingSeq), &Customer::OnFinishedGoToWaitingLine);
}

void Customer::OnFinishedGoToWaitingLine() {
    Stand(eDirectionType::Back, eCustomerType::Waiting_Enter);
    // With a step still owed, the arrival is finished by OnFinishedPullWaitingLineAnimation, and
    // the callback below does not run here.
    if (TakeDeferredStep(&Customer::PlayPullWaitingLineAnimation)) return;
    HideAlertBox();
    m_onFinishedMoveAnimaionCallback.RunOnce(m_waitingSeq, m_customerIndex);
}

void Customer::PlayMoveAnimation_CustomerGoToWaitingLine_AlreadyFull(int waitingSeq,
                                                                     OnFinishedWalkAwayCallback callback) {
    m_directionType = RandomFacing();
    StartAtStreetEnd();
    WalkToFullLine(waitingSeq, std::move(callback));
}

void Customer::PlayMoveAnimation_CustomerGoToWaitingLine_Call_AlreadyFull(int waitingSeq,
                                                                          OnFinishedWalkAwayCallback callback) {
    FaceWaitingLine(waitingSeq);
    WalkToFullLine(waitingSeq, std::move(callback));
}

void Customer::WalkToFullLine(int waitingSeq, OnFinishedWalkAwayCallback callback) {
    m_waitingSeq = waitingSeq;
    // Kept until the cat has left the street again; reaching the full line does not run it.
    m_onFinishedWalkAwayCallback = std::move(callback);
    m_customerType = eCustomerType::GoToWaitingLine_AlreadyFull;
    GetNode().SetSiblingIndex(waitingSeq);
    DisableAlertBox();
    Walk(ToWaitingLine(Position(), m_directionType, waitingSeq),
         &Customer::OnFinishedCustomerGoToWaitingLine_AlreadyFull);
}

void Customer::OnFinishedCustomerGoToWaitingLine_AlreadyFull() {
    // Passes its own state back in, so the cat still counts as turned away during the pause of 2
    // seconds.
    Stand(eDirectionType::Back, m_customerType);
    ShowAlertBox().PlayAlertBoxAnimation_Full({this, &Customer::HideAlertBox});
    m_timers.After(kFullLinePause, [this] { PlayReturnAnimatiom(); });
}

void Customer::PlayAppearFanCustomerAnimation(int waitingSeq, float pauseTime, bool checkPinkCat) {
    m_waitingSeq = waitingSeq;
    m_checkPinkCat = checkPinkCat;
    // Places the guest straight into the line without a walk, and so needs m_waitingSeq from
    // above.
    RefreshCustomerPosition();
    Stand(eDirectionType::Back, eCustomerType::Waiting_OpenRestaurant);
    DisableAlertBox();
    m_canvasGroupAni->PlayAppearAnimation(kFanFadeTime, pauseTime);
}

void Customer::RefreshCustomerPosition() {
    GetNode().SetLocalPosition(GetWaitingLinePosition(m_waitingSeq));
}

void Customer::PlayPullWaitingLineAnimation() {
    // The line can move up while it is breaking away.
    if (m_customerType == eCustomerType::WalkAway_TimeOver) return;
    if (m_customerType == eCustomerType::GoToWaitingLine) {
        m_checkPullLine = true;
        return;
    }
    // The caller must have lowered m_waitingSeq already. From place 2 to place 1, the guest moves
    // from y -120 to -60 in half a second.
    m_moveAni->Init(Position(), GetWaitingLinePosition(m_waitingSeq), kWaitingStepTime);
    m_moveAni->PlayAnimation({this, &Customer::OnFinishedPullWaitingLineAnimation});
    HideAlertBox();
    // Marks the step as a walk, so that another move during it is noted and made up for
    // afterwards.
    m_customerType = eCustomerType::GoToWaitingLine;
}

void Customer::OnFinishedPullWaitingLineAnimation() {
    Stand(eDirectionType::Back, eCustomerType::Waiting_Enter);
    HideAlertBox();
    if (TakeDeferredStep(&Customer::PlayPullWaitingLineAnimation)) return;
    // Only the guest at the head of the line reports, and not before its last owed step is done.
    if (m_waitingSeq == 0)
        Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_OnFinishedGoToWaitingLine);
}

// ---- To the seat, and from there to the counter

void Customer::PlayEnterRestaurantAnimation() {
    // Through the doorway, and so behind the front wall from the first step.
    GetNode().SetParent(*m_frontCounterPos);
    Walk(GetToPositionList_EnterRestaurant(Position(), m_seatSeq), &Customer::OnFinishEnterRestaurantAnimation);
}

void Customer::OnFinishEnterRestaurantAnimation() {
    const WayPointData seat = GetSeat(m_seatSeq);
    // The route has changed the guest's parent on the way, so its place among the siblings is
    // settled here: back row behind, front row in front.
    SetDepth(GetNode(), seat.SiblingType());
    Stand(seat.DirectionType(), eCustomerType::Waiting_Order);
    StartWaitingOrderAnimation();
}

void Customer::PlayMoveAnimation_GoToPayment(float pauseTime) {
    StopProgressBarAnimation();
    // Set before the pause, so a move of the counter line during it is noted, not walked. The
    // route is made after the pause and already uses the newest place.
    m_customerType = eCustomerType::GoToPayment;
    m_timers.After(pauseTime, [this] { StartGoToPaymentAnimation(); });
}

void Customer::StartGoToPaymentAnimation() {
    m_directionType = eDirectionType::Front;
    DisableAlertBox();
    Walk(GetToPositionList_GoToPayment(Position(), m_seatSeq, m_waitingSeq), &Customer::OnFinishedGoToPayment);
}

bool Customer::StandAtCounter() {
    // The first guest turns to the counter, the others look along the line. The result is false
    // while a step is still owed, which means that this place is not the final one.
    Stand(m_waitingSeq == 0 ? eDirectionType::Back : eDirectionType::Right, eCustomerType::Waiting_Payment);
    return !TakeDeferredStep(&Customer::PlayPullCounterLineAnimation);
}

void Customer::OnFinishedGoToPayment() {
    // If the line has moved on meanwhile, the guest has arrived only after its step forward. The cat may be home by
    // then, and nothing else would show the bubble.
    m_isArrivingAtCounter = !StandAtCounter();
    if (m_isArrivingAtCounter) return;
    // Guests farther back get no bubble here, as only the first can pay.
    if (m_waitingSeq == 0) ShowAlertBox().PlayAlertBoxAnimation_Payment({this, &Customer::OnClickBtn});
    AdvanceTutorial(eTutorialType::FoodPayment, eTutorialType::FoodPayment);
    AdvanceTutorial(eTutorialType::ContinueBusiness, eTutorialType::ContinueBusiness_FoodPayment);
}

void Customer::PlayPullCounterLineAnimation(int seq) {
    // Stored even if the step has to wait, so that the later step aims at the newest place.
    m_waitingSeq = seq;
    if (m_customerType == eCustomerType::GoToPayment) {
        m_checkPullLine = true;
        return;
    }
    m_moveAni->Init(Position(), GetWaitingPaymentPosition(seq), kCounterStepTime, kCounterStepPause);
    m_lineStepTimers.After(kCounterStepPause, [this] { StartPullCounterLineAnimation(); });
}

void Customer::StartPullCounterLineAnimation() {
    m_directionType = eDirectionType::Right;
    PlaySpriteAnimation(eCharacterMoveType::Walk);
    m_moveAni->PlayAnimation({this, &Customer::OnFinishedPullCounterLineAnimation});
}

void Customer::OnFinishedPullCounterLineAnimation() {
    // A step owed since the arrival repeats the whole arrival, which may find yet another one
    // owed. Once none is left, the payment bubble and the tutorial follow. An ordinary step just
    // ends in standing.
    if (m_isArrivingAtCounter) {
        OnFinishedGoToPayment();
    } else {
        StandAtCounter();
    }
}

// ---- Leaving

void Customer::Leave(eCustomerType state, const Route& route, eDirectionType facing) {
    m_customerType = state;
    m_directionType = facing;
    // A note left over would make this guest take a needless step when it next arrives in a line.
    m_checkPullLine = false;
    Walk(route, &Customer::OnFinishWalkAwayAnimation);
}

void Customer::OnFinishWalkAwayAnimation() {
    // Shared end of the ways out; RunOnce is given the guest's index and whether the report popup
    // is to be checked.
    m_onFinishedWalkAwayCallback.RunOnce(m_customerIndex, m_checkShowReportPopup);
}

void Customer::PlayReturnAnimatiom() {
    DisableAlertBox();
    // Sets no callback: the one that WalkToFullLine stored runs at the end of this walk.
    Leave(eCustomerType::WalkAway_TimeOver, ToStreet(Position()));
}

void Customer::PlayMoveAnimation_ExitRestaurant(OnFinishedWalkAwayCallback callback) {
    m_onFinishedWalkAwayCallback = std::move(callback);
    m_isAlreayClickWaitingPayment = false;
    if (m_specialType == eCustomerSpecialType::RichCustomer) SetSpecialType(eCustomerSpecialType::None);
    HideAlertBox();
    // Paid before its step was done, it still has to leave by the door and not through the wall.
    const Vec2 door = GetWaitingPaymentPosition(0);
    Route route = ToStreet(door);
    // A guest paid while stepping up from place 1 can be up to 60 left of the door. It then walks
    // right to the door before it turns down to the street.
    if (Position() != door) route.insert(route.begin(), {door, eDirectionType::Right});
    // Facing comes from the first leg: right if the way to the door was added, otherwise to the
    // front.
    Leave(eCustomerType::ExitRestaurant, route, route.front().DirectionType());
}

void Customer::PlayMoveAnimation_WalkAway_TimeOver(bool isShowAlertBoxSad, bool checkShowReportPopup,
                                                   OnFinishedWalkAwayCallback callback) {
    m_onFinishedWalkAwayCallback = std::move(callback);
    m_checkShowReportPopup = checkShowReportPopup;
    if (isShowAlertBoxSad) {
        ShowAlertBox().PlayAlertBoxAnimation_WalkAway();
    } else {
        DisableAlertBox();
    }
    // The route begins at the x of the waiting line, so this suits guests who are standing in it.
    Leave(eCustomerType::WalkAway_TimeOver, GivingUp());
}

void Customer::PlayMoveAnimation_WalkAway_PinkCat(OnFinishedWalkAwayCallback callback) {
    m_onFinishedWalkAwayCallback = std::move(callback);
    DisableAlertBox();
    // Shares its state with guests who ran out of time, which also keeps a moving line from
    // pulling the cat back.
    Leave(eCustomerType::WalkAway_TimeOver, PinkCatLeaving(Position()));
}

}  // namespace solvarra
