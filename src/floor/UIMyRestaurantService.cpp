/*
 * Decides who goes in and to which seat, and what happens at the table until the guest leaves to
 * pay. OnHeadOfLineReady and OfferSeat both lead to PlayCustomerEnterRestaurant, which sends in
 * the head of the line. The seat then goes from Waiting_Order to Eating, back again for seconds,
 * and on to Waiting_Clean and Empty; a seat that has been cleaned is offered to the next guest at
 * once. The alert box that tells the player why nobody can be seated is handled here as well.
 */
#include "floor/UIMyRestaurant.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "floor/customer/CustomerController.h"
#include "floor/effects/CustomerTip.h"
#include "floor/effects/EatEffect.h"
#include "floor/effects/OneMoreFood.h"
#include "floor/fixtures/UIMyRestaurantBtnCall.h"
#include "floor/fixtures/UIMyRestaurantDoor.h"
#include "floor/food/UIMyRestaurantFoodGroup.h"
#include "framework/LocalizeManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kAlertShowTime = 1;
constexpr float kAlertFadeTime = 0.5F;

bool IsSoldOut() {
    // Counts today's items over all courses, whereas CheckOneMoreFood asks for a single course.
    return GameManager::Instance().GetTodayItemListCount() <= 0;
}

bool IsToday(eSpecialDayType day) {
    return GameManager::Instance().dayTimeData().GetSpecialDayType() == day;
}

/// The day on which every guest wants seconds of this course.
eSpecialDayType DayOfSeconds(eFoodCategoryType course) {
    if (course == eFoodCategoryType::Food) return eSpecialDayType::EatFoodMany;
    return course == eFoodCategoryType::Drink ? eSpecialDayType::EatDrinkMany : eSpecialDayType::EatDessertMany;
}

}  // namespace

bool UIMyRestaurant::IsPinkCatNext() const {
    const GameManager& game = GameManager::Instance();
    // The line must be known to hold someone before its head is asked for, so the count is tested
    // first.
    return game.checkPinkCat() && m_customerController->GetWaitingCustomerCount() > 0 &&
           m_customerController->GetCustomerIdnex_FromWaitingList() == game.pinkCatCustomerIndex();
}

void UIMyRestaurant::OnHeadOfLineReady() {
    // Tested before the stock and the seats, so the cat is let in even when the food has run out
    // or no seat is free.
    if (IsPinkCatNext()) {
        PlayCustomerEnterRestaurant(m_seats.GetEmptySeatSeq());
        StartSupportClick();
    } else if (IsSoldOut()) {
        TurnLineAway();
        DisableWaitingLine();
        // The door is closed only by the call that raises the sign, not each time another guest
        // reaches the head of a sold-out line.
        if (ShowSoldOut()) m_door->SetCloseDoorLeft();
        StopSupportClick();
    } else if (m_seats.CheckEmptySeat()) {
        PlayCustomerEnterRestaurant(m_seats.GetEmptySeatSeq());
    } else {
        // The guest stays in line. OnFinishedCleanPlate offers the next seat that becomes free.
        StartSupportClick();
    }
}

void UIMyRestaurant::TurnLineAway() {
    m_customerController->PlayMoveAllCustomer_WalkAway_LackOfFood();
    ShowAlertBox("Alert_LackOfRemainFood");
}

void UIMyRestaurant::OfferSeat(int seatSeq) {
    // Tests quietly beforehand, because PlayCustomerEnterRestaurant would raise an alert if no
    // seat were free.
    if (m_seats.CheckEmptySeat() && m_customerController->GetWaitingCustomerCount() > 0)
        PlayCustomerEnterRestaurant(seatSeq);
}

