#include "popups/common/RewardPopup.h"

namespace solvarra {

void RewardPopup::Init(std::string_view, std::string_view, std::string_view, std::string_view, eRewardType, int) {}

}  // namespace solvarra
