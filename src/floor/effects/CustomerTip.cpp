#include "floor/effects/CustomerTip.h"

namespace solvarra {

void CustomerTip::Build(Node&) {}
void CustomerTip::PlayCustomerTipAnimation(int, Vec2) {}

}  // namespace solvarra
