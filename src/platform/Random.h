#pragma once

#include <cstdint>

namespace solvarra {

/// The source of all the game's chance.
class IRandom {
public:
    virtual ~IRandom() = default;
    /// Uniform from `min` up to but without `max`; `min` if that leaves nothing.
    virtual int Int(int min, int max) = 0;
    /// Uniform from `min` to `max`, both included.
    virtual float Float(float min, float max) = 0;
};

/// Gives the same numbers for the same seed, with any compiler and library.
class SeededRandom : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}

    int Int(int min, int max) override;
    float Float(float min, float max) override;

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};

/// Shorthands for the platform's random source.
namespace Random {

int Int(int min, int max);
float Float(float min, float max);

}  // namespace Random
}  // namespace solvarra
