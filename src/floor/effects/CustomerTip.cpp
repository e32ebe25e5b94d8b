/*
 * Floats a random praise over a guest's head through the FloatingWords base.
 */
#include "floor/effects/CustomerTip.h"

#include "engine/core/Format.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr int kPraiseCount = 5;

}  // namespace

void CustomerTip::PlayCustomerTipAnimation(int /*customerIndex*/, Vec2 position) {
    // The upper bound is exclusive, hence the + 1: CustomerTip01 to CustomerTip05.
    PlayOverHead(Format("CustomerTip{0:00}", Random::Int(1, kPraiseCount + 1)), position);
}

}  // namespace solvarra
