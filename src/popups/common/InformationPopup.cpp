#include "popups/common/InformationPopup.h"

namespace solvarra {

void InformationPopup::Init(std::string_view, std::string_view, std::string_view, std::string_view) {}

}  // namespace solvarra
