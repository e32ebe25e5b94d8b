/*
 * Floats the call for a second helping over the guest and, once the word is gone, passes that
 * guest's index to the callback.
 */
#include "floor/effects/OneMoreFood.h"

namespace solvarra {

void OneMoreFood::PlayOneMoreFoodAnimation(int customerIndex, int /*count*/, Vec2 position,
                                           OnFinishedCallback callback) {
    PlayOverHead("OneMoreFood", position,
                 {this, [customerIndex, callback = std::move(callback)] { callback(customerIndex); }});
}

}  // namespace solvarra
