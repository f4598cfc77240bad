/*
 * Plays the SeaBattle scene through a simulated stick and checks where balls land, when a cannon
 * fires, how sinkings score, which ships bots go for and who wins over many rounds. The tests that
 * need a quiet field start a round, call EmptyBay, and moor ships of their own before time runs
 * on. A shot comes either from the stick, through aiming and loading, or from FireBall, which puts
 * a ball straight into the scene. Ships and balls share one naming scheme by colour, so code that
 * looks a name up must know which of the two it can meet.
 */
#include <gmock/gmock.h>

#include "core/minigame/props/shark_script.h"
#include "core/session/keys.h"
#include "minigames/aiming/sea_battle/cannon_ball_script.h"
#include "minigames/aiming/sea_battle/sea_battle_controller.h"
#include "minigames/aiming/sea_battle/sea_battle_player.h"
#include "minigames/aiming/sea_battle/sea_battle_tags.h"
#include "minigames/aiming/sea_battle/ship_spawner.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

SeaBattleController& Game() { return RoundController::Current<SeaBattleController>(); }
SeaBattlePlayer& Sling(Seat seat) { return PlayerOf<SeaBattlePlayer>(seat); }

/// Stops the ships and clears the bay, so that a test places its own.
void EmptyBay() {
  // The spawner stops first, since a routine still running could put a new ship into the bay after
  // the loop below has cleared it.
  Scene::Current().Find("ShipSpawner")->Require<ShipSpawner>().StopRoutines();
  for (Seat colour : kSeats) {
    while (Object* ship = Scene::Current().Find(SeaBattleTags::ShipOf(colour))) {
      // The new name takes the ship out of the next Find. The loop thus moves on to another ship
      // even if a destroyed object stays in the scene until the end of the step.
      ship->SetName("Gone");
      ship->Destroy();
    }
  }
}

/// A ship of `colour` that lies still at `place`.
Object& MooredShip(Seat colour, Vec2 place) {
  // Built from the spawner's own template for the colour, so that what a ball meets here is what
  // the spawner would launch. Path and speed are set before the caller lets any frame run.
  const Builder& build = Scene::Current().Find("ShipSpawner")->Require<ShipSpawner>().Templates[colour];
  Object& ship = Scene::Current().Spawn(build, place);
  SharkScript& sails = ship.Require<SharkScript>();
  sails.Path = Scene::Current().Find("Path");
  sails.speed = 0;
  return ship;
}

// Skips the stick, the draw and the reload, so shots may follow each other faster than a cannon
// loads. Only the direction from `from` to `to` counts, not the distance. The ball bears its
// shooter's colour in its name, and the strikes below are scored to that seat.
void FireBall(Seat shooter, Vec2 from, Vec2 to) {
  Scene::Current().Spawn(Sling(shooter).CannonBall, from, AngleOf(to - from)).SetName(SeaBattleTags::ShipOf(shooter));
}

/// Pulls Red's stick away from `target` until the cannon faces it, and lets go. The stick is never exactly on an axis.
void AimAndShoot(Driver& drive, Vec2 target) {
  SeaBattlePlayer& red = Sling(Red);
  const Vec2 way = Normalized(target - red.Self().Position());
  // Pulls for at least 10 frames, even if the cannon already faces the target, and for at most
  // 120, which is two seconds. A dot product of 0.9999 means within about 0.8 degrees. When the
  // frames run out it lets go all the same, and the distance check in the test then shows the
  // miss.
  for (int frame = 0; frame < 120 && (frame < 10 || Dot(red.Self().Right(), way) < 0.9999f); ++frame) {
    drive.Stick(Red, -way + Vec2(0.001f));
    drive.Wait(1.f / 60);
  }
  drive.Release(Red);
}

TEST(SeaBattleSling, TheBallComesDownWhereTheAimLineEnds) {
  Driver drive;
  StartRound(drive, "SeaBattle", {.humans = 4, .bots = false});
  EmptyBay();
  for (Vec2 target : {Vec2(2, 1), Vec2(-3, 2.5f), Vec2(6, -2)}) {
    SCOPED_TRACE(target.x);
    drive.Wait(SeaBattlePlayer::kReloadTime);
    AimAndShoot(drive, target);
    // Read after the stick is let go but before another frame runs, so the mark still stands where
    // the aim line ended for this shot.
    const Vec2 shown = Scene::Current().Find("PlayerRed")->At("Landing").Position();
    drive.Wait(1.f / 60);
    Object* ball = Scene::Current().Find("ShipRed");
    ASSERT_TRUE(ball) << "it fired on letting go";
    Vec2 last = ball->Position();
    // Follows the ball until it is gone from the scene. `last` is then its place at the last frame
    // it was seen, up to one frame short of the end, which the tolerance of 0.2 has to cover.
    while ((ball = Scene::Current().Find("ShipRed"))) {
      last = ball->Position();
      drive.Wait(1.f / 60);
    }
    EXPECT_LT(Distance(last, shown), 0.2f);
  }
}

