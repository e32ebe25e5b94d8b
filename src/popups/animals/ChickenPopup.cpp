#include "popups/animals/ChickenPopup.h"

namespace solvarra {

void ChickenPopup::Build(Node&) {}
void ChickenPopup::Show() {}

}  // namespace solvarra
