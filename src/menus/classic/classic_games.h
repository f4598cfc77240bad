#pragma once

// The older menu's 45 games in the order of its scene table, with the buttons that start them. Whether a game can be
// played yet is the catalogue's and the scene list's to say: a game that is not in the catalogue shows as coming.

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/mini_games_data.h"

namespace tumbrelin {

/// A button on a map panel, and the scene it loads.
struct ClassicMap {
  std::string button;
  std::string scene;
};

struct ClassicGame {
  /// Its button in the grid.
  std::string_view button;
  /// The number of its map panel, or 0 for a game of one scene, which its button loads.
  int panel = 0;
  /// Of which the pickers draw one.
  std::vector<std::string> scenes;
  /// The map panel's buttons, in their lists (only the tanks have more than one).
  std::vector<std::vector<ClassicMap>> maps;
};

inline constexpr int kClassicGameCount = 45;
/// The bank's row: the first slot of the case picker draws only its first scene.
inline constexpr int kBankRow = 11;
/// The tanks' row, whose scenes are the classic battles.
inline constexpr int kTankRow = 4;
/// The tank panel's number, and the panels that the players answers lead to in a tournament.
inline constexpr int kTankPanel = 3;
inline constexpr int kTournamentPanel = 5;
inline constexpr int kPanelCount = 19;

const std::vector<ClassicGame>& ClassicGames();

/// The catalogue's game that holds one of its scenes, or null while it is not built.
const MiniGameInfo* CatalogueGameOf(const ClassicGame& game);
/// The catalogue's entry for a scene, in a game or a special set; null if it has none.
const SceneInfo* CatalogueSceneOf(std::string_view scene);
/// It is in the scene list.
bool IsPlayable(std::string_view scene);
/// The scenes of a row that can be played.
std::vector<std::string> PlayableScenes(const ClassicGame& game);
/// The scenes of one of the 45 rows: one drawn, and for the bank's row in the first slot only its first.
std::string DrawScene(const ClassicGame& game, bool firstSlot = false);

}  // namespace tumbrelin
