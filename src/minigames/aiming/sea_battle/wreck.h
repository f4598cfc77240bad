#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// How a sunk ship goes down: its wreck in its seat's colour smokes, `shards` of it fly (none if empty), the sea
/// splashes in `water`, and it shrinks to `shrinkTo` of its size as it fades over `seconds` and goes.
struct Sinking {
  Color water;
  float shrinkTo = 1;
  float seconds = 0;
  std::vector<Color> shards;
};

void SinkAsWreck(Object& ruin, Seat seat, const Sinking& sinking);

}  // namespace tumbrelin
