#include "popups/effects/PaymentEffectPopup.h"

namespace solvarra {

void PaymentEffectPopup::Init(int, eRewardType, int) {}

}  // namespace solvarra
