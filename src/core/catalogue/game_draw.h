#pragma once

#include <string>
#include <vector>

#include "core/catalogue/mini_games_data.h"

namespace tumbrelin {

/// Draws the games of a series, and the board's next game, so that no game follows itself: each differs from the one
/// before it, and none comes again while there are others that the series has not played. `pool` names the games
/// that may be drawn (any key that tells one game from another), `played` those played so far, the last one last.
/// Returns places in `pool`, in play order.
std::vector<int> DrawGames(const std::vector<std::string>& pool, int count, std::vector<std::string> played = {});

/// The games less their scenes in `versus`, the team games, which pay both seats of a team and so belong only to a
/// versus series; a game left with no scene is left out.
std::vector<MiniGameInfo> SoloGames(std::vector<MiniGameInfo> games, const std::vector<SceneInfo>& versus);
/// The catalogue's games so.
std::vector<MiniGameInfo> SoloGames();

}  // namespace tumbrelin
