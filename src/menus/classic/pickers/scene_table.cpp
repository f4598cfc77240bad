#include "menus/classic/pickers/scene_table.h"

#include "menus/classic/classic_games.h"

namespace tumbrelin {

std::vector<int> PlayableRows() {
  std::vector<int> rows;
  for (int row = 0; const ClassicGame& game : ClassicGames()) {
    if (!PlayableScenes(game).empty() && CatalogueGameOf(game)) rows.push_back(row);
    ++row;
  }
  return rows;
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
