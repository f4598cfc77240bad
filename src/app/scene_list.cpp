/*
 * Fills the engine's scene table and looks names up in it. RegisterScenes adds the start scene,
 * the menu and the tournament, then the mini-games' scenes and the board's, in a fixed order.
 * FindScene reads that table back, so it has to run after RegisterScenes, and it turns to the
 * mini-game catalogue when no scene has the name.
 */
#include "app/scene_list.h"

#include "core/catalogue/mini_games_data.h"
#include "menus/classic/classic_menu_scene.h"
#include "menus/classic/classic_start_scene.h"
#include "menus/menu_scene.h"
#include "menus/start/start_scene.h"
#include "meta/board/board_scene.h"
#include "meta/tournament/tournament_scene.h"
#include "minigames/aiming/music/music_scene.h"
#include "minigames/aiming/paint/paint_scene.h"
#include "minigames/aiming/pie/pie_scene.h"
#include "minigames/aiming/rhythm/rhythm_scene.h"
#include "minigames/elimination/arena/arena_scene.h"
#include "minigames/elimination/block/block_scene.h"
#include "minigames/elimination/bomb/bomb_scene.h"
#include "minigames/elimination/cannon/cannon_scene.h"
#include "minigames/elimination/desert/desert_scene.h"
#include "minigames/elimination/ghost/ghost_scene.h"
#include "minigames/elimination/ninja/ninja_scene.h"
#include "minigames/elimination/platform/platform_scene.h"
#include "minigames/elimination/pool/pool_scene.h"
#include "minigames/elimination/rocket/rocket_scene.h"
#include "minigames/elimination/snowball/snowball_scene.h"
#include "minigames/elimination/sumo/sumo_scene.h"
#include "minigames/elimination/west/west_scene.h"
#include "minigames/elimination/witch/witch_scene.h"
#include "minigames/elimination/zombie/zombie_scene.h"
#include "minigames/racing/boat/boat_scene.h"
#include "minigames/racing/bumper/bumper_scene.h"
#include "minigames/racing/fun_race/fun_race_scene.h"
#include "minigames/racing/maze/maze_scene.h"
#include "minigames/racing/race/race_scene.h"
#include "minigames/racing/runner/runner_scene.h"
#include "minigames/racing/soccer/soccer_scene.h"
#include "minigames/racing/tank/tank_scene.h"
#include "minigames/timed/bank/bank_scene.h"
#include "minigames/timed/basket/basket_scene.h"
#include "minigames/timed/box/box_scene.h"
#include "minigames/timed/candy/candy_scene.h"
#include "minigames/timed/chicken/chicken_scene.h"
#include "minigames/timed/colour/colour_scene.h"
#include "minigames/timed/dino/dino_scene.h"
#include "minigames/timed/hammer/hammer_scene.h"
#include "minigames/timed/kitchen/kitchen_scene.h"
#include "minigames/timed/knights/knights_scene.h"
#include "minigames/timed/magnet/magnet_scene.h"
#include "minigames/timed/market/market_scene.h"
#include "minigames/timed/prison/prison_scene.h"
#include "minigames/timed/village/village_scene.h"

namespace tumbrelin {

// A game hands over a list because it may have several scenes. The lists are joined in the order
// of the lines, which is also the order of registration, so a line put in between moves the scenes
// after it to later places in the table.
std::vector<SceneEntry> MiniGameScenes() {
  // One game a line, so that games added side by side merge.
  // clang-format off
  const std::vector<std::vector<SceneEntry>> games{
      SumoScenes(),
      NinjaScenes(),
      TankScenes(),
      HammerScenes(),
      CandyScenes(),
      MazeScenes(),
      SoccerScenes(),
      RaceScenes(),
      DesertScenes(),
      SnowScenes(),
      BombScenes(),
      PoolScenes(),
      SnowBallScenes(),
      ZombieScenes(),
      WestScenes(),
      CannonScenes(),
      BumperScenes(),
      BlockScenes(),
      WitchScenes(),
      KnightsScenes(),
      MagnetScenes(),
      DinoScenes(),
      VillageScenes(),
      RocketScenes(),
      PlatformScenes(),
      PrisonScenes(),
      MarketScenes(),
      ArenaScenes(),
      BoxScenes(),
      ChickenScenes(),
      BankScenes(),
      KitchenScenes(),
      BasketScenes(),
      BoatScenes(),
      ColourScenes(),
      GhostScenes(),
      RunnerScenes(),
      PaintScenes(),
      MusicScenes(),
      PieScenes(),
      FunRaceScenes(),
      RhythmScenes(),
  };
  // clang-format on

  std::vector<SceneEntry> scenes;
  // `games` is const, so the entries are copied here. The joined vector goes out by value, which
  // lets RegisterScenes move from it.
  for (const auto& game : games) scenes.insert(scenes.end(), game.begin(), game.end());
  return scenes;
}

void RegisterScenes(MenuGeneration menus) {
  const bool classic = menus == MenuGeneration::Classic;
  // These two stay in front because Game::Boot loads scene 0 and the menu is to be 1. Both
  // generations register under the same two names, so a load by name reaches whichever was chosen.
  Scenes::Register({"StartScene", classic ? BuildClassicStartScene : BuildStartScene});
  Scenes::Register({"MenuScene", classic ? BuildClassicMenuScene : BuildMenuScene});
  Scenes::Register({"TournamentScene", BuildTournamentScene});

  // The temporary vector lives until the loop ends and belongs to nobody else, so its entries can
  // be moved out.
  for (SceneEntry& entry : MiniGameScenes()) Scenes::Register(std::move(entry));
  for (SceneEntry& entry : BoardScenes()) Scenes::Register(std::move(entry));
}

// Scene names are tried before game ids, so a word that is both means the scene. "SUMO2" gives
// "Sumo2"; "hammer", if no scene is called just that, goes on to the catalogue and gives that
// game's first scene.
std::optional<std::string> FindScene(std::string_view name) {
  // std::tolower is undefined for most negative values, which a plain char outside ASCII may have,
  // hence the cast.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // Whole names are compared, so "Sumo" does not match "Sumo2".
  const auto same = [&](std::string_view other) { return std::ranges::equal(name, other, {}, lower, lower); };

  for (const SceneEntry& entry : Scenes::All()) {
    // Returns the table's spelling and not the word typed, so the caller can pass it on to
    // Scenes::Load.
    if (same(entry.name)) return entry.name;
  }
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    // A game without scenes is passed over, since front() of an empty vector is undefined.
    if (same(game.id) && !game.scenes.empty()) return game.scenes.front().scene;
  }
  return std::nullopt;
}

}  // namespace tumbrelin
