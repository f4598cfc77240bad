#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace tumbrelin {

/// An outline in its object's own space, as the convex pieces that make it up.
struct ColliderShape {
  static ColliderShape Circle(float radius, Vec2 offset = Vec2(0));
  static ColliderShape Box(Vec2 size, Vec2 offset = Vec2(0));
  /// Round at both ends of its longer side.
  static ColliderShape Capsule(Vec2 size, Vec2 offset = Vec2(0));
  /// Filled; it may be concave, and wound either way.
  static ColliderShape Polygon(std::vector<Vec2> points);
  /// A line that is solid from both sides, such as the fence of an arena.
  static ColliderShape Line(std::vector<Vec2> points, bool closed);

  static constexpr std::size_t kMostCorners = 8;

  /// One point is a disc of `radius`, two are a segment, and more are a convex polygon, counter-clockwise.
  struct Piece {
    std::vector<Vec2> points;
    float radius = 0;
  };
  std::vector<Piece> pieces;
};

/// Positive for a polygon that is wound counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

}  // namespace tumbrelin
