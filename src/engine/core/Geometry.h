#pragma once

#include <cstdint>

namespace solvarra {

/// A point, offset or size in canvas units, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes whole numbers too, since layouts are mostly written in them.
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The value `amount` of the way from `from` to `to`; not clamped.
template <class T>
constexpr T Lerp(T from, T to, float amount) {
    return from + (to - from) * amount;
}

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 at) const { return at.x >= min.x && at.x <= max.x && at.y >= min.y && at.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const;
};

/// The widths of a rectangle's four edges.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Borders&) const = default;
};

/// Carries points from one node's space into another's.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The transform that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }
    /// A scale of zero flattens everything, and there is no way back from that.
    constexpr bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    /// The point that `Apply` would carry to `point`; the origin if the transform is flat.
    Vec2 Unapply(Vec2 point) const;
    /// The upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
};

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(int red, int green, int blue, float alpha = 1) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, alpha};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::int32_t rgb) { return Rgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }
    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace solvarra
