/*
 * Draws games for a series by their place in a pool, falling back from unplayed games to any but
 * the last and then to the whole pool, and filters the catalogue down to the games that keep a
 * scene once the versus ones are gone.
 */
#include "core/catalogue/game_draw.h"

#include <algorithm>

#include "engine/base/random.h"

namespace tumbrelin {

std::vector<int> DrawGames(const std::vector<std::string>& pool, int count, std::vector<std::string> played) {
  std::vector<int> drawn;
  if (pool.empty()) return drawn;
  for (int game = 0; game < count; ++game) {
    // With pool {a, b} and nothing played, say a is drawn: `fresh` is then {1}, so b follows.
    // After that `fresh` is empty and `notLast` is {0}, so a comes again. With a single game,
    // `any` is what remains.
    std::vector<int> fresh, notLast, any;
    for (int place = 0; place < std::ssize(pool); ++place) {
      any.push_back(place);
      if (played.empty() || pool[place] != played.back()) notLast.push_back(place);
      if (std::ranges::find(played, pool[place]) == played.end()) fresh.push_back(place);
    }
    const int place = Random().Pick(!fresh.empty() ? fresh : !notLast.empty() ? notLast : any);
    drawn.push_back(place);
    played.push_back(pool[place]);
  }
  return drawn;
}

std::vector<MiniGameInfo> SoloGames(std::vector<MiniGameInfo> games, const std::vector<SceneInfo>& versus) {
  for (MiniGameInfo& game : games) {
    std::erase_if(game.scenes,
                  [&](const SceneInfo& s) { return std::ranges::count(versus, s.scene, &SceneInfo::scene) > 0; });
  }
  std::erase_if(games, [](const MiniGameInfo& game) { return game.scenes.empty(); });
  return games;
}

std::vector<MiniGameInfo> SoloGames() {
  const MiniGamesData& catalogue = MiniGamesData::Instance();
  // Without a "versus" set the list is empty and no scene is dropped for it.
  const std::vector<SceneInfo>* versus = catalogue.SpecialScenes("versus");
  return SoloGames(catalogue.GameInfos(), versus ? *versus : std::vector<SceneInfo>{});
}

}  // namespace tumbrelin
