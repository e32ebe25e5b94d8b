/*
 * Turns the messages sent to the restaurant screen into calls on its parts. OnMessage first looks
 * for an alert text, and a message that has one goes no further; the others are offered to five
 * handlers, split by subject: line, table, payment, events and upgrades. Payloads arrive as text,
 * and a case that needs one acts only if it can be read, so a malformed message is dropped without
 * a log entry. TellCustomer carries an order to one guest, and HandToMyCharacter passes a job on
 * to MyCharacter.
 */
#include "floor/UIMyRestaurant.h"

#include "engine/core/Log.h"
#include "floor/customer/Customer.h"
#include "floor/customer/CustomerController.h"
#include "floor/effects/UIMyRestaurantHeart.h"
#include "floor/fixtures/UIMyRestaurantCounter.h"
#include "floor/fixtures/UIMyRestaurantDoor.h"
#include "floor/fixtures/UIMyRestaurantWaitingLine.h"
#include "floor/food/UIMyRestaurantFoodGroup.h"
#include "floor/furniture/UIMyRestaurantFurnitureGroup.h"
#include "floor/visitors/Animal.h"
#include "floor/visitors/PinkCat.h"
#include "state/GameManager.h"

namespace solvarra {

using enum eMessageType;

namespace {

/// From and to where a heart rises over a fan.
constexpr Vec2 kHeartFrom{0, 60};
// Both points are offsets from the fan, so the heart climbs 50 units: for a fan at {100, 200} it
// goes from {100, 260} to {100, 310}.
constexpr Vec2 kHeartTo{0, 110};

/// The text of the alert that a message asks for; empty if it asks for none.
std::string_view AlertKey(eMessageType msgType) {
    // The views returned here point at string literals, so they stay valid after the call.
    switch (msgType) {
        case UIMyRestaurant_ShowAlertBox_LackOfRemainFood: return "Alert_LackOfRemainFood";
        case UIMyRestaurant_ShowAlertBox_PinkCatWaitingLine: return "Alert_StandByOpenRestaurant_PinkCat";
        case UIMyRestaurant_ShowAlertBox_CustomerWaitingLine: return "Alert_StandByOpenRestaurant";
        case UIMyRestaurant_ShowAlertBox_CustomerWaitingEmptySeat: return "Alert_WaitingEmptySeat";
        case UIMyRestaurant_ShowAlertBox_CustomerWaitingGotoPayment: return "Alert_WaitingPayment";
        case UIMyRestaurant_ShowAlertBox_MyCharacterActionMax: return "Alert_MyCharacterActionMax";
        // The empty view is what lets OnMessage go on to the handlers. A message listed above
        // never reaches them, so it must not have a case there too.
        default: return {};
    }
}

}  // namespace

void UIMyRestaurant::OnMessage(eMessageType msgType, std::string_view msgValue) {
    if (const std::string_view key = AlertKey(msgType); !key.empty()) {
        ShowAlertBox(key);
        return;
    }
    // Each of these ignores what is another's.
    OnLineMessage(msgType, msgValue);
    OnTableMessage(msgType, msgValue);
    OnPaymentMessage(msgType, msgValue);
    OnEventMessage(msgType, msgValue);
    OnUpgradeMessage(msgType);
}

void UIMyRestaurant::OnLineMessage(eMessageType msgType, std::string_view msgValue) {
    switch (msgType) {
        case UIMyRestaurant_DisableWaitingLine:
            ShowWaitingLine();
            DisableWaitingLine();
            DisableBtnAdd();
            break;
        case UIMyRestaurant_OnClickCustomerCall: ResetSupportClick(); break;
        case UIMyRestaurant_CustomerCall:
            StopSupportClick();
            m_customerController->PlayMoveAnimation_CustomerCall();
            break;
        // The block is shown only when the line is full. With four places, four waiting guests
        // play it and three do not; the comparison also holds if there are more guests than
        // places.
        case UIMyRestaurant_EnableWaitingLineBlock:
            if (m_customerController->GetWaitingCustomerCount() >= GameManager::Instance().waitingLineCount()) {
                m_waitingLine->PlayEnableBlockLineAnimation();
            }
            break;
        // Who goes in, or whether the line is sent home, is decided in OnHeadOfLineReady. The
        // message itself carries no guest.
        case UIMyRestaurant_OnFinishedGoToWaitingLine: OnHeadOfLineReady(); break;
        // The seat is only a wish. OfferSeat does nothing if no seat is free or nobody waits, and
        // a taken seat is later swapped for a free one.
        case UIMyRestaurant_PlayCustomerEnterRestaurant:
            if (const auto seatSeq = ReadField(msgValue)) OfferSeat(*seatSeq);
            break;
        // The result is dropped here, whereas OnHeadOfLineReady uses it to decide whether to close
        // the left door.
        case UIMyRestaurant_ShowSoldOut: ShowSoldOut(); break;
        case UIMyRestaurant_OpenLeftDoorAni: m_door->PlayOpenDoorLeftAnimation(); break;
        case UIMyRestaurant_OpenRightDoorAni: m_door->PlayOpenDoorRightAnimation(); break;
        default: break;
    }
}

void UIMyRestaurant::OnTableMessage(eMessageType msgType, std::string_view msgValue) {
    switch (msgType) {
        case UIMyRestaurant_MyCharacterStatus:
            if (const auto status = ReadField(msgValue)) m_tempMyCharacterStatusType = eMyCharacterStatusType{*status};
            break;
        case UIMyRestaurant_StopSupportClick: StopSupportClick(); break;
        // Support clicks start again even if the guest is gone by now, because TellCustomer only
        // logs a missing guest.
        case UIMyRestaurant_CustomerWaitingFood:
            if (const auto index = ReadField(msgValue)) {
                StartSupportClick();
                TellCustomer(*index, &Customer::PlayCustomerWaitingFood);
            }
            break;
        case UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep:
            if (const auto index = ReadField(msgValue))
                m_customerController->ChangeCustomerAlertBox_StandByNextStep(*index);
            break;
        case UIMyRestaurant_PlayCookAnimation:
            if (const auto seconds = ReadField<float>(msgValue)) m_furniture->PlayCookAnimation(*seconds);
            break;
        case UIMyRestaurant_RefreshRemainItem:
            if (const auto category = ReadField(msgValue)) RefreshRemainItem(eFoodCategoryType{*category});
            break;
        // The payload holds the guest and the seat, and only the guest is used. Both must be
        // there, or the case does nothing.
        case UIMyRestaurant_CustomerGetFood:
            if (const auto indexAndSeat = ReadFields<int, 2>(msgValue)) {
                StartSupportClick();
                TellCustomer(indexAndSeat->front(), &Customer::PlayCustomerGetFood);
            }
            break;
        case UIMyRestaurant_OnFinishedServeFood:
            if (const auto index = ReadField(msgValue)) {
                // The dish is put on the table and the seat marked as eating before the guest is
                // told to eat.
                OnFinishedServeFood(*index);
                TellCustomer(*index, &Customer::PlayEatFood);
            }
            break;
        // Despite the message's name, the guest may well stay. OnFinishedCourse first tries
        // seconds and then the next course, and sends the guest to pay only if there is neither.
        case UIMyRestaurant_PlayGoToPayment:
            if (const auto index = ReadField(msgValue)) OnFinishedCourse(*index);
            break;
        case UIMyRestaurant_OnClickCleanPlate:
            // The two numbers are read just to check the payload. MyCharacter gets the text
            // unchanged and has to read it again.
            if (ReadFields<int, 2>(msgValue)) HandToMyCharacter(MyCharacter_CleanPlate, msgValue);
            break;
        case UIMyRestaurant_StartCleanPlate:
            if (const auto seatAndItems = ReadFields<int, 2>(msgValue))
                m_food->PlayStandByCleanPlateAnimation(seatAndItems->front());
            break;
        case UIMyRestaurant_OnFinishedCleanPlate:
            if (const auto seatSeq = ReadField(msgValue)) OnFinishedCleanPlate(*seatSeq);
            break;
        case UIMyRestaurant_PlaySinkAnimation:
            if (const auto seconds = ReadField<float>(msgValue)) m_furniture->PlaySinkAnimation(*seconds);
            break;
        // The counterpart of the stop in HandToMyCharacter: once the dishes are done, support
        // clicks are allowed again.
        case UIMyRestaurant_OnFinishedSink: StartSupportClick(); break;
        case UIMyRestaurant_LeaveCustomer:
            // Getting up frees the seat only if CheckDisableFood agrees; otherwise it stays taken
            // until OnFinishedCleanPlate frees it. The test of seatSeq comes first because the
            // value may be absent.
            if (const auto seatSeq = ReadField(msgValue); seatSeq && m_food->CheckDisableFood(*seatSeq)) {
                m_seats.ChangeSeatType(*seatSeq, eSeatType::Empty);
            }
            break;
        default: break;
    }
}

void UIMyRestaurant::OnPaymentMessage(eMessageType msgType, std::string_view msgValue) {
    switch (msgType) {
        // Works like the clean-plate job: the payload is checked here and then handed on as it
        // came.
        case UIMyRestaurant_CustomerGoToPayment:
            if (ReadField(msgValue)) HandToMyCharacter(MyCharacter_PlayGoToPayment, msgValue);
            break;
        case UIMyRestaurant_CustomerWaitingPayment:
            if (const auto index = ReadField(msgValue)) {
                StartSupportClick();
                TellCustomer(*index, &Customer::PlayCustomerWaitingPayment);
            }
            break;
        case UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep_Payment:
            if (const auto index = ReadField(msgValue)) {
                m_customerController->UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep_Payment(*index);
            }
            break;
        case UIMyRestaurant_DisableCustomerAlertBox:
            if (const auto index = ReadField(msgValue)) m_customerController->DisableAlertBox(*index);
            break;
        case UIMyRestaurant_PlayPaymentFood: PlayPaymentFood(); break;
        // Not to be confused with the CustomerWaitingGotoPayment message in AlertKey. This one
        // raises no alert box of the screen itself but goes to the customer controller.
        case UIMyRestaurant_ShowAlertBox_CustomerWaitingPayment:
            m_customerController->ShowAlertBox_CustomerWaitingPayment();
            break;
        case UIMyRestaurant_AddGoldCounter:
            if (const auto gold = ReadField(msgValue)) m_counter->PlayAppearCounterAnimation(*gold);
            break;
        // The enum's name must be spelled out here. Inside the class, the method of the same name
        // hides the enumerator that the using declaration brings in.
        case eMessageType::Tutorial_CheckContinueBusiness: Tutorial_CheckContinueBusiness(); break;
        default: break;
    }
}

void UIMyRestaurant::OnEventMessage(eMessageType msgType, std::string_view msgValue) {
    switch (msgType) {
        case UIMyRestaurant_FanCustomerHeart:
            // The two numbers are the fan's x and y, in that order.
            if (const auto at = ReadFields<float, 2>(msgValue)) {
                const Vec2 fan{at->front(), at->back()};
                m_heartAni->PlayFanCustomerHeartAnimation(fan + kHeartFrom, fan + kHeartTo);
            }
            break;
        case UIMyRestaurant_ShowAlertAppearText:
            if (const auto type = ReadField(msgValue)) ShowAlertAppearText(eCustomerSpecialType{*type});
            break;
        case UIMyRestaurant_RichCustomerSparkleEffect:
            if (const auto at = ReadFields<float, 2>(msgValue)) {
                m_customerController->PlayRichCustomerSparkleEffect({at->front(), at->back()});
            }
            break;
        // This message can only switch the state on. FinishDayTime switches it off for the cow at
        // the latest.
        case UIMyRestaurant_SetCowMyCharacterFeverTime: m_cow->SetMyCharacterFeverTime(true); break;
        case UIMyRestaurant_StartFeverTime: StartFeverTime(); break;
        case UIMyRestaurant_FinishFeverTime: FinishFeverTime(); break;
        case UIMyRestaurant_DisappearPinkCat:
            // There may be no cat object yet. The walk-away is played by the customer controller,
            // so it goes ahead either way.
            if (m_pinkCat) m_pinkCat->SetActive(false);
            m_customerController->PlayMoveAnimation_WalkAway_PinkCat();
            break;
        default: break;
    }
}

// Each upgrade uses two messages: the Purchase one calls a Play method and the Refresh one the
// matching OnFinished method. None of them reads a payload, which is why this handler is not given
// one.
void UIMyRestaurant::OnUpgradeMessage(eMessageType msgType) {
    switch (msgType) {
        case UIMyRestaurant_PurchaseFurniture: PlayPurchaseFurniture(); break;
        case UIMyRestaurant_RefreshFurniture: OnFinishedPurchaseFurniture(); break;
        case UIMyRestaurant_PurchaseChair: PlayPurchaseChair(); break;
        case UIMyRestaurant_RefreshChair: OnFinishedPurchaseChair(); break;
        case UIMyRestaurant_PurchaseWaitingLine: PlayPurchaseWaitingLine(); break;
        case UIMyRestaurant_RefreshWaitingLine: OnFinishedPurchaseWaitingLine(); break;
        case UIMyRestaurant_PurchaseFanCustomer: PlayPurchaseFanCustomer(); break;
        case UIMyRestaurant_RefreshFanCustomer: OnFinishedPurchaseFanCustomer(); break;
        case Tutorial_RefreshFloor: RefreshFloor(); break;
        default: break;
    }
}

// Taking the operation as a member pointer lets one null check serve all callers. It fits only
// operations of Customer that take no arguments and return nothing.
void UIMyRestaurant::TellCustomer(int customerIndex, void (Customer::*operation)()) const {
    if (Customer* customer = m_customerController->GetCustomer(customerIndex)) {
        (customer->*operation)();
    } else {
        Log::Warning("UIMyRestaurant:: OnMessage - customer is null.");
    }
}

// Support clicks are stopped before the job is sent, so that they are off while MyCharacter is
// busy. Whoever adds a job must see to it that its end calls StartSupportClick, as DismissCashier
// does after the last payment.
void UIMyRestaurant::HandToMyCharacter(eMessageType job, std::string_view msgValue) {
    StopSupportClick();
    MessageManager::Instance().SendMessage(eMessageReceiver::MyCharacter, job, msgValue);
}

}  // namespace solvarra
