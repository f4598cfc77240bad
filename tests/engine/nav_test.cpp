/*
 * Sends path agents across a fenced field and checks where they end up, what they touch and how
 * long they take. Walk() runs frames until an agent has arrived and returns the seconds, which
 * most checks hold against a limit. Walls, gates and obstacles are scene objects that may come and
 * go while an agent is under way, and it has to find its new way without another GoTo.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/nav/path_agent.h"
#include "engine/objects/scene.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

class Nav : public testing::Test {
 protected:
  // The fence encloses 16 by 8 units around the origin. scene is declared further down, but
  // members are set up before this body runs.
  Nav() { scene.Add("Fence").With<Collider>(ColliderShape::Line({{-8, -4}, {8, -4}, {8, 4}, {-8, 4}}, true)); }

  PathAgent& AddWalker(Vec2 position) {
    return scene.Add("Walker", position).Circle(0.3f).With<Body>().Add<PathAgent>();
  }
  /// Seconds until it has arrived, or 30.
  float Walk(
      PathAgent& agent, const std::function<void()>& eachFrame = [] {}) {
    float seconds = 0;
    // One frame runs before the agent is first asked, so the answer doesn't predate the call. An
    // agent that fails to arrive returns about 30, above the limits that the tests set.
    do {
      runtime.RunFrame();
      eachFrame();
      seconds += Time::kFrame;
    } while (!agent.HasArrived() && seconds < 30);
    return seconds;
  }

  Runtime runtime;
  Scene& scene = Scene::Current();
};

TEST_F(Nav, TheScenesGridIsItsOwnWhileThatIsThereAndAFreshOneOnceItIsNot) {
  NavGrid& own = scene.Add("Grid").Add<NavGrid>(NavSettings{.cell = 0.5f});
  EXPECT_EQ(&NavGrid::OfScene(), &own);
  EXPECT_EQ(&NavGrid::OfScene(), &own);

  own.Self().SetActive(false);
  NavGrid& stand_in = NavGrid::OfScene();
  EXPECT_NE(&stand_in, &own);
  EXPECT_TRUE(stand_in.Self().IsActive());

  // Destroy is carried out in the frame below, after which the scene's own grid is the one left.
  stand_in.Self().Destroy();
  own.Self().SetActive(true);
  runtime.RunFrame();
  EXPECT_EQ(&NavGrid::OfScene(), &own);
}

TEST_F(Nav, AnAgentTakesAShortWayThroughASlalomWithoutTouchingIt) {
  // The walls leave gaps 2 units high at the top, the bottom and the top again: the first spans y
  // -4 to 2, the second -2 to 4.
  for (const int i : {-1, 0, 1}) scene.Add("Wall", {i * 3, i == 0 ? 1 : -1}).Box({0.1f, 6});
  // Without a body of its own, nothing but its path keeps it out of the walls.
  PathAgent& agent = scene.Add("Ghost", {-6, -2}).Add<PathAgent>();
  const Vec2 byTheFence{7.9f, -3.9f};
  agent.GoTo(byTheFence);
  const float seconds = Walk(agent, [&] {
    ASSERT_LE(Length(agent.Velocity()), agent.MaxSpeed + 1e-3f);
    // The goal is 0.1 from the fence, less than the radius of 0.15, so the check below would find
    // the fence there.
    if (agent.Self().Position().x > 6) return;
    ASSERT_TRUE(Physics::OverlapCircle(agent.Self().Position(), 0.15f).empty());
  });
  EXPECT_LT(Distance(agent.Self().Position(), byTheFence), 0.05f);
  EXPECT_LT(seconds * agent.MaxSpeed, 27) << "the shortest way is about 25 units";
}

TEST_F(Nav, AnAgentWaitsAtAShutGateAndHeedsObstaclesThatComeAndGo) {
  // The gate fills the whole height, so there is no way round. Its near face is at x -0.5, and a
  // body of radius 0.3 gets no further than -0.8.
  Object& gate = scene.Add("Gate").Box({1, 8});
  PathAgent& agent = AddWalker({-5, 0});
  agent.GoTo({6, 0});
  Walk(agent);
  EXPECT_NEAR(agent.Self().Position().x, -0.95f, 0.15f);

  gate.Destroy();
  runtime.RunFor(0.3f);
  // It lies across the straight way to {6, 0}, from x 2.5 to 4.5, and appears while the agent is
  // already walking.
  const Collider& lava = scene.Add("Lava", {3.5f, 0}).With<NavObstacle>().Add<Collider>(ColliderShape::Circle(1), true);
  Walk(agent, [&] { ASSERT_FALSE(lava.Contains(agent.Self().Position())); });
  EXPECT_LT(Distance(agent.Self().Position(), {6, 0}), 0.05f);

  lava.Self().SetActive(false);
  EXPECT_TRUE(agent.Grid->IsClear({6, 0}, {0, 0}));
}

TEST_F(Nav, AnAgentFollowsAMovingTargetAndObeysItsSwitchAndTeleports) {
  scene.Add("Wall").Box({0.2f, 5});
  PathAgent& agent = AddWalker({-3, 0});
  Object& hare = scene.Add("Hare", {3, -3});
  agent.Target = hare;
  for (int frame = 0; frame < 360; ++frame) {
    hare.Move({0, Time::kFrame});
    runtime.RunFrame();
  }
  EXPECT_LT(Distance(agent.Self().Position(), hare.Position()), 0.15f);

  agent.Teleport({-3, 0});
  agent.SetEnabled(false);
  runtime.RunFor(1);
  EXPECT_EQ(agent.Self().Position(), Vec2(-3, 0));
  agent.SetEnabled(true);
  EXPECT_LT(Walk(agent), 3);
}

TEST_F(Nav, AnAgentArrivesDespiteAShoveAndWhereItsBodyDoesNotFit) {
  PathAgent& agent = AddWalker({0, 0});
  agent.GoTo({3, 0});
  agent.Self().Require<Body>().AddImpulse({-6, 2});
  EXPECT_LT(Walk(agent), 2);

  agent.GoTo({7.9f, 3.9f});
  EXPECT_LT(Walk(agent), 3.5f);
  // The goal is 0.1 from two sides of the fence, but a body of radius 0.3 stops 0.3 from each, at
  // {7.7, 3.7}.
  EXPECT_LT(Distance(agent.Self().Position(), {7.7f, 3.7f}), 0.1f);
}

TEST_F(Nav, ADestinationDrawnAnewInEveryStepStillGetsAnAgentMoving) {
  PathAgent& agent = AddWalker({0, 0});
  float walked = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // The goal is a new point on an oval in every frame. An agent that dropped its progress at
    // each new destination would not set off.
    agent.GoTo(Direction(Random().Float(0, 360)) * Vec2(7, 3));
    runtime.RunFrame();
    walked += Length(agent.Velocity()) * Time::kFrame;
  }
  EXPECT_GT(walked, 10);
}

TEST_F(Nav, TwoAgentsThatMeetHeadOnInACorridorPassEachOther) {
  // The walls leave a corridor 1.6 high. Two bodies 0.6 across fit beside each other with 0.4 to
  // spare.
  for (const int side : {-1, 1}) scene.Add("Wall", {0, side * 2.4f}).Box({10, 3.2f});
  PathAgent& east = AddWalker({-4, 0});
  PathAgent& west = AddWalker({4, 0});
  east.GoTo({6, 0});
  west.GoTo({-6, 0});
  // Frames move both agents, so the second Walk adds just the time that the other agent still
  // needs.
  EXPECT_LT(Walk(east) + Walk(west), 5);
}

}  // namespace
}  // namespace tumbrelin
