#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace tumbrelin {

// Everywhere in the engine y points up, and angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kPixelsPerUnit = 108;
inline constexpr Vec2 kDesignSize{1920, 1080};

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// From `a` to `b`, with `t` held within 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

inline Vec2 ClampLength(Vec2 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }

/// The unit vector at an angle from +x.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// The shortest turn from one angle to another, -180 to 180.
inline float DeltaAngle(float from, float to) {
  const float turn = to - from;
  // Most turns are short already, and `remainder` is exact, so the shortcut changes nothing.
  return std::abs(turn) <= 180 ? turn : std::remainder(turn, 360.f);
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float MoveTowards(float from, float to, float most) { return from + std::clamp(to - from, -most, most); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float most) {
  return Distance(from, to) <= most ? to : from + Normalized(to - from) * most;
}

/// Moves `current` towards `target` as a critically damped spring that takes about `smoothTime` seconds to arrive, and
/// never past it; `velocity` carries the spring's speed from call to call.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float x = omega * delta;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float push = (velocity + omega * change) * delta;
  velocity = (velocity - omega * push) * decay;
  const float next = target + (change + push) * decay;
  if ((target - current > 0) == (next > target)) {
    velocity = 0;
    return target;
  }
  return next;
}

/// An upright rectangle.
struct Bounds {
  Vec2 min{0};
  Vec2 max{0};

  static Bounds Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 Clamp(Vec2 p) const { return glm::clamp(p, min, max); }
};

/// A placement in the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }
  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

  /// A placement scaled to nothing has no inverse; everything then maps to the origin.
  Affine Inverse() const {
    const float determinant = Cross(x, y);
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

}  // namespace tumbrelin