void UIMyRestaurant::PlayCustomerEnterRestaurant(int seatSeq) {
    // Whoever came in after the books were closed would never pay.
    if (GameManager::Instance().gameStatusType() == eGameStatusType::Report) return;

    // Taken before anybody goes in, and used again below if the guest does not enter after all.
    const int waitingCount = m_customerController->GetWaitingCustomerCount();
    if (IsPinkCatNext()) {
        // The cat does not claim the seat: its state is left alone and the code for ordinary
        // guests below is skipped.
        SendIn(m_customerController->GetCustomerIdnex_FromWaitingList(), seatSeq);
        OpenLine(waitingCount);
        return;
    }
    if (!m_seats.CheckEmptySeat()) {
        // The first text is for when a seat only needs cleaning, which the player can do something
        // about; the second for when there is none to clean.
        ShowAlertBox(m_seats.CheckWaitingCleanSeat() ? "Alert_CleanSeat" : "Alert_LackOfEmptySeat");
        return;
    }
    // The seat asked for may be taken by now. If seat 3 is wanted but only 5 is free, the guest
    // goes to 5.
    if (!m_seats.CheckEmptySeat(seatSeq)) seatSeq = m_seats.GetEmptySeatSeq();
    if (IsSoldOut()) {
        TurnLineAway();
        return;
    }
    if (waitingCount == 0) return;
    const int head = m_customerController->GetCustomerIdnex_FromWaitingList();
    const eCustomerType state = m_customerController->GetCustomerType(head);
    // One who has been sent home stays on the list for a moment longer.
    if (state == eCustomerType::GoToWaitingLine || state == eCustomerType::WalkAway_TimeOver) return;

    const bool hasEntered = SendIn(head, seatSeq);
    OpenLine(hasEntered ? m_customerController->GetWaitingCustomerCount() : waitingCount);
    if (!hasEntered) return;
    // Claims the seat at once, so that the next guest is not sent to it while this one is still
    // walking.
    m_seats.ChangeSeatType(seatSeq, eSeatType::Waiting_Order);
    m_door->PlayOpenDoorLeftAnimation();
    m_door->SetOnTriggerDoorLeftCallback(head);
    // There was food a moment ago, so if there is none now, this guest has taken the last of it
    // and the sign goes up straight away.
    if (IsSoldOut()) ShowSoldOut();
}

// Hands over the layers made in BuildRoom, between which the guest changes on the way. The result
// tells whether the guest really went in.
bool UIMyRestaurant::SendIn(int customerIndex, int seatSeq) {
    return m_customerController->PlayMoveAnimation_EnterRestaurant(customerIndex, seatSeq, *m_Position_FrontChair,
                                                                   *m_Position_FrontTable, *m_Position_FrontCounter);
}

void UIMyRestaurant::OpenLine(int waitingCount) {
    DisableWaitingLine();
    RefreshBtnCall();
    m_btnCall->RefreshBtnCall(waitingCount);
}

void UIMyRestaurant::RefreshBtnCall() {
    // Only ever enables the button. With four places it does so for up to three waiting guests.
    if (!IsSoldOut() && m_customerController->GetWaitingCustomerCount() < GameManager::Instance().waitingLineCount()) {
        m_btnCall->EnableBtnCall();
    }
}

void UIMyRestaurant::OnFinishedServeFood(int customerIndex) {
    const CustomerController& guests = *m_customerController;
    const int seatSeq = guests.GetSeatSeq(customerIndex);
    const int item = guests.GetOrderFoodIndex(customerIndex);
    const eFoodCategoryType course = guests.GetCourseType(customerIndex);
    // The eating time depends on the course and the item, and the dish also gets its number within
    // the guest's whole order.
    m_food->EnableFood(course, customerIndex, seatSeq, item, guests.GetOrderFoodSeq(customerIndex),
                       GameManager::Instance().GetCustomerEatingSpeed(course, item),
                       guests.GetFoodOrderCount_ToNow(customerIndex), guests.GetTotalFoodOrderCount(customerIndex));
    m_seats.ChangeSeatType(seatSeq, eSeatType::Eating);
    // Kept under the guest's index, by which OnFinishedCourse stops it again.
    m_eatEffect->PlayEatEffectAnimation(customerIndex, guests.GetCustomerPosition(customerIndex));
}

void UIMyRestaurant::OnFinishedCourse(int customerIndex) {
    CustomerController& guests = *m_customerController;
    const GameManager& game = GameManager::Instance();
    m_eatEffect->StopEatEffectAnimation(customerIndex);
    const int seatSeq = guests.GetSeatSeq(customerIndex);
    const int orderSize = guests.GetTotalFoodOrderCount(customerIndex);
    const Vec2 position = guests.GetCustomerPosition(customerIndex);

    // SetNextFoodOrderIndex comes last because it acts on the guest and does not merely ask. If it
    // fails, the guest goes on to the next course as usual.
    if (CheckOneMoreFood(customerIndex) && game.IsTutorialFinished() && guests.SetNextFoodOrderIndex(customerIndex)) {
        m_food->ChangeWaitingNextOrder(seatSeq);
        m_seats.ChangeSeatType(seatSeq, eSeatType::Waiting_Order);
        // The new order starts only through the callback, with StartNextOrderFood.
        m_oneMoreFood->PlayOneMoreFoodAnimation(customerIndex, orderSize, position,
                                                {this, &UIMyRestaurant::StartNextOrderFood});
        return;
    }
    if (const eFoodCategoryType next = NextCourse(customerIndex); next != eFoodCategoryType::None) {
        // The guest keeps the seat between courses, so it is neither cleaned nor offered to
        // anyone.
        m_food->ChangeWaitingNextOrder(seatSeq);
        guests.ChangeCourceType(customerIndex, next);
        guests.StartNextCourseFood(customerIndex);
        return;
    }
    // On a tip day the roll does not matter and every guest who gets this far leaves a tip. During
    // the tutorial nobody does.
    if (game.IsTutorialFinished() &&
        (GameManager::GetRandomPercent(game.tipPercent()) || IsToday(eSpecialDayType::TipDay))) {
        m_food->ShowFoodTip(seatSeq);
        m_customerTip->PlayCustomerTipAnimation(customerIndex, position);
    }
    m_seats.ChangeSeatType(seatSeq, eSeatType::Waiting_Clean);
    guests.PlayMoveAnimation_GoToPayment(customerIndex);
}

