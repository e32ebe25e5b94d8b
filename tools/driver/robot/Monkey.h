#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "platform/Random.h"

namespace solvarra {

class Driver;

/// Gives taps, double taps, drags and back keys at random, at any frame. The same seed gives the same inputs.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

    void GiveInput();

private:
    Vec2 AnyPoint();
    /// Mostly on some button that shows, whether or not it is covered: blind taps would seldom hit one.
    Vec2 Target();

    Driver& m_driver;
    SeededRandom m_random;
};

}  // namespace solvarra
