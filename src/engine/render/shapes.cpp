/*
 * Gathers filled outlines and lines, and draws them as meshes that are made when first needed. The
 * other shapes are turned into outlines and end in Fill; like Stroke, it appends to a list that
 * the meshes follow index by index. A change also renews the key of the cached picture that still
 * shapes are drawn through. The free functions at the end only compute points.
 */
#include "engine/render/shapes.h"

#include "engine/render/painter.h"

namespace tumbrelin {
namespace {

/// Enough points for a whole circle to look round. Radii beyond any in the world are taken as pixels.
int PointsAround(float radius) {
  constexpr float kLargestInUnits = 16;
  // A radius of 1 is 108 pixels and gives 46 points; one of 20 is taken as 20 pixels and gives 20.
  const float pixels = radius > kLargestInUnits ? radius : radius * kPixelsPerUnit;
  return std::clamp(static_cast<int>(4.5f * std::sqrt(std::max(pixels, 0.f))), 16, 128);
}

void AddArc(std::vector<Vec2>& outline, Vec2 centre, float radius, float from, float to, int steps = 0) {
  // The arc gets its share of a whole circle's points, in degrees: a quarter turn at radius 1
  // needs 11.5 pieces, so 12. Both ends are added, which makes 13 points.
  if (steps <= 0) steps = std::max(1.f, std::ceil(PointsAround(radius) * std::abs(to - from) / 360));
  for (int i = 0; i <= steps; ++i) outline.push_back(centre + Direction(from + (to - from) * i / steps) * radius);
}

}  // namespace

Shapes& Shapes::Fill(const std::vector<Vec2>& outline, Color color) {
  shapes_.push_back({outline, color});
  picture_ = std::make_shared<int>();
  return *this;
}

Shapes& Shapes::Stroke(const std::vector<Vec2>& points, float width, Color color, bool closed) {
  // Having a width at all, even 0, is what makes Draw treat this as a line.
  shapes_.push_back({points, color, width, closed});
  picture_ = std::make_shared<int>();
  return *this;
}

Shapes& Shapes::Ellipse(Vec2 centre, Vec2 radii, Color color) {
  return Fill(EllipseOutline(centre, radii, PointsAround(std::max(radii.x, radii.y))), color);
}

Shapes& Shapes::Rectangle(Bounds box, Color color, float cornerRadius) {
  return Fill(RoundedOutline(box, cornerRadius), color);
}

Shapes& Shapes::Sector(Vec2 centre, float radius, float from, float to, Color color) {
  // From 350 to 10 becomes 350 to 370, a wedge of 20 degrees across the zero angle.
  if (to < from) to += 360;
  if (to - from >= 360) return Disc(centre, radius, color);
  std::vector<Vec2> outline{centre};
  AddArc(outline, centre, radius, from, to);
  return Fill(outline, color);
}

Shapes& Shapes::Clear() {
  shapes_.clear();
  // The meshes must go with the shapes: Draw compares only the counts, so a mesh left here would
  // stand in for a new shape at its index.
  meshes_.clear();
  picture_ = std::make_shared<int>();
  return *this;
}

void Shapes::Draw(Painter& painter) const {
  while (meshes_.size() < shapes_.size()) {
    const auto& [points, color, lineWidth, closed] = shapes_[meshes_.size()];
    meshes_.push_back(lineWidth ? Mesh::Line(points, *lineWidth, color, closed) : Mesh::Polygon(points, color));
  }
  const auto drawAll = [&](const Affine& placement) {
    for (const Mesh& mesh : meshes_) mesh.Draw(painter, placement);
  };
  std::optional<Bounds> extent;
  for (const Mesh& mesh : meshes_) {
    const Bounds& own = mesh.Extent();
    // A mesh without size would only stretch the union to wherever it lies.
    if (own.Size() == Vec2(0)) continue;
    extent = extent ? Bounds{glm::min(extent->min, own.min), glm::max(extent->max, own.max)} : own;
  }
  if (!IsStill || !extent) return drawAll(painter.Placement());
  painter.DrawCached(picture_, *extent, drawAll);
}

std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii, int points) {
  std::vector<Vec2> outline;
  // The first point is not repeated at the end.
  for (int i = 0; i < points; ++i) outline.push_back(centre + Direction(360.f * i / points) * radii);
  return outline;
}

std::vector<Vec2> RoundedOutline(Bounds box, float cornerRadius, int cornerSides) {
  // At most half the shorter side, so that corners never overlap: a box of 100 by 40 asked for 30
  // gets 20, and its short ends become half circles.
  const float radius = std::min({cornerRadius, box.Size().x / 2, box.Size().y / 2});
  if (radius <= 0) return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  const Vec2 low = box.min + radius, high = box.max - radius;
  std::vector<Vec2> outline;
  float angle = 0;
  // The centres go round counter-clockwise, in step with the angle. The straight sides arise
  // between the end of one arc and the start of the next.
  for (Vec2 centre : {high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)}) {
    AddArc(outline, centre, radius, angle, angle + 90, cornerSides);
    angle += 90;
  }
  return outline;
}

std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, float spacing, bool closed) {
  const int count = static_cast<int>(points.size());
  if (count < 2 || spacing <= 0) return points;
  // Neighbours are asked for beyond both ends: a closed curve wraps round, an open one repeats its
  // end point.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  // Tangents are scaled to each stretch's own length, so a short one between long ones makes no loop.
  const auto tangent = [&](int i) {
    const float in = Distance(at(i - 1), at(i)), out = Distance(at(i), at(i + 1));
    // The longer stretch counts for more, by the square root: lengths of 1 and 4 weigh 1 and 2.
    return Normalized(Normalized(at(i) - at(i - 1)) * std::sqrt(in) + Normalized(at(i + 1) - at(i)) * std::sqrt(out));
  };
  std::vector<Vec2> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec2 from = at(i), to = at(i + 1);
    const float length = Distance(from, to);
    const Vec2 pullFrom = from + tangent(i) * length / 3.f, pullTo = to - tangent(i + 1) * length / 3.f;
    // Measured straight from point to point: a length of 10 at a spacing of 3 gives 3 steps.
    // Points that coincide still give one.
    const int steps = std::max(1l, std::lround(length / spacing));
    // The end of each stretch is left to the next one as its start, so no point comes twice; an
    // open curve's last point is added below.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps, s = 1 - t;
      curve.push_back(s * s * s * from + 3 * s * s * t * pullFrom + 3 * s * t * t * pullTo + t * t * t * to);
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

}  // namespace tumbrelin
