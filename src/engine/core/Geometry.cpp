/*
 * Holds the parts of the geometry that need more than a line. A transform keeps the images of the
 * two unit axes and an origin, which `From` builds and the others read.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvarra {

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give a max below the min, which `IsEmpty` reports.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::From(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Vec2 Transform::Unapply(Vec2 point) const {
    if (IsFlat()) return {};
    const Vec2 offset = point - origin;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Solves the two axis equations by Cramer's rule; the flat case has left already, as its
    // determinant is zero.
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up each axis's reach: 4 by 2 turned by 90 degrees gives about 2 by 4.
    return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace solvarra
