#pragma once

#include "state/GameTypes.h"

/// How the cat's work moves the guided first day on. After that day these do nothing.
namespace solvarra::job_tutorial {

void OnJobStarted(eMyCharacterStatusType kind);
/// Whether the payment has started or has to wait.
void OnPaymentAdmitted();
void OnHandedOver();
void OnWashedUp();
void OnLeftCounter();

}  // namespace solvarra::job_tutorial
