/*
 * Moves the tutorial step held by `GameManager` on as the cat's jobs start and end, and shows or
 * hides the `TutorialPopup` to match. The cat's job code calls the five public functions. Each
 * acts only at the steps it names, so a call at another step changes nothing. The one exception is
 * the check for closing the day, which takes a whole range of steps.
 */
#include "character/JobTutorial.h"

#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra::job_tutorial {
namespace {

using enum eTutorialType;

/// The first day closes once it has had this many guests.
constexpr int kGuestsOfFirstDay = 2;

bool IsAt(eTutorialType step) {
    return GameManager::Instance().tutorialType() == step;
}

/// Goes on to `next` if the tutorial is at `step`, and tells whether it was.
bool Advance(eTutorialType step, eTutorialType next) {
    // At another step nothing is written, so the callers can chain two calls with `||` and at most
    // one of them takes effect.
    if (!IsAt(step)) return false;
    GameManager::Instance().SetTutorialType(next);
    return true;
}

void ShowOverlay() {
    if (auto* overlay = PopupManager::Instance().Get<TutorialPopup>()) overlay->AppearTutorialAnimation();
}

void HideOverlay() {
    if (auto* overlay = PopupManager::Instance().Get<TutorialPopup>()) overlay->DisappearTutorialAnimation();
}

void AskFloorWhatIsNext() {
    Send(eMessageReceiver::UIMyRestaurant, eMessageType::Tutorial_CheckContinueBusiness);
}

void ContinueIfLeftAlone() {
    if (!IsAt(ContinueBusiness)) return;
    HideOverlay();
    AskFloorWhatIsNext();
}

void CloseAfterLastGuest() {
    GameManager& game = GameManager::Instance();
    // Compares by the order of `eTutorialType`, so steps declared after
    // `ContinueBusiness_FoodPayment` never close the day from here.
    if (game.tutorialType() > ContinueBusiness_FoodPayment) return;
    // With 0 or 1 guests on the current day the tutorial goes on; from 2 on the day is closed.
    if (game.reportData().GetNumberOfCustomer(game.dayCount()) < kGuestsOfFirstDay) return;
    game.SetTutorialType(Report);
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_EndDayTime);
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_FinishDayTime);
}

}  // namespace

void OnJobStarted(eMyCharacterStatusType kind) {
    if (kind == eMyCharacterStatusType::ServeFood) {
        if (Advance(FoodOrder, StandByEatFood) || Advance(ContinueBusiness_FoodOrder, ContinueBusiness)) HideOverlay();
    } else if (kind == eMyCharacterStatusType::CleanPlate) {
        // `CleanSeat` is only tested here, because `OnWashedUp` moves it on once the plates are
        // done.
        if (IsAt(CleanSeat) || Advance(ContinueBusiness_CleanSeat, ContinueBusiness)) HideOverlay();
    } else {
        if (IsAt(FoodPayment)) HideOverlay();
        CloseAfterLastGuest();
    }
}

void OnPaymentAdmitted() {
    // A payment that starts at once has already been through `OnJobStarted`, which may have set
    // `Report`, so that step hides the popup too.
    if (Advance(ContinueBusiness_FoodPayment, ContinueBusiness) || IsAt(Report)) HideOverlay();
}

void OnHandedOver() {
    if (IsAt(StandByEatFood)) ShowOverlay();
    ContinueIfLeftAlone();
}

void OnWashedUp() {
    // After this advance the step is `FoodPayment`, so `ContinueIfLeftAlone` returns at once and
    // the popup stays up.
    if (Advance(CleanSeat, FoodPayment)) ShowOverlay();
    ContinueIfLeftAlone();
}

void OnLeftCounter() {
    if (Advance(FoodPayment, FirstProcessComplete)) ShowOverlay();
    if (IsAt(ContinueBusiness)) AskFloorWhatIsNext();
}

}  // namespace solvarra::job_tutorial
