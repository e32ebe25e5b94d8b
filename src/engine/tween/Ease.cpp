/*
 * Turns a share of time into a share of the way, by a closed formula or through a curve's keys.
 * The overload that takes an `Ease` picks the formula and hands `Ease::Curve` to the other one.
 * The formulas start at 0 and end at 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvarra {
namespace {

/// Overshoots by a tenth of the way.
float InBack(float time) {
    constexpr float kPull = 1.70158F;
    return time * time * (time + kPull * (time - 1));
}

/// A fall and three hops, each a quarter as high as the one before.
float OutBounce(float time) {
    constexpr float kFallsPerRun = 2.75F;
    const float at = time * kFallsPerRun;
    // The hops are 1, 0.5 and 0.25 wide, which with the first fall of 1 makes 2.75. At a `time` of
    // 0.4, `at` is 1.1, in the hop around 1.5, and the result is 0.75 + 0.16 = 0.91.
    const float apex = at < 1 ? 0 : at < 2 ? 1.5F : at < 2.5F ? 2.25F : 2.625F;
    const float halfHop = at < 1 ? 1 : at < 2 ? 0.5F : at < 2.5F ? 0.25F : 0.125F;
    return 1 - halfHop * halfHop + (at - apex) * (at - apex);
}

}  // namespace

float Evaluate(const EaseCurve& curve, float time) {
    if (curve.empty()) return time;
    // The first key later than `time`, so the span below is never zero. Of several keys at one
    // time, the last one counts.
    const auto next = std::ranges::upper_bound(curve, time, {}, &CurveKey::time);
    if (next == curve.begin()) return curve.front().value;
    if (next == curve.end()) return curve.back().value;

    const CurveKey& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float done = (time - previous.time) / span;
    const float left = 1 - done;
    // Slopes are per unit of time, hence the factor `span`.
    return left * left * ((1 + 2 * done) * previous.value + done * span * previous.outSlope) +
           done * done * ((1 + 2 * left) * next->value - left * span * next->inSlope);
}

float Evaluate(Ease ease, float time, const EaseCurve& curve) {
    const float left = 1 - time;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InQuad: return time * time;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return time < left ? 2 * time * time : 1 - 2 * left * left;
        case Ease::InCubic: return time * time * time;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return InBack(time);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(time);
        case Ease::Curve: return Evaluate(curve, time);
    }
    return time;
}

}  // namespace solvarra
