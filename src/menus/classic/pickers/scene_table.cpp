/*
 * Turns the classic game table and the catalogue into rows, draws and icons. A row is an index
 * into ClassicGames(), and it keeps that meaning from PlayableRows through DrawRow to RowIcon.
 */
#include "menus/classic/pickers/scene_table.h"

#include "core/catalogue/game_draw.h"
#include "menus/classic/classic_games.h"

namespace tumbrelin {

std::vector<int> PlayableRows() {
  const std::vector<MiniGameInfo> solo = SoloGames();
  std::vector<int> rows;
  for (int row = 0; const ClassicGame& game : ClassicGames()) {
    const MiniGameInfo* info = CatalogueGameOf(game);
    // The test of info has to come before the count, which reads its id.
    if (!PlayableScenes(game).empty() && info && std::ranges::count(solo, info->id, &MiniGameInfo::id) > 0) {
      rows.push_back(row);
    }
    // Skipped games are counted too, or later rows would point at the wrong game.
    ++row;
  }
  return rows;
}

int DrawRow(const std::vector<int>& rows, const std::vector<int>& played) {
  const auto keys = [](const std::vector<int>& list) {
    std::vector<std::string> names;
    for (int row : list) names.push_back(std::to_string(row));
    return names;
  };
  // DrawGames takes text keys and gives back places in `rows`: with rows {3, 7, 12}, place 1 means
  // row 7.
  return rows[DrawGames(keys(rows), 1, keys(played)).front()];
}

std::string RowIcon(int row) {
  const MiniGameInfo* game = CatalogueGameOf(ClassicGames().at(row));
  return game ? game->icon : std::string(kUnknownPicture);
}

std::vector<std::string> PlayableTankMaps() { return PlayableScenes(ClassicGames()[kTankRow]); }

std::string SceneIcon(std::string_view scene) {
  const SceneInfo* info = CatalogueSceneOf(scene);
  return info ? info->icon : std::string(kUnknownPicture);
}

}  // namespace tumbrelin
