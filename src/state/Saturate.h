#pragma once

#include <climits>
#include <cstdint>

namespace solvarra {

/// The nearest number that an `int` can hold. Gold and totals stop at the limit instead of wrapping round.
constexpr int Saturate(std::int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

constexpr int SaturatingAdd(int left, int right) {
    return Saturate(std::int64_t{left} + right);
}

}  // namespace solvarra
