#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "minigames/racing/fun_race/fun_game_controller.h"
#include "minigames/racing/fun_race/fun_player.h"
#include "minigames/racing/fun_race/fun_player_controller.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using enum Seat;

FunGameController& Game() { return RoundController::Current<FunGameController>(); }
FunPlayer& Vehicle(Seat seat) { return PlayerOf<FunPlayer>(seat); }
Object& Area(std::string_view name) { return *Scene::Current().Find(name); }

/// Puts a vehicle on an area of the course, as if it had driven there.
void Drive(Driver& drive, Seat seat, std::string_view area) {
  Vehicle(seat).Self().Require<Body>().Teleport(Area(area).Position());
  drive.Wait(0.1f);
}

/// Drives a vehicle off the course, out over the water, and waits until it is back.
void Plunge(Driver& drive, Seat seat) {
  Vehicle(seat).Self().Require<Body>().Teleport({0, -20});
  drive.Wait(FunPlayer::kSplashDelay + 0.05f);
  EXPECT_FALSE(Vehicle(seat).Self().IsActive()) << "gone after the splash";
  drive.Wait(FunPlayerController::kSpawnDelay);
  ASSERT_TRUE(Vehicle(seat).Self().IsActive()) << "back after the respawn";
}

TEST(FunRaceLines, ScoreAtEachLineOnlyAfterItsCheckpointAndOnceAPass) {
  const struct {
    std::vector<std::string_view> areas;
    int points;
  } cases[] = {
      {{"Track1", "Finish2", "Track2", "Finish3", "Track3", "Finish"}, 3},
      {{"Track1", "Finish2", "Track2", "Finish3", "Track3", "Finish", "Track1", "Finish2"}, 4},
      // A line crossed twice, or before its checkpoint, or out of order, scores nothing more.
      {{"Track1", "Finish2", "Track1", "Finish2"}, 1},
      {{"Finish2", "Finish3", "Finish"}, 0},
      {{"Track1", "Finish3", "Track3", "Finish"}, 0},
      // A lap ends only at the finish after the third checkpoint, and the second.
      {{"Track1", "Finish2", "Track3", "Finish"}, 1},
  };
  for (const auto& [areas, points] : cases) {
    SCOPED_TRACE(testing::PrintToString(areas));
    Driver drive;
    StartRound(drive, "FunGame", {.humans = 4, .bots = false});
    for (std::string_view area : areas) Drive(drive, Red, area);
    EXPECT_EQ(Game().ScoreOf(Red), points);
    EXPECT_EQ(Game().ScoreOf(Blue), 0);
  }
}

TEST(FunRaceFalls, AVehicleComesBackAtItsLastLineOrItsStartAndABotDrivesOnFromThatLinesNode) {
  Driver drive;
  StartRound(drive, "FunGame", {.humans = 1});
  const Vec2 start = Vehicle(Red).Self().Position();
  Plunge(drive, Red);
  EXPECT_LT(Distance(Vehicle(Red).Self().Position(), start), 0.3f) << "no line yet: the start";
  EXPECT_EQ(Vehicle(Red).Vehicle->Scale().x, Vehicle(Red).StartScale) << "full size again";
  EXPECT_TRUE(Game().IsDown);

  const struct {
    std::vector<std::string_view> areas;
    std::string_view backAt;
    int node;
  } cases[] = {
      {{"Track1", "Finish2"}, "Finish2", FunPlayer::kFinish2Node},
      {{"Track2", "Finish3"}, "Finish3", FunPlayer::kFinish3Node},
      {{"Track3", "Finish"}, "Finish", 0},
  };
  for (const auto& [areas, backAt, node] : cases) {
    SCOPED_TRACE(backAt);
    for (std::string_view area : areas) Drive(drive, Blue, area);
    Plunge(drive, Blue);
    EXPECT_LT(Distance(Vehicle(Blue).Self().Position(), Area(backAt).Position()), 0.3f);
    EXPECT_EQ(Vehicle(Blue).Respawner->CurNode, node);
    // It stands on the line's node, so it has made for the next by now.
    EXPECT_THAT(Vehicle(Blue).curnode, testing::AllOf(testing::Ge(node), testing::Le(node + 2)));
    drive.Wait(1);
    EXPECT_GT(Vehicle(Blue).MoveSpeed(), 1) << "and drives on";
  }
  EXPECT_EQ(Game().ScoreOf(Blue), 3) << "a fall keeps the points";
}

TEST(FunRaceAchievements, RedWinsDryForOneAndAnyEarlyFallCountsTowardTheOther) {
  for (bool falls : {false, true}) {
    SCOPED_TRACE(falls);
    Driver drive;
    auto& unlocks = NoteUnlocks();
    StartRound(drive, "FunGame", {.humans = 1});
    if (falls) Plunge(drive, Red);
    for (int point = 0; point < 40; ++point) Game().Score(Red);
    ASSERT_TRUE(drive.Until("GameOverPanel", 90));
    EXPECT_EQ(ShownWinners(), std::vector{Red});
    EXPECT_EQ(std::ranges::count(unlocks.numbers, FunGameController::kDryWinAchievement), falls ? 0 : 1);
    EXPECT_EQ(Prefs::Get(Keys::kIsWater), falls ? 1 : 0) << "a fall within the first seconds counts";
  }
}

/// Steers Red along its own path, as a bot would, a few nodes ahead.
void DriveRound(Driver& drive) {
  FunPlayer& red = Vehicle(Red);
  const std::vector<Vec2> path = red.nodes;
  int next = 0;
  while (!Game().IsGameOver()) {
    if (red.Self().IsActive()) {
      const Vec2 here = red.Self().Position();
      // The node nearest to it, among the next few, and then on from it.
      for (int look = 1; look < 6; ++look) {
        const int ahead = (next + look) % std::ssize(path);
        if (Distance(here, path[ahead]) < Distance(here, path[next])) next = ahead;
      }
      const Vec2 aim = path[(next + 2) % std::ssize(path)];
      drive.Stick(Red, Normalized(aim - here));
    } else {
      next = 0;
      for (int node = 0; node < std::ssize(path); ++node) {
        if (Distance(red.Self().Position(), path[node]) < Distance(red.Self().Position(), path[next])) next = node;
      }
    }
    drive.Wait(1.f / 30);
  }
}

TEST(FunRaceRounds, BotsWinInTurnAndAHumanWhoDrivesTheCourseWinsSome) {
  for (std::string_view scene : {"FunGame", "FunGame2"}) {
    SCOPED_TRACE(scene);
    ExpectFairRounds(scene, 100, [](Driver& drive, std::uint64_t) { DriveRound(drive); });
  }
}

}  // namespace
}  // namespace tumbrelin
