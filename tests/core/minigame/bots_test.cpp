/*
 * Checks the parts that bots are built from, in a bare scene without a minigame: sensors that pick
 * a target, steering that turns a wish into velocity, and the scripts that combine the two.
 * Sensors look at one layer each, so a test chooses what a bot notices by the layer it puts an
 * object on. Most results need the runtime to run for a while; the steering test calls the methods
 * directly and leaves the bot where it is.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/minigame/bots/ai_script.h"
#include "core/minigame/bots/flee.h"
#include "core/minigame/bots/flocking_unit.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

class Bots : public testing::Test {
 protected:
  static constexpr int kPrey = 5, kStars = 6;

  Object& AddPrey(Vec2 position, int layer = kPrey) {
    return scene.Add("Prey", position).SetLayer(layer).CircleTrigger(0.1f).With<Body>();
  }
  template <class Sensor>
  Sensor& AddSensor(Object& bot, int layer = kPrey) {
    Sensor& sensor = bot.Add<Sensor>();
    // A mask with a single layer in it; objects on other layers do not exist for this sensor.
    sensor.CheckLayers = MaskOf(layer);
    sensor.checkRadius = 6;
    return sensor;
  }
  SteeringBasics& AddBot(Vec2 position = Vec2(0)) {
    SteeringBasics& steering = scene.Add("Bot", position).Circle(0.3f).With<Body>().Add<SteeringBasics>();
    scene.Settle();
    return steering;
  }

  // Declared before the scene, because members are set up in this order and Scene::Current() is
  // asked for while the fixture is being built.
  Runtime runtime;
  Scene& scene = Scene::Current();
};

TEST_F(Bots, SensorsFindTheFirstOfTheNearestAndOnlyOneRemembers) {
  Object& bot = scene.Add("Bot");
  const auto& eye = AddSensor<GameObjectSens>(bot);
  const auto& memory = AddSensor<Sense>(bot);
  // The star is nearer than any prey, so a sensor that ignored its layer mask would pick it.
  AddPrey({0.5f, 0}, kStars);
  // The last two are both one unit away; the tie goes to the one added first, prey[1].
  Object* prey[] = {&AddPrey({2, 0}), &AddPrey({0, 1}), &AddPrey({1, 0})};
  runtime.RunFor(0.1f);
  EXPECT_EQ(eye.Puck.Get(), prey[1]);
  EXPECT_EQ(eye.Colliders().size(), 3u);

  // Far outside the radius of 6: one sensor lets go of its target, and the other keeps the last it
  // saw.
  for (Object* one : prey) one->Move({20, 0});
  runtime.RunFor(0.1f);
  EXPECT_FALSE(eye.Puck);
  EXPECT_EQ(memory.Puck.Get(), prey[1]->Get<Body>());
}

TEST_F(Bots, ASensorDoesNotStarveWhenItsFramesHaveNoStep) {
  // Steps are counted from the start of a scene, and each of these starts one frame later in the cycle of six.
  Scenes::Register({"Empty", [](Scene&) {}});
  for (int phase = 0; phase < 6; ++phase) {
    Scenes::Load("Empty");
    runtime.RunFrame();
    auto& eye = AddSensor<GameObjectSens>(scene.Add("Bot"));
    eye.interval = 6;
    runtime.RunFor(0.1f);
    AddPrey({1, 0});
    runtime.RunFor(0.2f);
    EXPECT_TRUE(eye.Puck) << phase;
  }
}

TEST_F(Bots, SteeringHaltsCapsArrivesAndTurnsTheShortWay) {
  SteeringBasics& steering = AddBot();
  Body& body = steering.OwnBody();
  const auto speedAfterSteering = [&] {
    // This velocity has length 5, above the walking limit of 3.5, so the three calls show a halt,
    // a cap and no cap.
    body.SetVelocity({3, 4});
    steering.Steer(Vec2(0));
    return Length(body.Velocity());
  };
  EXPECT_EQ(speedAfterSteering(), 0);
  steering.IsSMove = true;
  EXPECT_FLOAT_EQ(speedAfterSteering(), 3.5f);
  steering.RocketGame = true;
  steering.Anim = steering.Self().Add<Animator>();
  EXPECT_FLOAT_EQ(speedAfterSteering(), 5);

  body.SetVelocity({1.75f, 0});
  // Full speed is 3.5 and slowing starts one unit away. At 0.5 the wanted speed is 1.75, just what
  // the body has, so no push is left.
  EXPECT_EQ(steering.Arrive({0.5f, 0}), Vec2(0)) << "half speed is just right at half the slowing radius";
  EXPECT_EQ(steering.Arrive({-5, 0}), Vec2(-10, 0));
  // This close to the target the body is stopped outright instead of being steered on.
  steering.Arrive({0.004f, 0});
  EXPECT_EQ(body.Velocity(), Vec2(0));

  steering.Self().SetRotation(350);
  steering.LookAtDirection(Direction(10));
  // From 350 to 10 the short way is 20 degrees up through zero, and one call covers a third of it.
  // Turning the long way would give a negative difference.
  EXPECT_NEAR(DeltaAngle(350, steering.Self().Rotation()), 20.f / 3, 0.01f);
}

TEST_F(Bots, ARoamingBotCoversTheYardWithoutStickingToItsWalls) {
  // A closed outline of 14 by 8, with the shed in the middle as an obstacle on the straight way
  // across.
  scene.Add("Fence").With<Collider>(ColliderShape::Line({{-7, -4}, {7, -4}, {7, 4}, {-7, 4}}, true));
  scene.Add("Shed").Box({2, 2});
  SteeringBasics& steering = AddBot({-4, 0});
  steering.Self().Add<FlockingUnit>();
  steering.IsSMove = true;
  std::set<std::pair<bool, bool>> quarters;
  for (int second = 0; second < 60; ++second) {
    float walked = 0;
    for (int tenth = 0; tenth < 10; ++tenth) {
      const Vec2 before = steering.Self().Position();
      runtime.RunFor(0.1f);
      // Adding up short steps counts the way actually walked; start and end alone would make a
      // small circle look like standing still.
      walked += Distance(before, steering.Self().Position());
      // The signs of x and y name the quarter, so four different pairs mean that the bot has been
      // in all of them.
      quarters.emplace(before.x > 0, before.y > 0);
    }
    ASSERT_GT(walked, 1) << second;
  }
  EXPECT_EQ(quarters.size(), 4u);
}

TEST_F(Bots, AWitchGoesForStarsFleesAFarThreatAndFreezesAtANearOne) {
  Object& witch = AddBot().Self();
  witch.Add<Flee>().IsWitchGame = true;
  FleeUnit& unit = witch.Add<FleeUnit>();
  unit.IsWitch = true;
  unit.CheckTarget = AddSensor<GameObjectSens>(witch);
  unit.CheckTargetSTARS = AddSensor<GameObjectSens>(witch, kStars);
  AddPrey({0, 5}, kStars);
  runtime.RunFor(1);
  // Three quarters of the way that full speed would cover in this second.
  EXPECT_NEAR(witch.Position().y, 0.75f * unit.MoveSpeed, 0.15f);

  Object& threat = AddPrey({4, 1.5f});
  runtime.RunFor(0.4f);
  // The threat is to the right, so fleeing shows as a clear speed to the left.
  EXPECT_LT(witch.Require<Body>().Velocity().x, -2);
  threat.SetPosition({0, 1});
  runtime.RunFor(0.1f);
  EXPECT_EQ(witch.Require<Body>().Velocity(), Vec2(0));
}

TEST_F(Bots, AKeeperWakesAfterASecondChasesInItsHalfAndShadowsFromItsLine) {
  Object& keeper = scene.Add("Keeper", {0, 4});
  AiScript& script = keeper.Add<AiScript>();
  // The results below fit the order top, bottom, left, right: the keeper may be at y 1 to 4 and x
  // -2 to 2.
  script.playerBoundary = {4, 1, -2, 2};
  script.puckBoundary = {5, 0, -4, 4};
  script.CheckTarget = AddSensor<Sense>(keeper);
  Object& puck = AddPrey({3, 0.5f});
  runtime.RunFor(0.9f);
  EXPECT_EQ(keeper.Position(), Vec2(0, 4));
  runtime.RunFor(2);
  // The puck at (3, 0.5) is in the keeper's half but out of its reach, so the chase ends at the
  // nearest allowed point, (2, 1).
  EXPECT_EQ(keeper.Position(), Vec2(2, 1));

  // Below 0 the puck has left the half that the keeper chases in, so it goes back to its line at y
  // 4 and stays near the puck's x.
  puck.SetPosition({0, -1});
  runtime.RunFor(2.5f);
  const Vec2 guarding = keeper.Position();
  EXPECT_EQ(guarding.y, 4);
  EXPECT_LE(std::abs(guarding.x), 1);
  // Once in place it must stand still, not tremble around its spot.
  runtime.RunFor(0.5f);
  EXPECT_EQ(keeper.Position(), guarding);
}

}  // namespace
}  // namespace tumbrelin
