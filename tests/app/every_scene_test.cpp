/*
 * Plays every listed mini-game to its end and checks what follows, then checks that rounds are
 * repeatable and that the catalogue and the scene names agree with the scenes there are. The
 * parameterised tests take their names from the scene list, so a scene added there is tested
 * without further work.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/scene_list.h"
#include "core/catalogue/mini_games_data.h"
#include "core/session/wallet.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

std::vector<std::string> MiniGameNames() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : MiniGameScenes()) names.push_back(scene.name);
  return names;
}

/// Where everything stands, as the driver reports it.
std::string Snapshot(Driver& drive) { return drive.Run("tree"); }

class EveryMiniGame : public testing::TestWithParam<std::string> {};

TEST_P(EveryMiniGame, PlaysToItsEndPanelAndRestarts) {
  Driver drive({.seed = 5});
  LoadRound(drive, GetParam());
  // Taken before play, so that the reward can be checked as a difference.
  const int coins = Wallet::Coins();
  drive.Monkey(MonkeyMode::Seats);
  ASSERT_TRUE(PlayToGameOver(drive));
  // Exactly one of the two must hold: there are winners, or the tie is shown.
  EXPECT_NE(ShownWinners().empty(), !IsShown("GameOverTie"));

  ASSERT_TRUE(drive.Until("GameEndButtons", 10));
  // At least 15 coins more than before; a round may pay more.
  EXPECT_GE(Wallet::Coins(), coins + 15);
  // The music has stopped, and the place's own sound goes on under the panel.
  EXPECT_FALSE(RoundController::Current().BGMusic->IsActive());
  const Object* ambience = Scene::Current().Find("Ambience");
  ASSERT_TRUE(ambience);
  EXPECT_TRUE(ambience->Require<AudioSource>().IsPlaying());
  drive.Wait(0.5f);
  drive.Tap("EndGameQuick/RestartButton");
  drive.Wait(2);
  EXPECT_FALSE(RoundController::Current().IsGameOver());
}

TEST_P(EveryMiniGame, TheSameSeedGivesTheSameRound) {
  // Each call builds a fresh driver, so nothing but the seed differs between the rounds compared.
  const auto play = [](std::uint64_t seed) {
    Driver drive({.seed = seed});
    drive.Set(Keys::kUseRightSide, 1);
    LoadRound(drive, GetParam(), {.humans = 2});
    drive.Monkey(MonkeyMode::Seats);
    drive.Wait(6);
    return Snapshot(drive);
  };
  const std::string first = play(1);
  // Comparing inside `EXPECT_TRUE` keeps two whole scene trees out of the failure message.
  EXPECT_TRUE(first == play(1));
  // Guards against a snapshot that never changes, which would pass the line above.
  EXPECT_FALSE(first == play(2));
}

// The scene name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryMiniGame, testing::ValuesIn(MiniGameNames()),
                         [](const auto& info) { return info.param; });

TEST(Catalogue, ListsEveryMiniGameSceneAndNothingThatIsMissing) {
  Driver drive;
  std::set<std::string> listed;
  const auto check = [&](const std::vector<SceneInfo>& scenes) {
    for (const SceneInfo& scene : scenes) {
      listed.insert(scene.scene);
      EXPECT_TRUE(Scenes::Exists(scene.scene)) << scene.scene;
      EXPECT_TRUE(Picture::Exists(scene.icon)) << scene.icon;
    }
  };
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    EXPECT_TRUE(Picture::Exists(game.icon)) << game.icon;
    check(game.scenes);
  }
  for (const SpecialInfo& set : MiniGamesData::Instance().SpecialInfos()) check(set.scenes);
  // The catalogue may list further scenes, but each mini-game scene must be among them.
  EXPECT_THAT(listed, testing::IsSupersetOf(MiniGameNames()));
}

TEST(SceneNames, FindAScenesOwnNameOrAGamesIdInAnyLetterCase) {
  Driver drive;
  // A game's id leads to one scene, as "tank" does to "TankMap1"; a mere beginning of a name, such
  // as "ham", finds nothing.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"Sumo2", "Sumo2"},         {"sumo2", "Sumo2"},       {"TANKMAP3", "TankMap3"},
      {"hammer", "HammerGame"},   {"Hammer", "HammerGame"}, {"tank", "TankMap1"},
      {"BoardGame", "BoardGame"}, {"ham", std::nullopt},    {"", std::nullopt},
  };
  for (const auto& [asked, found] : cases) EXPECT_EQ(FindScene(asked), found) << asked;
}

}  // namespace
}  // namespace tumbrelin
