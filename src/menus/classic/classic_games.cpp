/*
 * Holds the older menu's table of games and answers questions about its rows. The table is built
 * on the first request and kept, and rows are known by their position in it. Scene names tie a row
 * to the catalogue and to the scene list: the lookups go from a name to a catalogue entry, while a
 * draw first filters a row's scenes down to those that exist and then picks one.
 */
#include "menus/classic/classic_games.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/objects/scenes.h"

namespace tumbrelin {
namespace {

/// "SumoButton1" ... for the scenes in order.
std::vector<ClassicMap> Numbered(std::string_view prefix, const std::vector<std::string>& scenes) {
  std::vector<ClassicMap> maps;
  for (int number = 1; const std::string& scene : scenes)
    maps.push_back({fmt::format("{}{}", prefix, number++), scene});
  return maps;
}

// Counts from 1: "RaceMap" with 8 gives RaceMap1 to RaceMap8, and a count of 0 gives an empty
// list.
std::vector<std::string> Series(std::string_view prefix, int count) {
  std::vector<std::string> scenes;
  for (int number = 1; number <= count; ++number) scenes.push_back(fmt::format("{}{}", prefix, number));
  return scenes;
}

// The row keeps `button` as a view, not a copy, so it must be a literal or other text that lives
// as long as the table.
ClassicGame Single(std::string_view button, std::string scene) { return {button, 0, {std::move(scene)}, {}}; }

// Each scene is both in the draw and on one panel button, numbered in the same order. Rows where
// the two differ are written out in MakeGames instead.
ClassicGame Maps(std::string_view button, int panel, std::string_view mapPrefix, std::vector<std::string> scenes) {
  return {button, panel, scenes, {Numbered(mapPrefix, scenes)}};
}

std::vector<ClassicGame> MakeGames() {
  // The button RunMap1 loads SampleScene; the other three buttons are named like their scenes.
  const std::vector<std::string> run{"SampleScene", "RunMap2", "RunMap3", "RunMap4"};
  const std::vector<std::string> tanks = Series("TankMap", 14);
  // The flag and deathmatch scenes are on panel buttons only. As they are not in `scenes`,
  // DrawScene does not pick them and CatalogueGameOf does not match by them.
  const ClassicGame tank{"TankGameButton",
                         kTankPanel,
                         tanks,
                         {Numbered("TankButton", tanks), Numbered("TankButtonFlag", Series("TankFlag", 6)),
                          Numbered("TankButtonDeath", Series("TankDeathmatch", 6))}};
  // The boat panel's first button loads the town canal, the second the park river.
  const ClassicGame boat{
      "BoatGameButton", 16, {"BoatGame", "BoatGame2"}, {{{"BoatButton1", "BoatGame2"}, {"BoatButton2", "BoatGame"}}}};
  // The order matters: kTankRow (4) and kBankRow (11) are positions in this list, so a row
  // inserted before either shifts it, and kClassicGameCount has to agree with the length. Panel
  // numbers are not repeated between rows, and 5 is left out because it is kTournamentPanel. Scene
  // names are compared letter by letter with the catalogue, so spellings such as ChikkenGame
  // count.
  return {
      Maps("BumperGameButton", 7, "BumperButton", {"Bumpercar", "Bumpercar2"}),
      Single("BoxGameButton", "BoxGame"),
      Maps("ColorGameButton", 14, "ColorButton", {"ColorDash", "ColorDash2"}),
      {"StickmanRun",
       2,
       run,
       {{{"RunMap1", "SampleScene"}, {"RunMap2", "RunMap2"}, {"RunMap3", "RunMap3"}, {"RunMap4", "RunMap4"}}}},
      tank,
      Maps("RaceGameButton", 4, "RaceButton", Series("RaceMap", 8)),
      Maps("SumoGameButton", 8, "SumoButton", {"Sumo", "Sumo2"}),
      Maps("SeaBattleGameButton", 9, "SeaButton", {"SeaBattle", "SeaBattle2"}),
      Maps("GhostGameButton", 6, "GhostButton", {"Ghost", "Ghost2", "Ghost3"}),
      Maps("NinjaGameButton", 11, "NinjaButton", {"Ninja", "Ninja2"}),
      Single("ChickenGameButton", "ChikkenGame"),
      Maps("BankGameButton", 15, "BankButton", {"BankGame", "BankGame2"}),
      Single("BombGameButton", "BomberGame"),
      Maps("DesertGameButton", 13, "DesertButton", {"DesertGame", "DesertGame2"}),
      Single("SnowGameButton", "SnowGame"),
      Single("WildGameButton", "WestGame"),
      Maps("FunGameButton", 10, "FunButton", {"FunGame", "FunGame2"}),
      Maps("BasketballGameButton", 12, "BasketBallButton", {"BasketBall", "BasketBall2"}),
      Single("HammerGameButton", "HammerGame"),
      Maps("RocketGameButton", 18, "RocketButton", {"RocketGame", "RocketGame2"}),
      Single("PlaneGameButton", "PlaneGame"),
      Single("WitchGameButton", "WitchGame"),
      Single("DinoGameButton", "DinoGame"),
      Single("CandyGameButton", "CandyGame"),
      Single("KitchenGameButton", "KitchenGame"),
      Single("VillagenGameButton", "VillageGame"),
      boat,
      Single("SnowBallGameButton", "SnowBallGame"),
      Single("PaintGameButton", "PaintGame"),
      Maps("SoccerGameButton", 17, "SoccerButton", {"Soccer", "Soccer2"}),
      Single("ZombieGameButton", "ZombieGame"),
      Single("MagniteGameButton", "MagnetGame"),
      Single("PieGameButton", "PieGame"),
      Single("MusicGameButton", "MusicGame"),
      Single("KnightsGameButton", "KnightsGame"),
      Single("PoolGameButton", "PoolGame"),
      Single("PrisonGameButton", "PrisonGame"),
      Single("BlockGameButton", "BlockGame"),
      Single("RythmGameButton", "RythmGame"),
      Single("FishingGameButton", "FishingGame"),
      Single("CanonGameButton", "CannonGame"),
      Single("PlatformGameButton", "PlatformGame"),
      Single("MazeGameButton", "MazeGame"),
      Single("MarketGameButton", "MarketGame"),
      Single("ArenaGameButton", "ArenaGame"),
  };
}

}  // namespace

const std::vector<ClassicGame>& ClassicGames() {
  static const std::vector<ClassicGame> games = MakeGames();
  return games;
}

// One shared scene is enough for a match, and the first such game in catalogue order wins. `info`
// has to stay a reference, since its address is returned.
const MiniGameInfo* CatalogueGameOf(const ClassicGame& game) {
  for (const MiniGameInfo& info : MiniGamesData::Instance().GameInfos()) {
    for (const SceneInfo& scene : info.scenes) {
      if (std::ranges::find(game.scenes, scene.scene) != game.scenes.end()) return &info;
    }
  }
  return nullptr;
}

const SceneInfo* CatalogueSceneOf(std::string_view name) {
  const MiniGamesData& catalogue = MiniGamesData::Instance();
  for (const MiniGameInfo& info : catalogue.GameInfos()) {
    const auto found = std::ranges::find(info.scenes, name, &SceneInfo::scene);
    if (found != info.scenes.end()) return &*found;
  }
  // Reached only when no game has the scene, so a scene listed in both places gives the game's
  // entry.
  for (const SpecialInfo& special : catalogue.SpecialInfos()) {
    const auto found = std::ranges::find(special.scenes, name, &SceneInfo::scene);
    if (found != special.scenes.end()) return &*found;
  }
  return nullptr;
}

bool IsPlayable(std::string_view scene) { return Scenes::Exists(scene); }

// Keeps the order of the row, which lets DrawScene take the front as the first playable scene.
std::vector<std::string> PlayableScenes(const ClassicGame& game) {
  std::vector<std::string> scenes;
  std::ranges::copy_if(game.scenes, std::back_inserter(scenes), IsPlayable);
  return scenes;
}

std::string DrawScene(const ClassicGame& game, bool firstSlot) {
  const std::vector<std::string> scenes = PlayableScenes(game);
  // Callers get an empty name when nothing in the row can be played, and Pick is not given an
  // empty list.
  if (scenes.empty()) return {};
  // The row is recognised by its address, so `game` must be an element of ClassicGames(); a copy
  // of the bank's row would get a random scene. The front is the first playable scene: if BankGame
  // were not in the scene list, this would return BankGame2.
  if (firstSlot && &game == &ClassicGames()[kBankRow]) return scenes.front();
  return Random().Pick(scenes);
}

}  // namespace tumbrelin
