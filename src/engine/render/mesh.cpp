/*
 * Turns outlines and lines into triangles with soft edges. Polygons are cut into ears, while lines
 * are built as a strip of ribs, each a left and a right corner, laid through caps and joins.
 * Drawing makes two vertices of each corner: the even one has its colour, and the odd one lies
 * further out and is clear. Indices therefore count vertices, at twice the corner's number, and
 * the fringe quads between even and odd vertices fade the edge.
 */
#include "engine/render/mesh.h"

#include <numeric>

#include "engine/render/painter.h"

namespace tumbrelin {
namespace {

constexpr float kArcStep = 12;  // degrees between the points of a round join or end
// Limits the fringe's reach at sharp corners. A mitre is 1.41 long at a turn of 90 degrees and
// reaches 2 at 120.
constexpr float kLongestMitre = 2;

Vec2 LeftOf(Vec2 way) { return {-way.y, way.x}; }

/// Where two edges meet once each has moved by 1 along its normal.
Vec2 Mitre(Vec2 normalA, Vec2 normalB) { return (normalA + normalB) / std::max(1 + Dot(normalA, normalB), 1e-3f); }

// Drops points that repeat the last one kept, because an edge without length has no direction to
// take a normal from. A closed outline may also end on its first point, which is then dropped.
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points, bool closed) {
  constexpr float kSame = 1e-4f;
  std::vector<Vec2> kept;
  for (Vec2 point : points) {
    if (kept.empty() || Distance(point, kept.back()) > kSame) kept.push_back(point);
  }
  if (closed && kept.size() > 1 && Distance(kept.front(), kept.back()) <= kSame) kept.pop_back();
  return kept;
}

/// Cuts a counter-clockwise outline into triangles, ear by ear.
std::vector<int> Triangulate(const std::vector<Vec2>& points) {
  // `left` holds the corners not yet cut off. A square takes two cuts: 3, 0, 1 and then 1, 2, 3.
  std::vector<int> left(points.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
    const std::size_t count = left.size();
    at %= count;
    const int ear[] = {left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    const auto intrudes = [&](int index) {
      const Vec2 p = points[index];
      // A point on the ear's rim counts as inside, but one that coincides with a corner does not,
      // or the ear's own corners would rule it out.
      return Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 && Cross(b - a, p - a) >= 0 && p != a && p != b &&
             p != c;
    };
    const float area = Cross(b - a, c - b);
    // A corner on a straight stretch is dropped without a triangle.
    const bool isEar = area == 0 || (area > 0 && std::ranges::none_of(left, intrudes));
    // An outline that crosses itself runs out of ears; any corner must do then.
    if (!isEar && ++misses <= count) continue;
    // A corner forced out after a whole round of misses may bend inwards; it is removed but adds
    // no triangle. Each cut shortens `left`, so the loop ends.
    if (area > 0) triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
    left.erase(left.begin() + at);
    misses = 0;
  }
  return triangles;
}

/// The bend at `point` between two stretches of a line.
void AddJoin(Mesh& mesh, Vec2 before, Vec2 point, Vec2 after, float radius, Color color, bool starts) {
  // These normals point left of the way, so a positive turn bends left and has its inner side
  // there.
  const Vec2 from = LeftOf(Normalized(point - before)), to = LeftOf(Normalized(after - point));
  const float turn = Degrees(std::atan2(Cross(from, to), Dot(from, to)));
  const Vec2 mitre = Mitre(from, to);
  const auto edge = [&](Vec2 outward) { return Mesh::Edge{point + outward * radius, outward}; };
  // A slight bend needs a single rib, which both stretches share.
  if (std::abs(turn) <= kArcStep) return mesh.AddRib(edge(mitre), edge(-mitre), color, starts);

  // Where there is room the inner side keeps to one point, so that a see-through line does not lie over itself.
  const float cutBack = radius * std::abs(std::tan(Radians(turn / 2)));
  // The inner point eats `cutBack` into both stretches, and the joins at their other ends may do
  // the same, hence the doubling. At 90 degrees and a radius of 3, each stretch must be at least 6
  // long.
  const bool roomy = 2 * cutBack <= std::min(Distance(before, point), Distance(point, after));
  // A turn of 90 degrees takes 8 steps, and so 9 ribs.
  const int steps = std::ceil(std::abs(turn) / kArcStep);
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = Rotated(from, turn * i / steps);
    const Vec2 left = roomy && turn > 0 ? mitre : normal, right = roomy && turn < 0 ? -mitre : -normal;
    mesh.AddRib(edge(left), edge(right), color, starts && i == 0);
  }
}

}  // namespace

