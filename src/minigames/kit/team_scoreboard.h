#pragma once

#include "minigames/kit/round_kit.h"

namespace tumbrelin {

/// The row at the top of a team round: each team's score, in the colour of its first seat with a stripe of its
/// second's, on its own side of the clock. The scoreboard's Red and Blue plates stand for the two teams.
Scoreboard& AddTeamScoreboard(RoundKit& kit);

}  // namespace tumbrelin
