#include "popups/common/LoadingPopup.h"

namespace solvarra {

void LoadingPopup::Init(std::string_view) {}

}  // namespace solvarra
