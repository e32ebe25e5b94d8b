#include "popups/common/RewardEffectPopup.h"

namespace solvarra {

void RewardEffectPopup::Init(eRewardType, int) {}

}  // namespace solvarra
