/*
 * Checks the props and hazards of the minigames by running the game frame by frame until something
 * happens and measuring how long it took. Each test builds only the objects that its prop needs,
 * sets the prop's fields and then watches positions and active states. Times and distances are
 * compared with a margin, because changes are seen only at whole frames.
 */
#include <gtest/gtest.h>

#include "core/minigame/hit_controller.h"
#include "core/minigame/props/crab_script.h"
#include "core/minigame/props/paths.h"
#include "core/minigame/props/rocket_teleporter.h"
#include "core/minigame/props/shark_script.h"
#include "engine/engine.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

class Props : public testing::Test {
 protected:
  /// Seconds until something is so, or 60.
  float Until(const std::function<bool()>& isSo) {
    // Gives zero if it is so already; a result of about 60 means that it never happened.
    float seconds = 0;
    for (; !isSo() && seconds < 60; seconds += Time::kFrame) runtime.RunFrame();
    return seconds;
  }

  Runtime runtime;
  Scene& scene = Scene::Current();
};

TEST_F(Props, EachKindOfHitBringsThePlayerBackInItsTimeAndPlace) {
  Object& player = scene.Add("Player", {1, 2});
  HitController& hits = scene.Add("Hits").Add<HitController>();
  hits.Player = player;
  hits.IsBoardGame = true;
  hits.StickmanPrefab = scene.Add("Limp").SetActive(false);
  hits.SpawnAnimation = scene.Add("Spawn").SetActive(false);
  hits.HomeTransform = scene.Add("Home", {5, 0});
  hits.CemeteryTransform = scene.Add("Cemetery", {-5, 0});
  // Takes the hit as a member pointer, so that the three kinds go through the same checks. It
  // expects the player at (1, 2), which holds until the prison hit sends it home.
  const auto secondsDown = [&](void (HitController::*hit)()) {
    (hits.*hit)();
    EXPECT_TRUE(hits.StickmanPrefab->IsActive());
    EXPECT_EQ(hits.StickmanPrefab->Position(), Vec2(1, 2));
    const float seconds = Until([&] { return player.IsActive(); });
    EXPECT_FALSE(hits.StickmanPrefab->IsActive());
    return seconds;
  };
  EXPECT_NEAR(secondsDown(&HitController::StickmanHit), 1.5f, 0.05f);
  EXPECT_NEAR(secondsDown(&HitController::StickmanHitMoney), 3.5f, 0.05f);
  EXPECT_NEAR(secondsDown(&HitController::PrisonHit), 2.5f, 0.05f);
  EXPECT_EQ(player.Position(), Vec2(5, 0));
  // The spawn effect starts with the comeback and outlasts it by a second and a half.
  EXPECT_NEAR(Until([&] { return !hits.SpawnAnimation->IsActive(); }), 1.5f, 0.05f);

  bool restored = false;
  hits.RestoreHealth = {player, [&] { restored = true; }};
  // Called directly, because the player is now at home and the helper above would look for the
  // limp figure at (1, 2).
  hits.StickmanHit();
  hits.MoveToCemetery();
  // Going to the cemetery makes the wait 3 seconds instead of the 1.5 of the hit alone.
  EXPECT_NEAR(Until([&] { return player.IsActive(); }), 3, 0.05f);
  EXPECT_EQ(player.Position(), Vec2(-5, 0));
  EXPECT_TRUE(restored);
}

TEST_F(Props, ASecondHitWhileDownKeepsTheFirstComebackAndAddsItsOwn) {
  Object& player = scene.Add("Player", {1, 2}).SetRotation(30);
  HitController& hits = scene.Add("Hits").Add<HitController>();
  hits.Player = player;
  hits.StickmanPrefab = scene.Add("Limp").SetActive(false);
  hits.StickmanHit();
  EXPECT_EQ(hits.StickmanPrefab->Rotation(), 30);
  runtime.RunFor(1);
  hits.StickmanHit();
  // The first hit's 1.5 seconds go on running: one has passed, so half a second is left.
  EXPECT_NEAR(Until([&] { return player.IsActive(); }), 0.5f, 0.05f);
  EXPECT_EQ(player.Position(), Vec2(1, 2));
  EXPECT_FALSE(hits.StickmanPrefab->IsActive());
  // The second hit's own comeback is due 2.5 seconds after the first hit; this runs to about 2.7,
  // past it, to show that it does no harm to a player who is already up.
  runtime.RunFor(1.2f);
  EXPECT_TRUE(player.IsActive());
  EXPECT_FALSE(hits.StickmanPrefab->IsActive());
}

