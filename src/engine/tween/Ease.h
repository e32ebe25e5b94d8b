#pragma once

#include <vector>

namespace solvarra {

/// How a tween spreads its way over its time. `Curve` follows an `EaseCurve`.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce, Curve };

/// A point of an `EaseCurve`, with the slopes at which the curve arrives and leaves.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

/// A cubic Hermite curve through keys in the order of their times.
using EaseCurve = std::vector<CurveKey>;

/// Level before the first key and after the last; without keys, the straight line.
float Evaluate(const EaseCurve& curve, float time);
/// The share of the way that is covered at `time`, from 0 to 1. Only `Ease::Curve` looks at `curve`.
float Evaluate(Ease ease, float time, const EaseCurve& curve = {});

}  // namespace solvarra