TEST(SeaBattleSling, DrawsOnlyInPlayAndFiresOnlyWhenLoaded) {
  Driver drive;
  LoadRound(drive, "SeaBattle", {.humans = 4, .bots = false});
  drive.Stick(Red, {0.7f, 0.7f});
  drive.Wait(0.5f);
  EXPECT_FALSE(Sling(Red).isFire) << "before play";
  // The stick has been held since before play and is not moved again, so the draw must begin by
  // itself once the countdown is over.
  drive.Wait(RoundController::Current().StartDelay);
  EXPECT_TRUE(Sling(Red).isFire);
  drive.Release(Red);
  drive.Wait(0.1f);
  EXPECT_FALSE(Sling(Red).IsReady) << "it fired";
  // Pulled and let go again while it reloads: nothing.
  drive.Stick(Red, {0.7f, 0.7f});
  drive.Wait(0.3f);
  drive.Release(Red);
  drive.Wait(0.1f);
  int balls = 0;
  // The comma expression counts a ball and then yields false, so FindIf never stops early and
  // visits the whole scene.
  Scene::Current().FindIf([&](Object& object) { return (balls += object.Get<CannonBallScript>() != nullptr), false; });
  EXPECT_EQ(balls, 1) << "one shot for one load";
  drive.Wait(SeaBattlePlayer::kReloadTime);
  EXPECT_TRUE(Sling(Red).IsReady);
  EXPECT_FALSE(Sling(Red).isFire);
}

TEST(SeaBattleShips, OwnColourCostsAPointAndOthersScoreOne) {
  Driver drive;
  StartRound(drive, "SeaBattle", {.humans = 4, .bots = false});
  EmptyBay();
  // The scores are running totals for Red, not the worth of one strike: Blue gives 1, three Red
  // ships take it to 0, -1 and -2, and Green brings it back to -1. The second Red ship shows that
  // the total may fall below zero.
  const struct {
    Seat ship;
    int score;
  } strikes[] = {{Blue, 1}, {Red, 0}, {Red, -1}, {Red, -2}, {Green, -1}};
  for (const auto& strike : strikes) {
    // The Ref turns empty when its ship is destroyed, which is how the check below tells a sunk
    // ship from a missed one.
    const Ref<Object> ship = MooredShip(strike.ship, {0, -4});
    FireBall(Red, {-3, -4}, {0, -4});
    drive.Wait(0.5f);
    EXPECT_FALSE(ship) << "sunk";
    EXPECT_EQ(Game().ScoreOf(Red), strike.score) << NameOf(strike.ship);
  }
  Game().GameOver();
  MooredShip(Blue, {0, -4});
  FireBall(Red, {-3, -4}, {0, -4});
  drive.Wait(0.5f);
  EXPECT_EQ(Game().ScoreOf(Red), -1) << "nothing counts after the end";
}

TEST(SeaBattleBots, DrawWithinReachAndFireOnlyWhenNear) {
  Driver drive;
  StartRound(drive, "SeaBattle", {.humans = 3});
  EmptyBay();
  SeaBattlePlayer& bot = Sling(Yellow);
  drive.Wait(SeaBattlePlayer::kReloadTime);
  ASSERT_TRUE(bot.IsReady) << "a bot loads once from the start";
  // Aside from the harbour in the middle, whose ships the balls fly over.
  const Vec2 from = bot.Self().Position(), way = Rotated(Normalized(-from), 40);
  // One ship is moved closer step by step. At 8.5 units the bot leaves it alone, at 6.5 it draws
  // and holds, and at 5 it lets go, so both of its limits are bracketed without being named.
  Object& ship = MooredShip(Red, from + way * 8.5f);
  drive.Wait(1.5f);
  EXPECT_FALSE(bot.isFire) << "too far to draw";
  ship.SetPosition(from + way * 6.5f);
  drive.Wait(0.5f);
  EXPECT_TRUE(bot.isFire);
  EXPECT_TRUE(bot.IsReady) << "drawn, not fired";
  ship.SetPosition(from + way * 5.f);
  drive.Wait(0.5f);
  EXPECT_FALSE(bot.IsReady) << "fired when near";
  drive.Wait(0.6f);
  EXPECT_EQ(Game().ScoreOf(Yellow), 1);
}

