/*
 * Records where an object has been drawn and turns that path into a ribbon that changes width and
 * colour with age. The late frame advances a private clock, drops expired points from the front of
 * the queue and adds new ones at the back. Drawing works on a copy, to which it may add the
 * object's present place as the head, and builds the mesh anew.
 */
#include "engine/render/trail.h"

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

Color ColorAlong(const std::vector<Color>& colors, float along) {
  if (colors.size() < 2) return colors.empty() ? kWhite : colors.front();
  const float place = along * (colors.size() - 1);
  // Held to the last pair, so that the end of the range still has a next colour: with three
  // colours, 0.75 gives place 1.5 and an even mix of the last two.
  const std::size_t index = std::min<std::size_t>(place, colors.size() - 2);
  return Mix(colors[index], colors[index + 1], place - index);
}

}  // namespace

Trail::Trail(TrailStyle style) : Style(std::move(style)) {}

void Trail::Clear() {
  points_.clear();
  laying_ = false;
}

void Trail::Shift(Vec2 by) {
  for (Point& point : points_) point.position += by;
}

void Trail::OnLateFrame() {
  clock_ += Time::Delta();
  // The last point to expire is kept, so that the tail can slide from it to the next.
  while (points_.size() > 1 && clock_ - points_[1].time >= Style.time) points_.pop_front();
  if (!Emitting) {
    laying_ = false;
    return;
  }
  const Vec2 position = Self().Drawn().origin;
  // While laying_ is set there is at least one point, since Clear resets both and expiry keeps the
  // last, so back() has something to return.
  if (!laying_ || Distance(position, points_.back().position) >= Style.spacing) {
    points_.push_back({position, clock_, !laying_});
    laying_ = true;
  } else if (clock_ - points_.back().time >= Style.time) {
    // A resting object's newest point is held at the age limit. Otherwise, after 10 seconds at
    // rest with a life of 0.5, the tail would leap 95% of the way to the next point.
    points_.back().time = clock_ - Style.time;
  }
}

void Trail::Draw(Painter& painter) const {
  if (points_.empty() || Style.time <= 0) return;
  const Affine drawn = Self().Drawn();
  std::vector<Point> points(points_.begin(), points_.end());
  if (laying_ && drawn.origin != points.back().position) points.push_back({drawn.origin, clock_, false});
  if (points.size() < 2) return;
  if (Point& tail = points[0]; !points[1].starts && points[1].time > tail.time) {
    tail.position =
        Lerp(tail.position, points[1].position, (clock_ - Style.time - tail.time) / (points[1].time - tail.time));
  }

  Mesh mesh;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& point = points[i];
    const bool starts = i == 0 || point.starts, ends = i + 1 == points.size() || points[i + 1].starts;
    // The direction runs between both neighbours, or from the point itself at either end of a run,
    // so it never reaches across a gap.
    const Vec2 way = Normalized(points[ends ? i : i + 1].position - points[starts ? i : i - 1].position);
    const Vec2 left(-way.y, way.x);
    const float age = Clamp01((clock_ - point.time) / Style.time);
    const float radius = Lerp(Style.width, Style.endWidth, age) * Length(drawn.y) / 2;
    const Color color = ColorAlong(Style.colors, age);
    if (starts && ends) continue;
    if (starts || ends) {
      mesh.AddCap(point.position, way, radius, color, starts);
    } else {
      mesh.AddRib({point.position + left * radius, left}, {point.position - left * radius, -left}, color, false);
    }
  }
  mesh.Draw(painter, painter.View());
}

}  // namespace tumbrelin
