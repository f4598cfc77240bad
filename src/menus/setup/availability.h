#pragma once

// Whether the catalogue and the scene list hold what a kind of match needs. One that cannot be played shows as locked.

#include "core/session/menu_manager.h"

namespace tumbrelin {

bool CanPlay(GameState game);
bool CanPlay(TournamentState tournament);
/// For one of the catalogue's special sets.
bool HasScenes(std::string_view special);

}  // namespace tumbrelin
