/*
 * Tells whether the catalogue's special sets and the scene list hold what a mode needs. The
 * tournament overload looks only at its own set, so a catalogue without games is caught by the
 * GameState overload alone.
 */
#include "menus/setup/availability.h"

#include "core/catalogue/mini_games_data.h"
#include "engine/objects/scenes.h"

namespace tumbrelin {

bool HasScenes(std::string_view special) { return !MiniGamesData::Instance().SpecialScenes(special)->empty(); }

bool CanPlay(GameState game) {
  // The board and the tournaments play mini-games too.
  if (MiniGamesData::Instance().GameInfos().empty()) return false;
  if (game == GameState::Adventure) return HasScenes("adventure");
  return game != GameState::Tournament || Scenes::Exists("TournamentScene");
}

bool CanPlay(TournamentState tournament) {
  if (tournament == TournamentState::Versus) return HasScenes("versus");
  // Kinds other than Versus and Tanks need no special set and pass.
  return tournament != TournamentState::Tanks || HasScenes("tank-classic");
}

}  // namespace tumbrelin
