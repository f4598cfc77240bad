#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The figure of a seat that is out, thrown tumbling through the air until it fades: sooty after a blast, or white
/// with snow after a stone.
void ThrowOutFigure(Vec2 place, Seat seat, bool sooty, Vec2 way = {0.6f, 1});

}  // namespace tumbrelin
