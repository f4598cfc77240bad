#pragma once

#include "core/figure/figure_clips.h"
#include "core/session/seat.h"

namespace tumbrelin {

struct Pose {
  Vec2 feet{0};
  std::string clip = FigureClips::kIdle;
  bool looksLeft = false;
  float scale = 1;
};

/// A seat's figure, on a holder named after the seat, which is returned. Whenever it is shown it puts on what the seat
/// wears by then, and starts its clip.
Object& AddMenuFigure(Object& stage, Seat seat, const Pose& pose);

}  // namespace tumbrelin
