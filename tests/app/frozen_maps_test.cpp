#include <gmock/gmock.h>

#include <set>

#include "app/scene_list.h"
#include "core/session/keys.h"
#include "minigames/racing/maze/maze_map.h"
#include "minigames/racing/race/race_track.h"
#include "minigames/racing/tank/tank_map.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

constexpr int kNeedCount = 9;
/// Wintry by their nature, whatever their place: each carries the mark itself.
constexpr std::string_view kSnowGames[] = {"SnowGame", "SnowBallGame"};
/// Draws one of several mazes each round, so is wintry only in some of them.
constexpr std::string_view kMaze = "MazeGame";

bool IsMarkedFrozen() { return Scene::Current().Find("FrozenAchieve") != nullptr; }

/// Whether the place that the scene's map lies in is a frozen one, for the families that keep their maps as data.
std::optional<bool> LiesInAWintryPlace(const std::string& scene) {
  if (TankMaps::Instance().All().contains(scene)) return TankMaps::Instance().Of(scene).theme.isWintry;
  if (RaceTracks::Instance().All().contains(scene)) return RaceTracks::Instance().Of(scene).theme.isWintry;
  return std::nullopt;
}

TEST(FrozenMaps, EveryMapInAWintryPlaceIsMarkedAndNineOfThemCanBePlayed) {
  Driver drive;
  std::vector<std::string> marked;
  int snowGamesToCome = 0;
  for (std::string_view game : kSnowGames) snowGamesToCome += Scenes::Exists(std::string(game)) ? 0 : 1;
  for (const SceneEntry& scene : MiniGameScenes()) {
    if (scene.name == kMaze) continue;
    LoadRound(drive, scene.name);
    if (IsMarkedFrozen()) marked.push_back(scene.name);
    if (const std::optional<bool> wintry = LiesInAWintryPlace(scene.name)) {
      EXPECT_EQ(IsMarkedFrozen(), *wintry) << scene.name;
    }
  }
  for (std::string_view game : kSnowGames) {
    if (Scenes::Exists(std::string(game))) {
      EXPECT_THAT(marked, testing::Contains(game));
    }
  }
  EXPECT_GE(static_cast<int>(marked.size()) + snowGamesToCome, kNeedCount) << testing::PrintToString(marked);
}

TEST(FrozenMaps, TheMazeIsMarkedExactlyWhenTheMazeDrawnIsFrozen) {
  std::set<bool> seen;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Driver drive({.seed = seed});
    LoadRound(drive, kMaze);
    const int drawn = Prefs::Get(Keys::kLastMaze);
    const bool wintry = MazeMaps::Instance().All().at(drawn).theme.isWintry;
    EXPECT_EQ(IsMarkedFrozen(), wintry) << "maze " << drawn;
    seen.insert(wintry);
  }
  EXPECT_EQ(seen.size(), 2u) << "a dozen rounds draw both a frozen maze and another";
}

}  // namespace
}  // namespace tumbrelin
