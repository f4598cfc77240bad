/*
 * Reads the game catalogue from JSON in the constructor and then answers lookups by id with a
 * linear search. The special sets are read first because the game files add scenes to them.
 * Nothing here changes the vectors after construction, so the pointers that the lookups return
 * hold for as long as the catalogue does.
 */
#include "core/catalogue/mini_games_data.h"

#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace tumbrelin {
namespace {

void AppendScenes(std::vector<SceneInfo>& scenes, const Json& list) {
  for (const Json& entry : list) scenes.push_back({entry.at("id"), entry.at("icon"), entry.at("scene")});
}

}  // namespace

MiniGamesData::MiniGamesData() {
  for (const Json& set : ReadJsonAsset("data/specials.json")) {
    specialInfos.push_back({set.at("id"), set.at("term")});
    AppendScenes(specialInfos.back().scenes, set.at("scenes"));
  }

  std::vector<Json> games;
  for (const std::string& file : Assets::List("data/games")) games.push_back(ReadJsonAsset(file));
  // Games with the same "order" keep the order in which Assets::List gave their files.
  std::ranges::stable_sort(games, {}, [](const Json& game) { return game.at("order").get<int>(); });
  for (const Json& game : games) {
    gameInfos.push_back({game.at("id"), game.at("icon"), game.at("term"), game.at("profile")});
    AppendScenes(gameInfos.back().scenes, game.at("scenes"));
    // Kept in a variable because items() only refers to the object, and a temporary could be gone
    // before the loop reads it. A game without "specials" adds nothing.
    const Json specials = game.value("specials", Json::object());
    for (const auto& [id, scenes] : specials.items()) {
      const auto set = std::ranges::find(specialInfos, id, &SpecialInfo::id);
      if (set == specialInfos.end()) {
        // An unknown id costs that entry alone; the game's other scenes still load.
        Log::Error("There is no special set \"{}\"", id);
      } else {
        AppendScenes(set->scenes, scenes);
      }
    }
  }
}

const MiniGameInfo* MiniGamesData::Game(std::string_view id) const {
  const auto found = std::ranges::find(gameInfos, id, &MiniGameInfo::id);
  return found == gameInfos.end() ? nullptr : &*found;
}

const std::vector<SceneInfo>* MiniGamesData::GameScenes(std::string_view id) const {
  const MiniGameInfo* game = Game(id);
  return game ? &game->scenes : nullptr;
}

const std::vector<SceneInfo>* MiniGamesData::SpecialScenes(std::string_view id) const {
  const auto found = std::ranges::find(specialInfos, id, &SpecialInfo::id);
  return found == specialInfos.end() ? nullptr : &found->scenes;
}

}  // namespace tumbrelin
