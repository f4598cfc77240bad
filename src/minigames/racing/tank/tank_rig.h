#pragma once

#include "minigames/racing/tank/tank_player.h"

namespace tumbrelin {

/// Units from a tank's centre to its rim.
inline constexpr float kTankRadius = 0.44f;

/// Makes a seat's object its own tank, in its colour, hat and effect, with a bot at the button if no human is.
TankPlayer& BuildTank(Object& tank, Seat seat, bool isFlagGame);

/// A child "Flag" that waves in a team's colour, with the foot of its pole on the parent.
Object& AddWavingFlag(Object& parent, Team team);

}  // namespace tumbrelin
