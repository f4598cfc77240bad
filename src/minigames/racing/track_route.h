#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// A closed way along a course's centre line, sampled finely, measured from its first point.
class TrackRoute {
 public:
  static constexpr float kSpacing = 0.2f;  // units between samples

  TrackRoute() = default;
  /// Through `line`, rounded. A teleport breaks the loop after point `teleport`: the way then runs from the point
  /// after it round to that point, and jumps back.
  TrackRoute(const std::vector<Vec2>& line, std::optional<int> teleport);

  const std::vector<Vec2>& Points() const { return points_; }
  float Length() const { return length_; }
  /// Whether it closes on itself, or ends at a teleport.
  bool IsClosed() const { return closed_; }
  /// Where the way is at a distance along it, taken round the loop; an open way stops at its ends.
  Vec2 At(float along) const;
  /// The unit direction of travel there.
  Vec2 DirectionAt(float along) const;
  /// The distance along the way of the sample nearest to a place.
  float Nearest(Vec2 place) const;
  /// How far a place lies from the centre line.
  float DistanceFrom(Vec2 place) const;
  /// A distance taken round into [0, length).
  float Wrapped(float along) const;

 private:
  std::vector<Vec2> points_;
  std::vector<float> along_;  // at each point
  float length_ = 0;
  bool closed_ = true;
};

}  // namespace tumbrelin