TEST_F(Props, AHazardWaitsForAPlayerAndThenLoopsItsPath) {
  MoveOnPathScript& hazard = scene.Add("Hazard").Add<MoveOnPathScript>();
  hazard.PathToFollow = AddPath(scene.Add("Path"), {{4, 0}, {4, 4}, {0, 4}});
  hazard.speed = 3;
  scene.Add("Tripwire").CircleTrigger(1).Add<HazardTrigger>().MS = hazard;
  // In the tripwire but without the Player tag, so the hazard must not start.
  scene.Add("Ball").Circle(0.1f).With<Body>();
  runtime.RunFor(0.5f);
  EXPECT_EQ(hazard.Self().Position(), Vec2(0));

  scene.Add("Runner").SetTag("Player").Circle(0.1f).With<Body>();
  for (const int next : {1, 2, 0, 1}) {
    // Read before the id moves on, so that the distance below is to the point being left, not to
    // the next one.
    const Vec2 waypoint = hazard.PathToFollow->path_objs[hazard.CurrentWayPointID]->Position();
    Until([&] { return hazard.CurrentWayPointID == next; });
    // The hazard moves on to its next point almost one unit early, which cuts the corners of its
    // path.
    EXPECT_NEAR(Distance(hazard.Self().Position(), waypoint), 0.95f, 0.06f);
  }
}

TEST_F(Props, AShipTurnsForItsNextPointEarlyAndEndsAtTheFinish) {
  // Held as a Ref because the ship is destroyed at the finish, and the Ref then turns empty.
  const Ref<SharkScript> ship = scene.Add("Ship").Circle(0.5f).Add<SharkScript>();
  ship->IsShip = true;
  ship->Path = AddPath(scene.Add("Path"), {{20, 0}, {20, 40}}).Self();
  // A strip across the second leg, halfway up, so the ship meets it before the last point of its
  // path.
  scene.Add("End", {20, 20}).SetTag("Finish").BoxTrigger({20, 1});
  Until([&] { return ship->curnode == 1; });
  // The turn comes 7.5 units before the point at x 20.
  EXPECT_NEAR(ship->Self().Position().x, 12.5f, 0.15f);
  EXPECT_LT(Until([&] { return !ship; }), 10);
}

TEST_F(Props, ACrabWalksAndRestsInTurnEvenWithAPointItCannotReach) {
  // Covers x from 2.5 to 5.5 and y from -1.5 to 1.5, so the first point of the path lies inside
  // the rock.
  scene.Add("Rock", {4, 0}).Box({3, 3});
  CrabScript& crab = scene.Add("Crab").With<PathAgent>().Add<CrabScript>();
  crab.Path = AddPath(scene.Add("Path"), {{4, 0}, {-3, 2}}).Self();
  crab.Anim = crab.Self().Add<Animator>();
  for (const char* name : {"CrabStillAnim", "CrabMovingAnimation", "CrabEatingAnimation"})
    crab.Anim->Add(Clip(name, 1));
  const PathAgent& agent = crab.Self().Require<PathAgent>();
  for (int rests = 0; rests < 8; ++rests) {
    // The agent is enabled while the crab walks and disabled while it rests. The limit catches a
    // crab that goes on pushing towards the point in the rock.
    ASSERT_LT(Until([&] { return !agent.IsEnabled(); }), 30);
    EXPECT_NEAR(Until([&] { return agent.IsEnabled(); }), 2.5f, 0.6f);
  }
}

TEST_F(Props, RocketsWrapAtEveryEdgeAndAngleAndNothingElseDoes) {
  const Bounds view = scene.Add("Camera").Add<Camera>().View();
  scene.Add("Edges").Add<RocketTeleporter>();
  const auto launch = [&](std::string name, Vec2 from, Vec2 velocity) -> Object& {
    Object& object = scene.Add(std::move(name), from).CircleTrigger(0.2f);
    object.Add<Body>().SetVelocity(velocity);
    return object;
  };
  const Object& upwards = launch("RedROCKET", {2, 4}, {0, 5});
  // Launched just like the rocket beside it; the name is what sets it apart.
  const Object& stone = launch("Stone", {-2, 4}, {0, 5});
  runtime.RunFor(0.4f);
  // Two units up from y 4 lead past the top edge, and the rocket is back near the bottom with its
  // x unchanged.
  EXPECT_LT(Distance(upwards.Position(), {2, -4.2f}), 0.2f);

  std::vector<const Object*> rockets;
  // Gives 26 directions from 2 to 352 degrees, none of them exactly along an axis, so that the
  // rockets meet the edges at many angles.
  for (int degrees = 2; degrees < 360; degrees += 14)
    rockets.push_back(&launch("Rocket", {}, Direction(degrees) * 9.f));
  runtime.RunFor(20);
  // Clamp gives the nearest point in view, so the distance is zero inside and otherwise tells how
  // far out a rocket is.
  for (const Object* rocket : rockets) EXPECT_LT(Distance(rocket->Position(), view.Clamp(rocket->Position())), 1.5f);
  EXPECT_GT(stone.Position().y, 50);
}

}  // namespace
}  // namespace tumbrelin
