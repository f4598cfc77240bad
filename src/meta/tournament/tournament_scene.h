#pragma once

#include "meta/tournament/standings.h"

namespace tumbrelin {

/// "TournamentScene".
void BuildTournamentScene(Scene& scene);

/// The theatre in which `standings` are shown, wired to them.
void BuildTheatre(Scene& scene, Standings& standings);

}  // namespace tumbrelin
