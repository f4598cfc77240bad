/*
 * Checks the ghost rounds, in which a seat that is caught goes out and comes back as a ghost that
 * hunts the others. Catches are staged by teleporting a ghost onto a seat once the first ghost has
 * come, and the step that follows turns touch into catch. The tests then compare the controller's
 * list of ghosts, the order of seats out and the result. Whole rounds in three scenes, with an
 * idle Red and a fleeing Red, check fairness, and the maze test records where the walls of
 * successive waves stand.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/session/achievement_gate.h"
#include "minigames/elimination/ghost/ghost_ai_player.h"
#include "minigames/elimination/ghost/ghost_game_controller.h"
#include "minigames/elimination/ghost/maze_controller.h"
#include "minigames/kit/arena.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

GhostGameController& Game() { return RoundController::Current<GhostGameController>(); }
Object& Seated(Seat seat) { return Game().Player[seat]->Self(); }

/// Waits until the first ghost has come.
void UntilTheGhost(Driver& drive) {
  // Up to 120 frames, two seconds, pass before the assertion fails. Tests must come through here
  // before they ask for a ghost by name.
  for (int frame = 0; frame < 120 && Game().Ghosts.empty(); ++frame) drive.Wait(1.f / 60);
  ASSERT_FALSE(Game().Ghosts.empty());
}

// Returns null if there is no such ghost, which tests use to show that a seat was not turned.
// Empty entries in the list are passed over.
GhostAiPlayer* GhostOf(std::string_view name) {
  for (const Ref<GhostAiPlayer>& ghost : Game().Ghosts) {
    if (ghost && ghost->Self().Name() == name) return &*ghost;
  }
  return nullptr;
}

/// Sets a ghost down on a seat, as if it had caught up with it.
void Touch(GhostAiPlayer& ghost, Seat seat) { ghost.Self().Require<Body>().Teleport(Seated(seat).Position()); }

/// Red runs from the nearest ghost, and from the fence.
void RunFromGhosts(Driver& drive) {
  while (!Game().IsGameOver() && Game().Player[Red]) {
    const Vec2 place = Seated(Red).Position();
    Vec2 away{0.02f, 0.03f};  // A thumb is never quite on an axis.
    for (const Ref<GhostAiPlayer>& ghost : Game().Ghosts) {
      if (!ghost || !ghost->Self().IsActive()) continue;
      const Vec2 from = place - ghost->Self().Position();
      // Kept at 0.1 or more, as a ghost right on top of Red would otherwise cause a division by
      // zero.
      const float distance = std::max(Length(from), 0.1f);
      // The push has a strength of one over the distance: a ghost 0.5 away adds 2, one that is 2
      // away adds 0.5. The nearest ghost therefore outweighs the rest.
      away += from / (distance * distance);
    }
    const Bounds field = kWalkingField;
    // Nothing from 1.5 units inwards, rising to 3 at the fence itself; a gap of 0.5 gives 2. The
    // near and far sides are subtracted below, so each pushes towards the middle.
    const auto fence = [](float gap) { return gap < 1.5f ? (1.5f - gap) * 2 : 0.f; };
    away += Vec2(fence(place.x - field.min.x) - fence(field.max.x - place.x),
                 fence(place.y - field.min.y) - fence(field.max.y - place.y));
    drive.Stick(Red, Normalized(away));
    drive.Wait(0.05f);
  }
}

TEST(GhostRounds, AreFairInEveryPlaceAndOverWithinAMinuteOrSo) {
  constexpr int kSeeds = 20;
  for (std::string_view scene : {"Ghost", "Ghost2", "Ghost3"}) {
    SCOPED_TRACE(scene);
    PerSeat<int> wins{};
    std::vector<float> lengths;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      Driver drive({.seed = seed});
      LoadRound(drive, scene);
      ASSERT_TRUE(drive.Until("GameOverPanel", 240)) << "seed " << seed;
      for (Seat winner : ShownWinners()) ++wins[winner];
      lengths.push_back(Time::SinceSceneStart());
    }
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
    EXPECT_LE(wins[Red], 2) << "an idle human";
    // Only the median is needed, so a partial sort to the middle element will do. A few long
    // rounds may pass the minute without failing the test.
    std::ranges::nth_element(lengths, lengths.begin() + kSeeds / 2);
    EXPECT_LE(lengths[kSeeds / 2], 60);

    int humanWins = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      Driver drive({.seed = seed});
      StartRound(drive, scene);
      RunFromGhosts(drive);
      // A round counts only if Red wins alone. The bounds below ask for at least two wins and at
      // least one loss in 20.
      humanWins += drive.Until("GameOverPanel", 240) && ShownWinners() == std::vector{Red};
    }
    EXPECT_GT(humanWins, 1);
    EXPECT_LT(humanWins, kSeeds);
  }
}

TEST(GhostCatches, TurnASeatIntoOneGhostOfItsOwnKindAndCountRedsCatchesAlone) {
  Driver drive({.seed = 3});
  const Unlocks& unlocks = NoteUnlocks();
  // One short of the goal, so that a single catch of Red unlocks the achievement.
  drive.Set(Keys::kGhostAchieveCount, GhostAiPlayer::kCatches - 1);
  StartRound(drive, "Ghost");
  UntilTheGhost(drive);
  GhostAiPlayer& first = *GhostOf("Ghost");
  Touch(first, Blue);
  drive.Wait(0.1f);
  ASSERT_THAT(Game().Names(), ElementsAre(Blue));
  GhostAiPlayer* blue = GhostOf("GhostBlue");
  ASSERT_NE(blue, nullptr);
  EXPECT_TRUE(blue->IsAIPlayer);

  // Two ghosts on one seat in the same step make one ghost of it.
  Touch(first, Green);
  Touch(*blue, Green);
  drive.Wait(0.1f);
  EXPECT_THAT(Game().Names(), ElementsAre(Blue, Green));
  // The first ghost, Blue's and Green's. A fourth would mean that the two simultaneous touches
  // each made one of Green.
  EXPECT_EQ(Game().Ghosts.size(), 3u);

  Touch(first, Red);
  drive.Wait(0.1f);
  GhostAiPlayer* red = GhostOf("GhostRed");
  ASSERT_NE(red, nullptr);
  // Red is a human, so its ghost is steered by its own seat, whereas the one made of the bot Blue
  // moved by itself.
  EXPECT_FALSE(red->IsAIPlayer);
  EXPECT_EQ(red->Steerer, Red);
  EXPECT_THAT(unlocks.numbers, ElementsAre(GhostAiPlayer::kAchievement));
  // Yellow is left, and wins.
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(ShownWinners(), std::vector{Yellow});
}

TEST(GhostCatches, OfTwoHumansWithoutBotsAreBothSteeredAndNoneComesOnceTheRoundIsOver) {
  Driver drive({.seed = 3});
  StartRound(drive, "Ghost2", {.humans = 2, .bots = false});
  UntilTheGhost(drive);
  EXPECT_FALSE(IsShown("PlayerGreen"));
  Touch(*GhostOf("Ghost"), Blue);
  drive.Wait(0.1f);
  ASSERT_NE(GhostOf("GhostBlue"), nullptr);
  EXPECT_FALSE(GhostOf("GhostBlue")->IsAIPlayer);
  ASSERT_TRUE(Game().IsGameOver());
  // The round ended with Blue's catch, so this touch must leave Red as it is and add no ghost.
  Touch(*GhostOf("Ghost"), Red);
  drive.Wait(0.5f);
  EXPECT_TRUE(IsShown("PlayerRed"));
  EXPECT_EQ(GhostOf("GhostRed"), nullptr);
}

TEST(GhostCatches, OfTheLastTwoInOneStepAreATieWorthNothing) {
  Driver drive({.seed = 5});
  for (Seat seat : kSeats) drive.Set(Keys::NewCount(seat), 9);
  StartRound(drive, "Ghost", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  UntilTheGhost(drive);
  GhostAiPlayer& first = *GhostOf("Ghost");
  Seated(Blue).Require<Body>().Teleport(Seated(Red).Position() + Vec2(0.7f, 0));
  drive.Wait(0.05f);
  // Blue stands 0.7 to the right of Red, so the point 0.35 along is midway and the ghost touches
  // both in the same step. Two catches in turn would end the round with a winner instead of a tie.
  first.Self().Require<Body>().Teleport(Seated(Red).Position() + Vec2(0.35f, 0));
  drive.Wait(0.1f);
  ASSERT_TRUE(Game().IsGameOver());
  EXPECT_TRUE(IsShown("GameOverTie"));
  EXPECT_TRUE(ShownWinners().empty());
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 0, 0}));
}

TEST(GhostMaze, RaisesTheFirstWaveFirstThenEachOtherOnceBeforeAnyComesAgain) {
  // Outlives the loop so that the second seed's opening wave can be compared with that of the
  // first.
  std::optional<std::vector<std::pair<float, float>>> firstWave;
  for (std::uint64_t seed : {1, 2}) {
    Driver drive({.seed = seed});
    StartRound(drive, "Ghost3", {.humans = 4, .bots = false});
    // The ghost stays where it comes, so that the round and its waves go on.
    UntilTheGhost(drive);
    GhostOf("Ghost")->IsSMove = false;
    std::vector<std::vector<std::pair<float, float>>> waves;
    int seen = 0;
    while (waves.size() < 6 && !Game().IsGameOver()) {
      drive.Wait(0.1f);
      // The count goes up with each wave, so a change since the last look marks a new one. Looking
      // every 0.1 s must be faster than waves follow each other.
      const int raised = Scene::Current().Find("MazeController")->Require<MazeController>().HazartCount;
      if (raised == seen) continue;
      seen = raised;
      std::vector<std::pair<float, float>> walls;
      for (const Ref<Object>& wall : Scene::Current().FindAllWithTag("Maze")) {
        walls.emplace_back(wall->Position().x, wall->Position().y);
      }
      // Sorted, so that two waves with walls in the same places compare equal in whatever order
      // the scene returns them.
      std::ranges::sort(walls);
      waves.push_back(walls);
    }
    ASSERT_EQ(waves.size(), 6u);
    if (!firstWave) firstWave = waves.front();
    EXPECT_EQ(waves.front(), *firstWave);
    const std::set<std::vector<std::pair<float, float>>> distinct(waves.begin(), waves.begin() + 5);
    EXPECT_EQ(distinct.size(), 5u);
    // The sixth wave repeats the second and not the first: with waves A to E the order is A B C D
    // E B, so the opening wave stays out of the cycle.
    EXPECT_EQ(waves[5], waves[1]);
  }
}

}  // namespace
}  // namespace tumbrelin