eFoodCategoryType UIMyRestaurant::NextCourse(int customerIndex) const {
    const eFoodCategoryType course = m_customerController->GetCourseType(customerIndex);
    for (const eFoodCategoryType next : {eFoodCategoryType::Drink, eFoodCategoryType::Dessert}) {
        // Relies on the enum running Food, Drink, Dessert. A guest who has eaten and ordered no
        // drink but one dessert goes straight to Dessert; one who is at Drink cannot get Drink
        // again.
        if (next > course && m_customerController->GetOrderFoodCount(next, customerIndex) > 0) return next;
    }
    return eFoodCategoryType::None;
}

bool UIMyRestaurant::CheckOneMoreFood(int customerIndex) const {
    const GameManager& game = GameManager::Instance();
    const eFoodCategoryType course = m_customerController->GetCourseType(customerIndex);
    const int orderFoodSeq = m_customerController->GetOrderFoodSeq(customerIndex);
    const FoodItemData* eaten = game.GetUsedTodayItemData(course, orderFoodSeq);
    if (!eaten) {
        Log::Warning("UIMyRestaurant:: CheckOneMoreFood - foodItemData is null. m_orderFoodSeq: {0}", orderFoodSeq);
        return false;
    }
    // The chance depends on the grade of the dish just eaten.
    const bool likedIt = GameManager::GetRandomPercent(GameManager::GetOnMoreFoodPercent(eaten->foodGradeType()));
    // On the special day of this course, a guest with at most one order of it is sure to want
    // another. Beyond that, only the roll can bring more.
    const bool isHungry =
        IsToday(DayOfSeconds(course)) && m_customerController->GetOrderFoodCount(course, customerIndex) <= 1;
    // Neither reason counts if today's items of this course have run out.
    return game.GetTodayItemListCount(course) > 0 && (likedIt || isHungry);
}

void UIMyRestaurant::StartNextOrderFood(int customerIndex) {
    m_customerController->StartOrderAnimation(customerIndex);
}

void UIMyRestaurant::OnFinishedCleanPlate(int seatSeq) {
    m_food->DisableFood(seatSeq);
    const int guest = m_customerController->GetCustomerIndex_FromSeatSeq(seatSeq);
    // A guest who waits here for room at the counter frees the seat on getting up.
    if (guest >= 0 && m_customerController->GetCustomerType(guest) == eCustomerType::Waiting_GoToPayment) return;
    m_seats.ChangeSeatType(seatSeq, eSeatType::Empty);
    OfferSeat(seatSeq);
}

void UIMyRestaurant::ShowAlertBox(std::string_view key) {
    m_alertText->SetText(Localize(key));
    // A second alert changes the text but does not restart the timer: one that comes after 0.8
    // seconds has 0.2 left before the fade begins.
    if (m_alertBoxAni->IsActiveSelf()) return;
    m_alertBoxAni->SetActive(true);
    m_alertBoxAni->Init(1);
    QNTimerController::Instance().PlayTimerAnimation(kAlertShowTime,
                                                     {this, &UIMyRestaurant::PlayDisappearAlertBoxAnimaiton});
}

void UIMyRestaurant::PlayDisappearAlertBoxAnimaiton() {
    if (!m_alertBoxAni->IsActiveSelf()) return;
    m_alertBoxAni->PlayDisappearAnimation(kAlertFadeTime);
    // The box must be switched off after the fade. If it stayed active, ShowAlertBox would take it
    // for visible and return before showing it again.
    m_alertBoxAni->SetOnFinishedAnimationCallback({this, [this] { m_alertBoxAni->SetActive(false); }});
}

}  // namespace solvarra
