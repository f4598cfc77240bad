/*
 * Plays the SnowGame scene through a scripted Driver and checks when stones start, whom they
 * remove, who bowls once out, and how pausing and the saved map counter behave. A test makes a
 * Driver, loads or starts a round, then lets game time pass before reading the scene. The helpers
 * look up the current scene and controller globally, so a round has to be loaded before they are
 * called. Stones are told apart by object name, "Stone" or "StonePlayer".
 */
#include <gmock/gmock.h>

#include "minigames/elimination/desert/desert_game_controller.h"
#include "minigames/elimination/desert/desert_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

DesertGameController& Controller() { return RoundController::Current<DesertGameController>(); }

Object& NextStone(Driver& drive) {
  EXPECT_TRUE(drive.Until("Stone", 6));
  return *Scene::Current().Find("Stone");
}

TEST(Snow, TheSlopeStartsBowlingWithTheCountdown) {
  Driver drive;
  LoadRound(drive, "SnowGame", {.humans = 4, .mode = MatchMode::Board});
  // Subtracting the scene time already spent puts this check at 0.48 s and the next at 0.52 s,
  // either side of the start at 0.5 s.
  drive.Wait(0.48f - Time::SinceSceneStart());
  EXPECT_FALSE(Controller().SimpleStoneSpawner->IsActive());
  drive.Wait(0.04f);
  EXPECT_TRUE(Controller().SimpleStoneSpawner->IsActive());
  EXPECT_FALSE(IsShown("Stone"));
  EXPECT_EQ(drive.Until("Stone", 2), "Stone");
  EXPECT_NEAR(Time::SinceSceneStart(), 0.5f + 1.5f, 0.05f);
}

TEST(Snow, AStoneKnocksOutEveryoneInItsWayAndRollsOn) {
  Driver drive;
  StartRound(drive, "SnowGame", {.humans = 4});
  Object& stone = NextStone(drive);
  // The Ref can still be tested after the stone is gone, which the plain reference cannot.
  const Ref<Object> rolling = stone;
  stone.SetPosition({7, 0});
  const Vec2 way = stone.Right();
  // Both players stand on the stone's own line of travel, so it reaches Red before Blue, the order
  // expected below.
  PlayerOf(Red).Self().SetPosition(Vec2(7, 0) + way * 2.f);
  PlayerOf(Blue).Self().SetPosition(Vec2(7, 0) + way * 4.f);
  drive.Wait(3);
  EXPECT_THAT(Controller().Names(), testing::ElementsAre(Red, Blue));
  EXPECT_TRUE(rolling) << "stopped by the players";
}

TEST(Snow, StonesRollOnAfterTheRoundButPastTheWinner) {
  Driver drive;
  StartRound(drive, "SnowGame", {.humans = 2, .bots = false});
  PlayerOf<DesertPlayer>(Blue).DestroyPlayer();
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  Object& stone = NextStone(drive);
  stone.SetPosition(PlayerOf(Red).Self().Position() - stone.Right() * 1.5f);
  drive.Wait(2);
  EXPECT_TRUE(IsShown("PlayerRed"));
  EXPECT_TRUE(Controller().SimpleStoneSpawner->IsActive());
}

TEST(Snow, ASeatThatIsOutBowlsFromItsOwnSpawnerAndNoOfferToEndTheRound) {
  Driver drive;
  StartRound(drive, "SnowGame");
  EXPECT_TRUE(Controller().SimpleStoneSpawner->IsActive());
  PlayerOf<DesertPlayer>(Red).DestroyPlayer();
  PlayerOf<DesertPlayer>(Green).DestroyPlayer();
  drive.Wait(0.1f);
  EXPECT_TRUE(Controller().StoneSpawner[Red]->IsActive());
  // StoneSpawner is indexed by seat, but the bots' spawners have their own numbering: Green, a bot
  // here, switches on index 1.
  EXPECT_TRUE(Controller().AIStoneSpawner[1]->IsActive());
  EXPECT_FALSE(Controller().AIStoneSpawner[0]->IsActive());
  EXPECT_FALSE(Controller().StoneSpawner[Green]->IsActive()) << "a human's spawner for a bot";
  ASSERT_TRUE(drive.Until("StonePlayer", 4));
  drive.Wait(3.5f);
  EXPECT_FALSE(IsShown("EndGameCanvas"));
}

TEST(Snow, AHumansStonesFollowItsStickUpAndDown) {
  Driver drive;
  StartRound(drive, "SnowGame", {.humans = 2});
  PlayerOf<DesertPlayer>(Blue).DestroyPlayer();
  ASSERT_TRUE(drive.Until("StonePlayer", 5));
  Object& stone = *Scene::Current().Find("StonePlayer");
  stone.SetPosition({8, 0});
  const float before = stone.Position().y;
  drive.Stick(Blue, {0.01f, 1});
  drive.Wait(0.5f);
  EXPECT_GT(stone.Position().y - before, 1.5f);
}

TEST(Snow, NothingRollsOrGathersSpeedWhileTheGameIsPaused) {
  Driver drive;
  StartRound(drive, "SnowGame", {.humans = 4});
  Object& stone = NextStone(drive);
  drive.Wait(0.5f);
  const float speed = Length(stone.Require<Body>().Velocity());
  drive.Tap("PauseGame");
  drive.Wait(0.2f);
  // The place is read 0.2 s after the tap, once the pause has taken hold.
  const Vec2 place = stone.Position();
  drive.Wait(2);
  EXPECT_EQ(stone.Position(), place);
  drive.Tap("ResumeGame");
  drive.Wait(0.1f);
  // The margin allows for speed gained in the 0.1 s since resuming, but not for two seconds' worth
  // of stored pushes.
  EXPECT_LT(Length(stone.Require<Body>().Velocity()), speed * 1.5f) << "pushed while paused";
}

TEST(Snow, TheSlopeCountsOnceTowardsTheWintryMaps) {
  Driver drive;
  drive.Set(Keys::kFrozenMapCount, 3);
  LoadRound(drive, "SnowGame");
  drive.Wait(0.2f);
  EXPECT_EQ(drive.Get(Keys::kFrozenMapCount), 4);
  LoadRound(drive, "SnowGame");
  drive.Wait(0.2f);
  EXPECT_EQ(drive.Get(Keys::kFrozenMapCount), 4) << "counted twice";

  // Clearing the map's own mark makes it countable again, so a total that stays at 8 is due to the
  // second human. The later load with default settings then earns the achievement.
  drive.Set(Keys::FrozenMap("SnowGame"), 0);
  drive.Set(Keys::kFrozenMapCount, 8);
  LoadRound(drive, "SnowGame", {.humans = 2});
  drive.Wait(0.2f);
  EXPECT_EQ(drive.Get(Keys::Achive(9)).value_or(0), 0) << "counted with two humans";
  EXPECT_EQ(drive.Get(Keys::kFrozenMapCount), 8);
  LoadRound(drive, "SnowGame");
  drive.Wait(0.2f);
  EXPECT_NE(drive.Get(Keys::Achive(9)).value_or(0), 0);
}

}  // namespace
}  // namespace tumbrelin
