#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// What is left of a seat that a blast puts out: its figure, sooty, thrown tumbling through the air until it fades.
void ThrowOutFigure(Vec2 place, Seat seat);

}  // namespace tumbrelin
