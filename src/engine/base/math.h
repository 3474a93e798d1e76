#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace quandrel {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// A count plus a change, held at the ends of int rather than wrapping.
constexpr int AddClamped(int count, int change) {
  int sum = 0;
  if (!__builtin_add_overflow(count, change, &sum)) return sum;
  return change > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when they are the same.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
  Vec2 Rotated(float degrees) const {
    const float sin = std::sin(Radians(degrees)), cos = std::cos(Radians(degrees));
    return {x * cos - y * sin, x * sin + y * cos};
  }
  // Degrees anticlockwise from the x axis.
  float Angle() const { return Degrees(std::atan2(y, x)); }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at a fraction of the width and of the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr Rect Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)},
            {std::max(max.x, point.x), std::max(max.y, point.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// A 2D transform: where the unit axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  constexpr float Determinant() const { return Cross(xAxis, yAxis); }
  bool Invertible() const { return std::abs(Determinant()) > 1e-20f; }

  // A flattened transform has no inverse; the one returned sends every point to zero.
  Affine Inverse() const {
    if (!Invertible()) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / Determinant(),
                   Vec2{-yAxis.x, xAxis.x} / Determinant()};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  // The upright box around a transformed rectangle.
  constexpr Rect Bounds(const Rect& rect) const {
    return Rect{*this * rect.min, *this * rect.min}
        .Including(*this * rect.max)
        .Including(*this * Vec2{rect.min.x, rect.max.y})
        .Including(*this * Vec2{rect.max.x, rect.min.y});
  }
  constexpr bool operator==(const Affine&) const = default;
};

}  // namespace quandrel
