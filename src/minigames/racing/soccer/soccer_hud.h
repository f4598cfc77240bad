#pragma once

#include "minigames/kit/round_kit.h"

namespace tumbrelin {

/// "GOAL!" in a team's colour, hidden until it scores.
Object& AddGoalCheer(Object& hud, Team team);

}  // namespace tumbrelin
