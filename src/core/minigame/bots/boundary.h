#pragma once

#include "engine/base/math.h"

namespace tumbrelin {

/// The zone that a bot keeps to, in the world.
struct Boundary {
  float Up = 0;
  float Down = 0;
  float Left = 0;
  float Right = 0;

  Vec2 Clamp(Vec2 point) const { return Bounds{{Left, Down}, {Right, Up}}.Clamp(point); }
};

}  // namespace tumbrelin