Mesh Mesh::Polygon(std::span<const Vec2> outline, Color color) {
  std::vector<Vec2> points = WithoutRepeats(outline, true);
  const int count = static_cast<int>(points.size());
  Mesh mesh;
  if (count < 3) return mesh;
  float area = 0;
  for (int i = 1; i + 1 < count; ++i) area += Cross(points[i] - points[0], points[i + 1] - points[0]);
  // The sum is twice the signed area, negative for a clockwise outline. Both the ears and the
  // outward side below rely on counter-clockwise order.
  if (area < 0) std::ranges::reverse(points);

  for (int i = 0; i < count; ++i) {
    const Vec2 in = points[i] - points[(i + count - 1) % count], out = points[(i + 1) % count] - points[i];
    // The inside lies to the left of the way, so the negated mitre points out.
    mesh.AddCorner({points[i], -Mitre(LeftOf(Normalized(in)), LeftOf(Normalized(out)))}, color);
    mesh.AddFringe(i, (i + 1) % count);
  }
  for (int corner : Triangulate(points)) mesh.indices_.push_back(2 * corner);
  return mesh;
}

Mesh Mesh::Line(std::span<const Vec2> given, float width, Color color, bool closed) {
  const std::vector<Vec2> points = WithoutRepeats(given, closed);
  const int count = static_cast<int>(points.size());
  const float radius = width / 2;
  Mesh mesh;
  if (count == 0 || radius <= 0) return mesh;
  if (closed && count > 2) {
    for (int i = 0; i < count; ++i) {
      AddJoin(mesh, points[(i + count - 1) % count], points[i], points[(i + 1) % count], radius, color, i == 0);
    }
    // Repeats the first rib to close the ring, linking it to the last join.
    mesh.AddRib(mesh.corners_[0].edge, mesh.corners_[1].edge, color, false);
    return mesh;
  }
  // A single point has no direction, so any will do: its two caps make a round dot.
  const auto way = [&](int from) { return count > 1 ? Normalized(points[from + 1] - points[from]) : Vec2(1, 0); };
  mesh.AddCap(points.front(), way(0), radius, color, true);
  for (int i = 1; i + 1 < count; ++i) AddJoin(mesh, points[i - 1], points[i], points[i + 1], radius, color, false);
  mesh.AddCap(points.back(), way(count - 2), radius, color, false);
  return mesh;
}

void Mesh::AddRib(Edge left, Edge right, Color color, bool starts) {
  const int first = static_cast<int>(corners_.size());
  AddCorner(left, color);
  AddCorner(right, color);
  if (starts) return;
  // Links the new rib to the previous one, whose corners are the two before `first`. Only a rib
  // that starts a strip may come without one.
  AddQuad(2 * (first - 2), 2 * (first - 1), 2 * (first + 1), 2 * first);
  AddFringe(first - 2, first);
  AddFringe(first - 1, first + 1);
}

void Mesh::AddCap(Vec2 point, Vec2 way, float radius, Color color, bool starts) {
  constexpr int kSteps = 90 / kArcStep + 1;
  for (int i = 0; i <= kSteps; ++i) {
    // A starting cap opens from a single point behind the line to its full width, 180 to 90
    // degrees; an ending cap closes from 90 to 0.
    const float angle = (starts ? 180 : 90) - 90.f * i / kSteps;
    const Vec2 left = Rotated(way, angle), right = Rotated(way, -angle);
    AddRib({point + left * radius, left}, {point + right * radius, right}, color, starts && i == 0);
  }
}

void Mesh::Draw(Painter& painter, const Affine& placement) const {
  if (!painter.Shows(placement, bounds_)) return;
  // Without the scale but with the rotation and flip, so the fringe keeps its width in pixels
  // however large the mesh is drawn.
  const Affine turn{Normalized(placement.x), Normalized(placement.y)};
  std::vector<Vertex> vertices;
  vertices.reserve(2 * corners_.size());
  for (const auto& [edge, color] : corners_) {
    const Vec2 pixel = placement.Point(edge.point);
    vertices.push_back({pixel, painter.Shade(color)});
    // The default colour is all zero, so the edge fades to nothing.
    vertices.push_back({pixel + turn.Vector(edge.outward)});
  }
  painter.DrawTriangles(vertices, indices_);
}

void Mesh::AddCorner(Edge edge, Color color) {
  // The first corner sets the bounds, or they would also take in whatever they held before.
  if (corners_.empty()) bounds_ = {edge.point, edge.point};
  bounds_ = {glm::min(bounds_.min, edge.point), glm::max(bounds_.max, edge.point)};
  corners_.push_back({{edge.point, ClampLength(edge.outward, kLongestMitre)}, color});
}

void Mesh::AddQuad(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }

void Mesh::AddFringe(int from, int to) { AddQuad(2 * from, 2 * from + 1, 2 * to + 1, 2 * to); }

}  // namespace tumbrelin
