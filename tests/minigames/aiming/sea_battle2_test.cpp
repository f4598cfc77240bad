/*
 * Plays sea battle rounds and checks how shots, mines, guns and ships act on each other. Most
 * tests start a round without bots, silence the guns and then spawn shots or mines built from the
 * first gun's own, so that what is in the water comes from the test. After a wait they count the
 * balls and mines left and ask the game who is out. The guns are looked up in the current scene,
 * so they can be silenced only once the round has started.
 */
#include <gmock/gmock.h>

#include "minigames/aiming/sea_battle/big_cannon_ball.h"
#include "minigames/aiming/sea_battle/cannon_script.h"
#include "minigames/aiming/sea_battle/sea_battle2_game_controller.h"
#include "minigames/aiming/sea_battle/sea_mine_script.h"
#include "minigames/aiming/sea_battle/ship_player_script.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

SeaBattle2GameController& Game() { return RoundController::Current<SeaBattle2GameController>(); }
ShipPlayerScript& Ship(Seat seat) { return PlayerOf<ShipPlayerScript>(seat); }

std::vector<CannonScript*> Guns() {
  std::vector<CannonScript*> guns;
  // Looks at root objects only, so a gun placed under another object would not be found. The
  // pointers belong to the scene and are good only while it lasts.
  for (Object* root : Scene::Current().Roots()) {
    if (auto* gun = root->Get<CannonScript>()) guns.push_back(gun);
  }
  return guns;
}

void SilenceGuns() {
  // Has to run before time passes, or a gun may already have fired.
  for (CannonScript* gun : Guns()) gun->IsSMove = false;
}

template <class T>
int Count() {
  int count = 0;
  // Uses the search as a walk over the objects: the comma drops the count and gives false, so
  // nothing is ever found and the walk goes on to the end.
  Scene::Current().FindIf([&](Object& object) { return (count += object.Get<T>() != nullptr), false; });
  return count;
}

/// A shot of the first gun's kind, from `from` straight at `to`.
void Fire(bool mine, Vec2 from, Vec2 to) {
  // Only the gun's blueprints are used, so this works with silenced guns too, but the scene must
  // have at least one.
  CannonScript& gun = *Guns().front();
  Scene::Current().Spawn(mine ? gun.CannonMine : gun.CannonBall, from, AngleOf(to - from));
}

TEST(SeaBattle2Shots, SinkWhatTheyMeetAndOnlyMineShotsLeaveMines) {
  Driver drive;
  StartRound(drive, "SeaBattle2", {.humans = 4, .bots = false});
  SilenceGuns();
  const Vec2 blue = Ship(Blue).Self().Position();
  Fire(false, blue + Vec2(-1.5f, 0), blue);
  drive.Wait(0.4f);
  EXPECT_EQ(Game().Names(), std::vector{Blue});
  EXPECT_EQ(Count<seaMineScript>(), 0) << "a strike leaves only the wreck";

  // Into open water: a plain ball splashes, a mine shot leaves a mine where it comes down.
  Fire(false, {0, 0}, {1, 0});
  drive.Wait(2);
  EXPECT_EQ(Count<BigCannonBall>(), 0);
  EXPECT_EQ(Count<seaMineScript>(), 0);
  Fire(true, {0, 0}, {1, 0});
  drive.Wait(2);
  EXPECT_EQ(Count<seaMineScript>(), 1);
  drive.Wait(7);
  EXPECT_EQ(Count<seaMineScript>(), 0) << "it blows up by itself";
}

TEST(SeaBattle2Mines, CreepTowardsAShipAndSinkIt) {
  Driver drive;
  StartRound(drive, "SeaBattle2", {.humans = 4, .bots = false});
  SilenceGuns();
  const Vec2 red = Ship(Red).Self().Position();
  Object& carrier = Scene::Current().Spawn(Guns().front()->CannonMine, {0, 0});
  // The blueprint of a mine is held by the shot that lays it. It is copied out, and the carrier is
  // destroyed before it can come down and leave a mine of its own.
  const Builder mine = carrier.Require<BigCannonBall>().Mine;
  carrier.Destroy();
  Scene::Current().Spawn(mine, red + Vec2(1.6f, 0.9f));
  // Gives the mine up to 15 s to creep about 1.8 units, and stops as soon as Red is out.
  for (int i = 0; i < 30 && !Game().IsOut(Red); ++i) drive.Wait(0.5f);
  EXPECT_TRUE(Game().IsOut(Red));
  EXPECT_EQ(Count<seaMineScript>(), 0);
}

