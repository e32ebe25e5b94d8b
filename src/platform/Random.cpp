/*
 * Each draw advances one 64-bit state, so the order of calls decides the numbers; the Random
 * functions forward to the platform's source.
 */
#include "platform/Random.h"

#include "platform/Platform.h"

namespace solvarra {

// SplitMix64.
std::uint64_t SeededRandom::Next() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int SeededRandom::Int(int min, int max) {
    // An empty range returns without a draw, which leaves the state as it was.
    if (max <= min) return min;
    // Widened before subtracting, as the span can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float SeededRandom::Float(float min, float max) {
    constexpr int kSteps = 1 << 24;
    // The + 1 lets Int give kSteps itself, so the fraction can reach 1.
    return min + (max - min) * (static_cast<float>(SeededRandom::Int(0, kSteps + 1)) / kSteps);
}

int Random::Int(int min, int max) {
    return Platform::Instance().RandomSource().Int(min, max);
}

float Random::Float(float min, float max) {
    return Platform::Instance().RandomSource().Float(min, max);
}

}  // namespace solvarra
