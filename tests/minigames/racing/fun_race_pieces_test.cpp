/*
 * Tests the moving parts of the race courses one by one: lanes of boxes and gaps, a hazard on a
 * path, a walking figure, and the button of a seat without a player. The tests add their own
 * riders, hazards and walkers to a loaded scene, let time run through a Driver, and compare
 * places. The lane tests share Lanes(), which finds the controller in the current scene, and two
 * of them put a rider on a box of the first lane.
 */
#include <gmock/gmock.h>

#include "minigames/racing/fun_race/course_obstacle.h"
#include "minigames/racing/fun_race/course_player.h"
#include "minigames/racing/fun_race/platforms_controller.h"
#include "support/rounds.h"

#include <ranges>

namespace tumbrelin {
namespace {

using enum Seat;

PlatformsController& Lanes() { return *Scene::Current().Find("PlatformsController")->Get<PlatformsController>(); }

/// The lane's slots from its leading end, 'B' a box and '_' a gap.
std::string Pattern(const PlatformsController::Line& line) {
  // Sorts a copy, so that the lane's own order stays untouched while the round runs on. In a lane
  // that runs up, the leading end is the top: a box at 3, a gap at 1 and a box at -1 read B_B.
  std::vector<Ref<PlatformMover>> movers = line.movers;
  const bool up = line.velocity.y > 0;
  std::ranges::sort(movers, [&](const Ref<PlatformMover>& a, const Ref<PlatformMover>& b) {
    return up ? a->CurrentPosition().y > b->CurrentPosition().y : a->CurrentPosition().y < b->CurrentPosition().y;
  });
  std::string pattern;
  for (const Ref<PlatformMover>& mover : movers) pattern += mover->IsBox() ? 'B' : '_';
  return pattern;
}

TEST(PlatformLanes, KeepTheirPatternAsTheyRunAndNeverHoldTwoBoxesOrThreeGapsInARow) {
  Driver drive({.seed = 5});
  StartRound(drive, "FunGame2", {.humans = 4, .bots = false});
  const std::size_t pool = Lanes().boxMovers.size() + Lanes().emptiesMovers.size();
  for (int second = 0; second < 40; ++second) {
    drive.Wait(1);
    for (const PlatformsController::Line& line : Lanes().lines) {
      const std::string pattern = Pattern(line);
      EXPECT_THAT(pattern, testing::Not(testing::HasSubstr("BB")));
      EXPECT_THAT(pattern, testing::Not(testing::HasSubstr("___")));
      // The lane spans the view and no more.
      const float lowest = std::ranges::min(
          line.movers | std::views::transform([](const Ref<PlatformMover>& m) { return m->CurrentPosition().y; }));
      // With the view centred on height 0, the lowest slot has to reach past the lower edge, or
      // the lane would show a hole there.
      EXPECT_LT(lowest - Lanes().boxSizeY / 2, -Camera::Main()->View().Size().y / 2);
    }
  }
  EXPECT_GE(Lanes().boxMovers.size() + Lanes().emptiesMovers.size(), pool) << "pools only grow";
}

/// A rider that is not a vehicle, so that the water does not take it: a plain body tagged as a player.
Object& AddRider(Vec2 place) {
  Object& rider = Scene::Current().Add("Rider", place).SetTag(kPlayerTag);
  rider.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(0.1f);
  return rider;
}

/// The box of the first lane nearest to a height.
Ref<PlatformMover> BoxNear(float y) {
  Ref<PlatformMover> nearest;
  for (const Ref<PlatformMover>& mover : Lanes().lines.front().movers) {
    const float off = std::abs(mover->CurrentPosition().y - y);
    if (mover->IsBox() && (!nearest || off < std::abs(nearest->CurrentPosition().y - y))) nearest = mover;
  }
  return nearest;
}

TEST(PlatformLanes, ABoxCarriesItsRiderAndLetsGoOfOneThatLeavesOrIsDestroyed) {
  Driver drive({.seed = 5});
  StartRound(drive, "FunGame2", {.humans = 4, .bots = false});
  const Vec2 velocity = Lanes().lines.front().velocity;
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    Ref<PlatformMover> box = BoxNear(0);
    Ref<Object> rider = AddRider(box->CurrentPosition());
    drive.Wait(0.1f);
    ASSERT_FALSE(box->IsEmpty());
    const Vec2 offset = rider->Position() - box->CurrentPosition();
    drive.Wait(0.5f);
    // Measured relative to the box, so the lane's own motion drops out and only slipping shows.
    EXPECT_LT(Distance(rider->Position() - box->CurrentPosition(), offset), 0.02f) << "carried along";
    if (destroy) {
      rider->Destroy();
    } else {
      rider->SetPosition(box->CurrentPosition() + Vec2(3, 0));
    }
    drive.Wait(0.1f);
    EXPECT_TRUE(box->IsEmpty());
    // Moves the box directly once its rider has gone, in one pass destroyed and in the other
    // merely elsewhere, to show that it no longer reaches for it.
    box->Move(velocity);
    if (!destroy) {
      const Vec2 left = rider->Position();
      drive.Wait(0.5f);
      EXPECT_EQ(rider->Position(), left) << "no longer moved";
      rider->Destroy();
    }
  }
}

TEST(PlatformLanes, ABoxThatLeavesWithARiderComesBackAtTheTrailingEndWithIt) {
  Driver drive({.seed = 5});
  StartRound(drive, "FunGame2", {.humans = 4, .bots = false});
  PlatformsController& lanes = Lanes();
  PlatformsController::Line& lane = lanes.lines.front();
  Ref<PlatformMover> top;
  for (const Ref<PlatformMover>& mover : lane.movers) {
    if (mover->IsBox() && (!top || mover->CurrentPosition().y > top->CurrentPosition().y)) top = mover;
  }
  Object& rider = AddRider(top->CurrentPosition() + Vec2(0.1f, 0.05f));
  drive.Wait(0.1f);
  const Vec2 offset = rider.Position() - top->CurrentPosition();
  const float trailing = lane.LastY();
  // Sets the box 0.1 above cupTopY: from 4, with the limit at 6, it moves by 2.1 to 6.1. CheckLine
  // is then called directly, with no frame in between, so that trailing, read before, still holds.
  top->Teleport(top->CurrentPosition() + Vec2(0, lanes.cupTopY - top->CurrentPosition().y + 0.1f));
  lanes.CheckLine(lane);
  // The box returns one slot below the old trailing end if lastBox is set after the check, else
  // two. With trailing at -6 and slots of 1.5 that is -7.5 or -9.
  EXPECT_NEAR(top->CurrentPosition().y, trailing - lanes.boxSizeY * (lane.lastBox ? 1 : 2), 0.3f);
  EXPECT_LT(Distance(rider.Position() - top->CurrentPosition(), offset), 0.01f) << "aboard, where it stood";
}

TEST(CourseObstacle, GoesRoundItsPathAtItsSpeedAndStaysOnAPathOfOnePoint) {
  Driver drive;
  drive.Load("FunGame2");
  Scene& scene = Scene::Current();
  // The waits add up. At speed 1 the first path, 8 units round, has the hazard at (1, 0) after 1
  // s, at (0, 2) after 6, back at its start after 8 and at (1, 0) again after 9. On the path of
  // one point it arrives after 2 s and must still be there after 5.
  const struct {
    std::vector<Vec2> points;
    std::vector<std::pair<float, Vec2>> after;  // seconds, and where it is then
  } cases[] = {
      {{{2, 0}, {2, 2}, {0, 2}, {0, 0}}, {{1, {1, 0}}, {5, {0, 2}}, {2, {0, 0}}, {1, {1, 0}}}},
      {{{2, 0}}, {{1, {1, 0}}, {4, {2, 0}}}},
  };
  for (const auto& [points, after] : cases) {
    Object& hazard = scene.Add("Hazard", {0, 0});
    CourseObstacle& obstacle = hazard.Add<CourseObstacle>();
    obstacle.PathToFollow = AddPath(scene.Add("Path"), points);
    obstacle.speed = 1;
    obstacle.ReachDistance = 0.05f;
    for (const auto& [seconds, place] : after) {
      drive.Wait(seconds);
      EXPECT_LT(Distance(hazard.Position(), place), 0.15f) << Time::SinceSceneStart();
    }
    hazard.Destroy();
  }
}

TEST(CoursePlayer, WalksAlongTheStickOnlyOnceSetMovingAndIsGoneAtAHazard) {
  Driver drive;
  StartRound(drive, "FunGame2", {.humans = 1});
  Object& walker = Scene::Current().Add("Walker", {0, 0});
  walker.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(0.3f);
  CoursePlayer& figure = walker.Add<CoursePlayer>();
  figure.MoveSpeed = 2;
  figure.Look = AddFigure(walker);
  figure.DeathEffect = [](Object& at) { at.DestroyAfter(1); };
  drive.Stick(Red, {0.8f, 0.6f});
  drive.Wait(1);
  EXPECT_EQ(walker.Position(), Vec2(0)) << "not set moving";
  EXPECT_TRUE(figure.Look->Anim().IsPlaying("PlayerStopAnimation"));
  figure.IsMove = true;
  drive.Wait(1);
  EXPECT_NEAR(AngleOf(walker.Position()), AngleOf({0.8f, 0.6f}), 4) << "along the stick";
  // The distance is speed times seconds, 2 units for an axis of length 1. The length is read back
  // from the input, so the check follows what the game is given rather than the raw stick values.
  EXPECT_NEAR(Length(walker.Position()), figure.MoveSpeed * Length(Input::Axis(0)), 0.25f);
  EXPECT_TRUE(figure.Look->Anim().IsPlaying("PlayerMoveAnimation"));
  // A Ref turns empty when its object is destroyed, which is what the check below reads; the plain
  // reference walker must not be used from then on.
  Ref<Object> gone = walker;
  walker.Require<Body>().Teleport(Scene::Current().Find("Roller")->Position());
  drive.Wait(0.1f);
  EXPECT_FALSE(gone) << "destroyed";
  EXPECT_TRUE(IsShown("DeathEffect"));
}

TEST(SeatButtons, APressForASeatWhosePlayerIsDestroyedDoesNothing) {
  Driver drive;
  StartRound(drive, "RunMap2", {.humans = 2, .bots = false});
  RoundController::Current().Player[Blue]->Self().Destroy();
  drive.Wait(0.05f);
  EXPECT_FALSE(RoundController::Current().Player[Blue]);
  drive.Hold(Blue);
  drive.Wait(0.1f);
  drive.Release(Blue);
  // Half a second after the release gives a delayed error or a new player time to show before the
  // checks.
  drive.Wait(0.5f);
  EXPECT_EQ(drive.Errors(), 0);
  EXPECT_FALSE(RoundController::Current().Player[Blue]);
}

}  // namespace
}  // namespace tumbrelin
