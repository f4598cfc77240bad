#pragma once

#include "core/session/seat.h"
#include "engine/base/math.h"

namespace tumbrelin {

/// The corner of the screen at which each seat sits, as the signs of x and y.
inline constexpr PerSeat<Vec2> kSeatCorners{{Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1)}};

}  // namespace tumbrelin
