#pragma once

#include "core/minigame/hit_controller.h"
#include "minigames/kit/winner_display.h"

namespace tumbrelin {

/// A `HitController` for a seat's player, on a root of its own, with a figure that is thrown on its back and sees
/// stars.
HitController& AddKnockDown(Object& player, Seat seat, const Costume& costume = {});

}  // namespace tumbrelin
