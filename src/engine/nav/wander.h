#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace tumbrelin {

/// A steering behaviour: a heading that drifts at random, and turns away from walls and from the edge of its area.
class Wander {
 public:
  float Restlessness = 240;  ///< The fastest that the heading drifts, in degrees a second.
  float LookAhead = 1.2f;    // units
  LayerMask Walls = kAllLayers;
  bool AvoidsTriggers = false;  ///< Triggers on those layers count as walls: for pits and fires.
  std::optional<Bounds> Area;

  /// The unit direction in which to push the body in this step.
  Vec2 Next(const Body& body);

 private:
  /// The way back from whatever lies ahead.
  std::optional<Vec2> Obstruction(const Body& body) const;

  std::optional<float> heading_;
  float drift_ = 0;
  float drift_left_ = 0;
};

}  // namespace tumbrelin