TEST(SeaBattle2Guns, CountDownWithNothingInSightAndFireSoonAfterSeeingAShip) {
  Driver drive;
  StartRound(drive, "SeaBattle2", {.humans = 4, .bots = false});
  for (Seat seat : kSeats) Ship(seat).Self().Require<Body>().Teleport({0, 0});
  CannonScript& gun = *Guns().front();
  // All ships are in the middle, and with so short a sight no gun finds one there.
  for (CannonScript* other : Guns()) other->CheckTarget->checkRadius = 0.1f;
  drive.Wait(CannonScript::kFirstWait[1] + 1);
  EXPECT_LT(gun.ShootTimer, 0) << "it kept counting";
  EXPECT_EQ(Count<BigCannonBall>(), 0) << "and holds its fire with nothing in sight";
  // Only this gun gets its sight back, so exactly one ball is due after the delay.
  gun.CheckTarget->checkRadius = 20;
  drive.Wait(CannonScript::kShootDelay + 0.1f);
  EXPECT_EQ(Count<BigCannonBall>(), 1);
  // The shot starts the timer again at kNextWait[0] or more. The 0.2 s allow for what has been
  // counted down since.
  EXPECT_GE(gun.ShootTimer, CannonScript::kNextWait[0] - 0.2f);
}

TEST(SeaBattle2Ships, TheStickPushesAlongItselfOnlyWhileTheShipIsSlow) {
  Driver drive;
  StartRound(drive, "SeaBattle2", {.humans = 4, .bots = false});
  SilenceGuns();
  Body& body = Ship(Red).Self().Require<Body>();
  body.Teleport({-5, -2.5f});
  drive.Stick(Red, {0.7f, 0.7f});
  float fastest = 0;
  for (int i = 0; i < 30; ++i) {
    drive.Wait(0.05f);
    // Keeps the highest of 30 looks, since the speed may drop between pushes.
    fastest = std::max(fastest, Length(body.Velocity()));
  }
  EXPECT_GT(fastest, 2.5f);
  EXPECT_LT(fastest, ShipPlayerScript::kMostPushedSpeed + 0.3f) << "no push once it is fast";
  // The product of two unit directions: 0.95 allows about 18 degrees between bow and stick.
  EXPECT_GT(Dot(Ship(Red).Self().Right(), Normalized(Vec2(1, 1))), 0.95f) << "it heads along the stick";
  drive.Release(Red);
  drive.Wait(2);
  EXPECT_LT(Length(body.Velocity()), 0.3f) << "it drifts to a stop";
}

/// Red keeps to the open water, clear of the guns' lines and of what they have fired.
void PlayAsDodger(Driver& drive, std::uint64_t) {
  while (!Game().IsGameOver() && !Game().IsOut(Red)) {
    const Vec2 here = Ship(Red).Self().Position();
    // A pull towards the middle that grows with the distance, 3 at 10 units out. The pushes away
    // from danger are added to it.
    Vec2 way = -here * 0.3f;
    for (CannonScript* gun : Guns()) {
      const Vec2 off = here - gun->Self().Position();
      // A gun pushes harder the nearer it is: 3 at 2 units away, nothing from 5 units on.
      way += Normalized(off) * std::max(0.f, 5 - Length(off));
      if (!gun->IsActive) continue;
      const Vec2 line = gun->Self().Right();
      // Takes away the part along the barrel, which leaves how far the ship is to the side of the
      // line of fire.
      const Vec2 aside = off - line * Dot(off, line);
      // A ship exactly on the line has no side to flee to. The added 0.01 gives Normalized a
      // direction there.
      if (Length(aside) < 2.5f) way += Normalized(aside + Vec2(0.01f)) * 3.f;
    }
    Scene::Current().FindIf([&](Object& object) {
      if (object.Get<BigCannonBall>() || object.Get<seaMineScript>()) {
        const Vec2 off = here - object.Position();
        if (Length(off) < 4) way += Normalized(off) * (4 - Length(off));
      }
      return false;
    });
    // When the pushes nearly cancel out, the stick gets only a slight tilt and not a full push in
    // a chance direction.
    Vec2 tilt = Length(way) > 0.3f ? Normalized(way) : Vec2(0.05f, 0.05f);
    if (tilt.x == 0) tilt.x = 0.01f;
    if (tilt.y == 0) tilt.y = 0.01f;
    drive.Stick(Red, tilt);
    drive.Wait(0.1f);
  }
  // The loop also ends when Red is sunk while the others play on, so the stick must not stay held.
  drive.Release(Red);
}

TEST(SeaBattle2Rounds, BotsWinInTurnAndADodgerCanOutlastThem) { ExpectFairRounds("SeaBattle2", 240, PlayAsDodger); }

}  // namespace
}  // namespace tumbrelin
