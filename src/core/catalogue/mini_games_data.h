#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/script_object_singleton.h"

namespace tumbrelin {

/// A level or variant of a game.
struct SceneInfo {
  std::string id;
  std::string icon;
  std::string scene;
};

struct MiniGameInfo {
  std::string id;
  std::string icon;
  std::string term;     ///< Of its name.
  std::string profile;  ///< The key that counts its rounds.
  std::vector<SceneInfo> scenes;
};

/// The scenes of one special mode: "adventure", "versus", "tank-classic", "tank-flag" or "tank-death-match".
struct SpecialInfo {
  std::string id;
  std::string term;
  std::vector<SceneInfo> scenes;
};

/// The catalogue of mini-games: one file each in data/games, which may also add scenes to the sets of
/// data/specials.json.
class MiniGamesData : public ScriptObjectSingleton<MiniGamesData> {
 public:
  MiniGamesData();

  /// In menu order.
  const std::vector<MiniGameInfo>& GameInfos() const { return gameInfos; }
  const std::vector<SpecialInfo>& SpecialInfos() const { return specialInfos; }

  // Null for an unknown id.
  const MiniGameInfo* Game(std::string_view id) const;
  const std::vector<SceneInfo>* GameScenes(std::string_view id) const;
  const std::vector<SceneInfo>* SpecialScenes(std::string_view id) const;

 private:
  std::vector<MiniGameInfo> gameInfos;
  std::vector<SpecialInfo> specialInfos;
};

}  // namespace tumbrelin
