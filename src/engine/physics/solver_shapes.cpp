/*
 * Turns the engine's collider pieces into Box2D shapes and measures such shapes. A piece has its
 * points placed, becomes a circle, an edge or a polygon by how many it has, and reaches the
 * caller's `visit` unless it falls below the least sizes set here. The other functions take
 * finished shapes and give their box, their narrowest width, or how two of them overlap.
 */
#include "engine/physics/solver_shapes.h"

#include <array>

namespace tumbrelin {
namespace {

// `MakePolygon` writes into Box2D's arrays of fixed size without checking, so a piece must never
// have more corners than they hold.
static_assert(ColliderShape::kMostCorners <= b2_maxPolygonVertices);

constexpr float kLeastLength = 1e-3f;
constexpr float kLeastArea = 1e-5f;

/// Fills `polygon` by hand: `b2PolygonShape::Set` aborts on the slivers that a pop-in from scale 0 passes through.
bool MakePolygon(std::span<Vec2> corners, b2PolygonShape& polygon) {
  const float area = SignedArea(corners);
  if (std::abs(area) < kLeastArea) return false;
  // Box2D wants corners anticlockwise, and a placement that mirrors the shape turns their order
  // round.
  if (area < 0) std::ranges::reverse(corners);
  Vec2 sum(0);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
    // Corners that coincide give a side with no direction. The first of the two is dropped, so
    // `m_count` may be less than the number of corners.
    if (side == Vec2(0)) continue;
    polygon.m_vertices[polygon.m_count] = ToSolver(corners[i]);
    polygon.m_normals[polygon.m_count++] = {side.y, -side.x};
    sum += corners[i];
  }
  polygon.m_centroid = ToSolver(sum / static_cast<float>(polygon.m_count));
  return polygon.m_count > 2;
}

/// Box2D collides each pair of kinds in one order only: the higher rank first.
int Rank(const b2Shape& shape) {
  return shape.GetType() == b2Shape::e_edge ? 2 : shape.GetType() == b2Shape::e_polygon ? 1 : 0;
}

}  // namespace

void ForEachSolverShape(const ColliderShape& shape, const Affine& placement,
                        const std::function<void(const b2Shape&)>& visit) {
  for (const ColliderShape::Piece& piece : shape.pieces) {
    std::array<Vec2, ColliderShape::kMostCorners> points;
    std::ranges::transform(piece.points, points.begin(), [&](Vec2 point) { return placement.Point(point); });
    if (piece.points.size() == 1) {
      b2CircleShape circle;
      circle.m_p = ToSolver(points[0]);
      // A circle cannot become an ellipse, so the greater scale counts: radius 0.5 under scales 2
      // and 1 becomes 1.
      circle.m_radius = piece.radius * std::max(Length(placement.x), Length(placement.y));
      if (circle.m_radius >= kLeastLength) visit(circle);
    } else if (piece.points.size() == 2) {
      b2EdgeShape edge;
      edge.SetTwoSided(ToSolver(points[0]), ToSolver(points[1]));
      if (Distance(points[0], points[1]) >= kLeastLength) visit(edge);
    } else if (b2PolygonShape polygon; MakePolygon({points.data(), piece.points.size()}, polygon)) {
      visit(polygon);
    }
  }
}

b2AABB BoxAround(const b2Shape& shape, const b2Transform& placement) {
  b2AABB box;
  shape.ComputeAABB(&box, placement, 0);
  return box;
}

float WidthOf(const b2Shape& shape) {
  if (shape.GetType() != b2Shape::e_polygon) return 2 * shape.m_radius;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  float width = std::numeric_limits<float>::max();
  for (int side = 0; side < polygon.m_count; ++side) {
    float across = 0;
    for (int corner = 0; corner < polygon.m_count; ++corner) {
      // For each side this finds the corner farthest behind it. A box of 4 by 1 gives 1 and 4 in
      // turn, so its width is 1 plus the skin.
      across = std::max(across, b2Dot(polygon.m_vertices[side] - polygon.m_vertices[corner], polygon.m_normals[side]));
    }
    width = std::min(width, across);
  }
  return width + 2 * shape.m_radius;
}

Penetration MeasurePenetration(const b2Shape& a, const b2Transform& placeA, const b2Shape& b,
                               const b2Transform& placeB) {
  // The way runs from the first shape to the second, so it is turned back after a swap.
  if (Rank(a) < Rank(b)) {
    const Penetration mirrored = MeasurePenetration(b, placeB, a, placeA);
    return {mirrored.depth, -mirrored.way};
  }
  const auto circle = [](const b2Shape& shape) { return static_cast<const b2CircleShape*>(&shape); };
  const auto polygon = [](const b2Shape& shape) { return static_cast<const b2PolygonShape*>(&shape); };
  const auto edge = [](const b2Shape& shape) { return static_cast<const b2EdgeShape*>(&shape); };

  b2Manifold manifold{};
  if (Rank(b) == 0) {
    if (Rank(a) == 0) b2CollideCircles(&manifold, circle(a), placeA, circle(b), placeB);
    if (Rank(a) == 1) b2CollidePolygonAndCircle(&manifold, polygon(a), placeA, circle(b), placeB);
    if (Rank(a) == 2) b2CollideEdgeAndCircle(&manifold, edge(a), placeA, circle(b), placeB);
  } else if (Rank(b) == 1) {
    if (Rank(a) == 1) b2CollidePolygons(&manifold, polygon(a), placeA, polygon(b), placeB);
    if (Rank(a) == 2) b2CollideEdgeAndPolygon(&manifold, edge(a), placeA, polygon(b), placeB);
  }
  // Two edges have no routine above, so they come out as no overlap, like shapes that are clear of
  // each other.
  if (manifold.pointCount == 0) return {};
  b2WorldManifold world;
  world.Initialize(&manifold, placeA, a.m_radius, placeB, b.m_radius);
  // Separations are negative where shapes overlap: -0.02 and -0.05 give a depth of 0.05.
  return {-*std::min_element(world.separations, world.separations + manifold.pointCount), FromSolver(world.normal)};
}

}  // namespace tumbrelin