TEST(SeaBattleShips, InTheHarbourMouthAreOutOfReachOfEveryBall) {
  Driver drive;
  StartRound(drive, "SeaBattle", {.humans = 3});
  EmptyBay();
  SeaBattlePlayer& bot = Sling(Yellow);
  drive.Wait(SeaBattlePlayer::kReloadTime);
  const Vec2 harbour = Scene::Current().Find("ShipSpawner")->Position();
  const Vec2 from = bot.Self().Position(), way = Normalized(harbour - from);
  // Within a bot's drawing reach, but still in the harbour's mouth.
  const Ref<Object> ship = MooredShip(Green, harbour + way * 0.5f);
  // The ship lies on the far side of the harbour from the bot, beyond the reach at which it fires.
  // Were it nearer, a shot from Yellow could blur what the ball from Red shows.
  ASSERT_GT(Distance(ship->Position(), from), SeaBattlePlayer::kShootReach);
  drive.Wait(1.5f);
  EXPECT_FALSE(bot.isFire) << "a bot lets it be";
  FireBall(Red, ship->Position() - Vec2(3, 0), ship->Position());
  drive.Wait(1);
  ASSERT_TRUE(ship) << "a ball flies over it";
  EXPECT_EQ(Game().ScoreOf(Red), 0);

  ship->SetPosition(harbour - way * 3.5f);
  FireBall(Red, ship->Position() - Vec2(3, 0), ship->Position());
  drive.Wait(1);
  EXPECT_FALSE(ship) << "out of the mouth";
  EXPECT_EQ(Game().ScoreOf(Red), 1);
}

TEST(SeaBattleAchievement, SumsRedsScoresOverSoloRoundsUntilItUnlocks) {
  Driver drive;
  // Starts close to the goal to keep the test short. The first round adds four sinkings less one
  // own ship, 140 + 4 - 1 = 143, and stays locked; the second adds 7 and makes 150, which unlocks
  // it.
  drive.Set(Keys::kSeaAchieveCount, 140);
  StartRound(drive, "SeaBattle");
  for (int i = 0; i < 4; ++i) Game().ShipSunk(Red, Blue);
  Game().ShipSunk(Red, Red);
  Game().GameOver();
  EXPECT_EQ(Prefs::Get(Keys::kSeaAchieveCount), 143);
  EXPECT_FALSE(Prefs::IsSet(Keys::Achive(SeaBattleController::kAchievement)));

  StartRound(drive, "SeaBattle");
  for (int i = 0; i < 7; ++i) Game().ShipSunk(Red, Green);
  Game().GameOver();
  EXPECT_TRUE(Prefs::IsSet(Keys::Achive(SeaBattleController::kAchievement)));

  drive.Set(Keys::kSeaAchieveCount, 0);
  StartRound(drive, "SeaBattle", {.humans = 2});
  Game().ShipSunk(Red, Green);
  Game().GameOver();
  EXPECT_EQ(Prefs::Get(Keys::kSeaAchieveCount), 0) << "only with one human";
}

/// Red aims at the nearest ship of another colour and lets go once the cannon points there.
void PlayAsGunner(Driver& drive, std::uint64_t) {
  SeaBattlePlayer& red = Sling(Red);
  while (!Game().IsGameOver()) {
    const Vec2 from = red.Self().Position();
    Object* best = nullptr;
    Scene::Current().FindIf([&](Object& object) {
      const std::optional<Seat> colour = SeaBattleTags::SeatOfShip(object.Name());
      // Balls carry ship names too, so the name alone is not enough: the SharkScript tells a ship
      // from a ball. Ships already marked for destruction are passed over, or Red would aim at a
      // wreck.
      if (colour && *colour != Red && object.Get<SharkScript>() && !object.IsDoomed() &&
          (!best || Distance(object.Position(), from) < Distance(best->Position(), from))) {
        best = &object;
      }
      return false;
    });
    // `best` is a plain pointer, good only until time runs again, so it is looked up anew on each
    // pass of the loop.
    if (!best || Distance(best->Position(), from) > 7.5f || !red.IsReady) {
      drive.Release(Red);
      drive.Wait(0.05f);
      continue;
    }
    const Vec2 way = Normalized(best->Position() - from);
    drive.Stick(Red, -way + Vec2(0.001f));
    drive.Wait(1.f / 60);
    // 0.998 allows about 3.6 degrees, wider than in AimAndShoot, because these ships move on while
    // the cannon turns. Letting go before isFire is set would waste the pull.
    if (Dot(red.Self().Right(), way) > 0.998f && red.isFire) drive.Release(Red);
    drive.Wait(1.f / 60);
  }
}

TEST(SeaBattleRounds, BotsWinInTurnAndAGunnerWhoAimsAtShipsCanBeatThem) {
  ExpectFairRounds("SeaBattle", 65, PlayAsGunner);
}

TEST(SeaBattleRounds, NoBotSeatTakesMostRoundsBehindAnIdleHuman) {
  // The bots sank most ships as they put out, from a harbour nearer the top shores, and the rest in the order that
  // the one way round passed the shores: Blue won 12 rounds of 20 and Yellow 4.
  const PerSeat<int> wins = WinsWithRedIdle("SeaBattle", 65, 20);
  // Of 20 rounds each bot must win at least 2 and at most 10, so none may take more than half.
  for (Seat bot : {Blue, Green, Yellow}) {
    EXPECT_THAT(wins[bot], testing::AllOf(testing::Ge(2), testing::Le(10))) << NameOf(bot);
  }
}

}  // namespace
}  // namespace tumbrelin
