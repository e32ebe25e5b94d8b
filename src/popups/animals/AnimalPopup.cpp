#include "popups/animals/AnimalPopup.h"

namespace solvarra {

void AnimalPopup::Introduce(std::string_view, std::string_view) {}

}  // namespace solvarra
