/*
 * Runs small scenes of bodies, colliders, triggers and hinges through the engine's loop and checks
 * where things end up, which events are heard and what queries return. Feelers write their events
 * into one diary that the fixture owns; After runs the loop, hands the diary over and empties it,
 * so an expectation covers what was noted since the last call. Many expected numbers rest on sixty
 * frames and fifty steps a second: a speed of 6 gives 0.1 a frame but 0.12 a step.
 */
#include "engine/physics/physics.h"

#include <optional>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down enters and exits as "Own+Other" and "Own-Other", and counts stays.
class Feeler : public Component {
 public:
  // The diary is held by reference, so it has to outlive the component. Several Feelers share one,
  // which makes the order of events between objects visible.
  explicit Feeler(std::vector<std::string>& diary) : diary_(diary) {}
  std::function<void(const Contact&)> WhenEntered;
  int Stays = 0;

 private:
  void OnContactEnter(const Contact& contact) override {
    // The line is written before the hook runs, so the diary shows the event even when the hook
    // switches off one of the two objects.
    diary_.push_back(Self().Name() + '+' + contact.other->Name());
    if (WhenEntered) WhenEntered(contact);
  }
  void OnContactStay(const Contact&) override { ++Stays; }
  void OnContactExit(const Contact& contact) override { diary_.push_back(Self().Name() + '-' + contact.other->Name()); }
  // Trigger events pass through the contact handlers, so the diary reads the same for both kinds
  // and WhenEntered runs for triggers too.
  void OnTriggerEnter(const Contact& contact) override { OnContactEnter(contact); }
  void OnTriggerStay(const Contact&) override { ++Stays; }
  void OnTriggerExit(const Contact& contact) override { OnContactExit(contact); }

  std::vector<std::string>& diary_;
};

/// Moves its object by writing its placement, in frames or in steps.
class Walker : public Component {
 public:
  Walker(Vec2 velocity, bool inSteps) : velocity_(velocity), in_steps_(inSteps) {}

 private:
  // One of the two handlers moves the object and the other calls Move with zero, so the speed per
  // second is the same in either mode.
  void OnStep() override { Self().Move(velocity_ * (in_steps_ ? Time::Delta() : 0)); }
  void OnFrame() override { Self().Move(velocity_ * (in_steps_ ? 0 : Time::Delta())); }

  Vec2 velocity_;
  bool in_steps_;
};

// A cup 4 wide and 3 high with walls and floor 1 thick. The hollow spans x from -1 to 1 and y from
// 0 to 2, open at the top.
const std::vector<Vec2> kCup{{-2, 2}, {-1, 2}, {-1, 0}, {1, 0}, {1, 2}, {2, 2}, {2, -1}, {-2, -1}};

class PhysicsTest : public testing::Test {
 protected:
  Object& Feeling(std::string name, Vec2 position = Vec2(0)) { return scene.Add(name, position).With<Feeler>(diary); }
  // The exchange leaves the diary empty, so no event is handed over twice. After(0) collects what
  // earlier runs have gathered.
  std::vector<std::string> After(float seconds) {
    runtime.RunFor(seconds);
    return std::exchange(diary, {});
  }

  // Members are made in this order and destroyed in reverse: the diary outlives the runtime and
  // whatever Feelers go down with it, and the current scene is asked for once the runtime exists.
  std::vector<std::string> diary;
  Runtime runtime;
  Scene& scene = Scene::Current();
};

TEST_F(PhysicsTest, WallsStopABodyMovedByItsPlacementWithOneContactAndNoShaking) {
  // Both walls show their near face at x = 2: the box is 1 wide around 2.5, the line stands at 2.
  // Both walkers reach 0.1 from their centre, hence the expected 1.9.
  const ColliderShape walls[] = {ColliderShape::Box({1, 60}, {2.5f, 0}),
                                 ColliderShape::Line({{2, -30}, {2, 30}}, false)};
  const ColliderShape walkers[] = {ColliderShape::Circle(0.1f), ColliderShape::Box({0.2f, 0.2f})};
  // The bits of the variant pick the case: bit 0 the wall, bit 1 the walker's shape, bit 2 steps
  // or frames. Variant 5, binary 101, is a circle moved in steps against the line.
  for (int variant = 0; variant < 8; ++variant) {
    SCOPED_TRACE(variant);
    Object& wall = scene.Add("Wall").With<Collider>(walls[variant & 1]);
    Object& walker = Feeling("Walker").With<Collider>(walkers[variant >> 1 & 1]);
    walker.With<Body>(BodySettings{.freezeRotation = true}).With<Walker>(Vec2(20, 3), variant >> 2);
    runtime.RunFor(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
      runtime.RunFrame();
      ASSERT_NEAR(walker.Drawn().origin.x, 1.9f, 0.02f);
    }
    // Half a second and then thirty frames make one second at 3 a second upwards, so the blocked
    // sideways motion must not slow the climb.
    EXPECT_NEAR(walker.Position().y, 3, 0.1f) << "it slides along the wall";
    EXPECT_THAT(After(0), ElementsAre("Walker+Wall"));

    // Puts the walker just beyond the wall: at 3.15 for the box, whose far face is at 3, and at
    // 2.85 for the line. A teleport must not be stopped by the wall it passes.
    walker.Require<Body>().Teleport({2.85f + 0.3f * !(variant & 1), 0});
    runtime.RunFrame();
    EXPECT_GT(walker.Position().x, 2.8f);
    walker.Destroy();
    wall.Destroy();
    After(0.1f);
  }
}

TEST_F(PhysicsTest, AFastPartStopsAtAThinWallRatherThanGoingThroughOrDeepIn) {
  Physics::SetSweepFarOnly(true);
  scene.Add("Wall").With<Collider>(ColliderShape::Line({{2, -30}, {2, 30}}, false));
  // With fifty steps a second the blade goes 0.8 a step, far more than its width of 0.14. The head
  // goes 0.44, less than its width of 1, yet enough to sink nearly to its middle.
  struct Throw {
    ColliderShape shape;
    float halfWidth, speed;
  };
  // A blade that goes further than its width in a step, and a head that goes less far but would sink deep.
  const Throw throws[] = {{ColliderShape::Box({0.14f, 1}), 0.07f, 40}, {ColliderShape::Circle(0.5f), 0.5f, 22}};
  for (const auto& [shape, halfWidth, speed] : throws) {
    Object& part = scene.Add("Part").With<Collider>(shape);
    part.Add<Body>(BodySettings{.freezeRotation = true}).SetVelocity({speed, 0});
    for (int frame = 0; frame < 20; ++frame) {
      runtime.RunFrame();
      // Checked in each frame and not just at the end, since a part that sinks in and is pushed
      // out again would otherwise pass. The front edge may overstep the wall by 0.05.
      ASSERT_LT(part.Position().x + halfWidth, 2.05f) << halfWidth << " in frame " << frame;
    }
    part.Destroy();
    runtime.RunFrame();
  }
}

TEST_F(PhysicsTest, ABounceReportsWhereAndHowHardItHit) {
  scene.Add("Wall", {3, 0}).Box({2, 4});
  Object& ball = Feeling("Ball");
  ball.Add<Collider>(ColliderShape::Circle(0.5f)).SetBounciness(1);
  // An impulse of 20 on a mass of 2 gives a speed of 10. The ball's edge starts 1.5 from the
  // wall's face at x = 2, so it hits after about 0.15 seconds and is clear again well within the
  // half second.
  Body& body = ball.Add<Body>(BodySettings{.mass = 2});
  body.AddImpulse({20, 0});
  Contact seen;
  ball.Require<Feeler>().WhenEntered = [&](const Contact& contact) { seen = contact; };

  EXPECT_THAT(After(0.5f), ElementsAre("Ball+Wall", "Ball-Wall"));
  EXPECT_NEAR(body.Velocity().x, -10, 0.01f);
  EXPECT_LT(Distance(seen.point, {2, 0}), 0.03f);
  // The normal points from the wall towards the listener. The relative velocity is the other's
  // minus the listener's own before the bounce, 0 - 10 = -10.
  EXPECT_EQ(seen.normal, Vec2(-1, 0));
  EXPECT_EQ(seen.relativeVelocity, Vec2(-10, 0));
}

TEST_F(PhysicsTest, AConcaveOutlineIsOneColliderWithAHollow) {
  Collider& cup = Feeling("Cup").Add<Collider>(ColliderShape::Polygon(kCup), true);
  Object& fly = scene.Add("Fly", {0, 1}).Circle(0.2f).With<Body>();
  EXPECT_THAT(After(0.1f), IsEmpty());
  // The places are the left wall, the corner below it, the floor, the right wall and then the
  // hollow. The fly jumps between parts of one collider, so the whole tour must give one enter and
  // one exit.
  for (const Vec2& place : {Vec2(-1.5f, 1.5f), Vec2(-1.5f, -0.5f), Vec2(0, -0.5f), Vec2(1.5f, 1.5f), Vec2(0, 1)}) {
    EXPECT_EQ(cup.Contains(place), place != Vec2(0, 1));
    fly.SetPosition(place);
    runtime.RunFor(0.1f);
  }
  EXPECT_THAT(After(0), ElementsAre("Cup+Fly", "Cup-Fly"));
  // At this height the ray crosses both walls and passes above the fly, whose top is at 1.2. Two
  // walls of one collider count as one hit.
  EXPECT_EQ(Physics::RaycastAll({-5, 1.8f}, {1, 0}).size(), 1u);
  EXPECT_FALSE(Physics::Raycast({-1.5f, 1.8f}, {1, 0})) << "a ray skips all of the collider it starts in";
}

TEST_F(PhysicsTest, AStripOfManyPiecesIsMetOnceByWhatSlidesAlongAndOffIt) {
  ColliderShape strip;
  // Forty pieces 0.25 wide join into a strip from x = -5 to 5. Sliding along it crosses piece
  // after piece, and none of these seams may show up as an exit or a new enter.
  for (int piece = 0; piece < 40; ++piece) {
    const float left = 0.25f * piece - 5;
    strip.pieces.push_back({{{left, -1}, {left + 0.25f, -1}, {left + 0.25f, 1}, {left, 1}}});
  }
  Feeling("Strip").Add<Collider>(std::move(strip), true);
  // A moving wall looks through the scene's tree for what it meets, and a trigger through the triggers.
  Object& sled = Feeling("Sled", {-4, 0}).Box({0.6f, 0.6f}).With<Body>(BodySettings{.type = BodyType::Kinematic});
  // The spark spans y from 0.55 to 0.95 and the sled ends at 0.3, so both stay within the strip
  // but never touch each other.
  Object& spark =
      Feeling("Spark", {-4, 0.75f}).CircleTrigger(0.2f).With<Body>(BodySettings{.type = BodyType::Kinematic});
  sled.Require<Body>().SetVelocity({4, 0});
  spark.Require<Body>().SetVelocity({4, 0});
  EXPECT_THAT(After(1.5f), ElementsAre("Strip+Sled", "Sled+Strip", "Strip+Spark", "Spark+Strip"));
  EXPECT_EQ(sled.Require<Feeler>().Stays, spark.Require<Feeler>().Stays);
  // One and a half seconds are about 75 steps, the first of which is spent on the enter. Both have
  // then come from -4 to 2 and are still on the strip.
  EXPECT_GT(sled.Require<Feeler>().Stays, 70);
  // The smaller is clear of it first.
  EXPECT_THAT(After(1.5f), ElementsAre("Strip-Spark", "Spark-Strip", "Strip-Sled", "Sled-Strip"));
}

TEST_F(PhysicsTest, TriggersMeetTriggersAtSpawnAndStayOnBodiesAtRest) {
  for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
    Object& tile = Feeling("Tile").BoxTrigger({1, 1});
    Object& piece = Feeling("Piece").CircleTrigger(0.3f).With<Body>(BodySettings{.type = type});
    EXPECT_THAT(After(2), ElementsAre("Tile+Piece", "Piece+Tile"));
    // Two seconds make a hundred steps: one reports the enter and the other 99 a stay, even though
    // a dynamic piece lies still all that time.
    EXPECT_EQ(piece.Require<Feeler>().Stays, 99);

    // A disabled collider leaves its object active, so both sides hear the exit.
    tile.Require<Collider>().SetEnabled(false);
    EXPECT_THAT(After(0.1f), ElementsAre("Tile-Piece", "Piece-Tile"));
    tile.Require<Collider>().SetEnabled(true);
    After(0.1f);
    // Switching the whole tile off and on between two steps still ends the old contact. The tile
    // was inactive for that exit and does not hear it, while both hear the new enter.
    tile.SetActive(false).SetActive(true);
    EXPECT_THAT(After(0.1f), ElementsAre("Piece-Tile", "Tile+Piece", "Piece+Tile"));
    tile.Destroy();
    EXPECT_THAT(After(0.1f), ElementsAre("Piece-Tile"));
    piece.Destroy();
    After(0.1f);
  }
}

TEST_F(PhysicsTest, BothSidesHearAnEventButWhatItRemovesHearsNoMore) {
  // The two small circles sit 1 apart, both inside the coin from the start, so both are due an
  // enter in the same step.
  Object& first = Feeling("First").Circle(0.1f, {-0.5f, 0}).With<Body>();
  Feeling("Second").Circle(0.1f, {0.5f, 0}).With<Body>();
  Feeling("Coin").CircleTrigger(1);
  // The hook switches the coin off during First's enter. The coin still hears its half of that
  // event, but Second gets no enter, and the exit reaches First alone.
  first.Require<Feeler>().WhenEntered = [](const Contact& contact) { contact.other->SetActive(false); };
  EXPECT_THAT(After(0.2f), ElementsAre("First+Coin", "Coin+First", "First-Coin"));
}

TEST_F(PhysicsTest, ALoadGivesNoExitsAndResetsGravityAndLayers) {
  Scenes::Register({"Pair", [&](Scene&) {
                      Feeling("Area").CircleTrigger(1);
                      scene.Add("Ball").Circle(0.1f).With<Body>();
                    }});
  // Either setting would show if it outlived the load: gravity of 100 would drop the ball 12.5 in
  // half a second and add an exit, and the layer rule would suppress the enter.
  Physics::SetGravity({0, -100});
  Physics::SetLayersCollide(0, 0, false);
  // The second load also clears away a pair that is still touching, and this must not write any
  // exit into the diary.
  for (int load = 0; load < 2; ++load) {
    Scenes::Load("Pair");
    EXPECT_THAT(After(0.5f), ElementsAre("Area+Ball"));
  }
}

TEST_F(PhysicsTest, AChildColliderFollowsItsScaleLayerAndParent) {
  Object& smith = Feeling("Smith").With<Body>();
  // The hammer has neither body nor Feeler. Its contacts are heard by the parent that carries the
  // body, while the other side is told of the hammer itself.
  Object& hammer = smith.AddChild("Hammer", {2, 0}).BoxTrigger({1, 1});
  Feeling("Anvil", {-2, 0}).Box({1, 1});
  Physics::SetLayersCollide(0, 31, false);
  EXPECT_THAT(After(0.1f), IsEmpty());

  // Mirroring the parent throws the hammer from x = 2 to x = -2, right onto the anvil.
  smith.SetScale({-1, 1});
  EXPECT_THAT(After(0.1f), ElementsAre("Smith+Anvil", "Anvil+Hammer"));
  hammer.SetLayer(31);
  EXPECT_THAT(After(0.1f), ElementsAre("Smith-Anvil", "Anvil-Hammer"));
  // Back on layer 0 the hammer could touch the anvil again, but at scale 0 it has no extent and
  // meets nothing.
  hammer.SetLayer(0).SetScale(0);
  EXPECT_THAT(After(0.1f), IsEmpty());

  // The hammer changes parents before Smith is destroyed, so it survives him and keeps its place
  // on the anvil. Its events now go to Thief.
  hammer.SetScale(1).SetParent(&Feeling("Thief").With<Body>());
  smith.Destroy();
  EXPECT_THAT(After(0.1f), ElementsAre("Thief+Anvil", "Anvil+Hammer"));
  Physics::IgnoreCollision(hammer.Require<Collider>(), scene.Find("Anvil")->Require<Collider>());
  EXPECT_THAT(After(0.1f), ElementsAre("Thief-Anvil", "Anvil-Hammer"));
}

TEST_F(PhysicsTest, APartHungBelowAnotherBodyIsWhereTheSolverHasItAndMeetsWhatItReaches) {
  // A spinning torso that flies along, an arm hinged to it and below it in the tree, and a blade in the arm's hand:
  // each step puts the arm back after the torso has carried it off.
  Physics::SetLayersCollide(1, 1, false);
  Object& torso = scene.Add("Torso").SetLayer(1).Box({1, 1});
  Body& trunk = torso.Add<Body>(BodySettings{.gravityScale = 0});
  trunk.SetVelocity({3, 0});
  trunk.SetAngularVelocity(200);
  Object& arm = torso.AddChild("Arm", {0, -1}).SetLayer(1).Box({0.2f, 1});
  arm.Add<Body>(BodySettings{.gravityScale = 0});
  // The anchor is in the arm's own frame: half a unit above its centre, which is the middle of the
  // torso's lower edge. The loop measures the gap between these two points.
  arm.Add<Hinge>(trunk, HingeSettings{.anchor = {0, 0.5f}});
  Object& blade = arm.AddChild("Blade", {0, -0.6f}).SetLayer(1).Box({0.2f, 0.2f}).With<Feeler>(diary);
  scene.Add("Gate", {3, 0}).BoxTrigger({1, 20});
  for (int frame = 0; frame < 120; ++frame) {
    runtime.RunFrame();
    // The tiny circle finds the blade only if its collider is where its object claims to be. The
    // arm ends 0.1 short of that point, so nothing else of layer 1 may turn up.
    const std::vector<Collider*> found = Physics::OverlapCircle(blade.Position(), 0.01f, {.layers = MaskOf(1)});
    ASSERT_THAT(found, ElementsAre(&blade.Require<Collider>())) << "in frame " << frame;
    // The shoulder holds, and the blade is where the arm's place and heading say that its hand is.
    ASSERT_LT(Distance(arm.Position() + Rotated({0, 0.5f}, arm.Rotation()), torso.World().Point({0, -0.5f})), 0.02f)
        << "in frame " << frame;
    ASSERT_LT(Distance(blade.Position(), arm.Position() + Rotated({0, -0.6f}, arm.Rotation())), 1e-4f)
        << "in frame " << frame;
  }
  // The body belongs to the arm, but the Feeler sits on the blade, so this also shows that the
  // object owning the collider hears the event.
  EXPECT_THAT(diary, testing::Contains("Blade+Gate"));
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
  Object& near = scene.Add("Near", {9, 9}).CircleTrigger(0.5f).With<Body>();
  Object& far = scene.Add("Far", {5, 0}).Box({2, 2}).SetLayer(3);
  // No frame runs anywhere in this test, so queries have to take in new, moved and switched-off
  // objects by themselves.
  EXPECT_EQ(Physics::Raycast({0, 0}, {2, 0})->object, &far);
  near.SetPosition({2, 0});
  // The direction has length 2, yet the distance comes out in world units: from 0 to the trigger's
  // edge at 2 - 0.5.
  EXPECT_FLOAT_EQ(Physics::Raycast({0, 0}, {2, 0})->distance, 1.5f);
  // Each of the filters on its own leaves out the near trigger and keeps the far box.
  for (const QueryFilter filter :
       {QueryFilter{.layers = MaskOf(3)}, {.triggers = false}, {.ignore = near.Get<Body>()}}) {
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 9, filter)->object, &far);
    EXPECT_THAT(Physics::OverlapCircle({3, 0}, 2, filter), ElementsAre(far.Get<Collider>()));
  }
  far.SetActive(false);
  // The box is 0.1 wide and 4 high, and only the quarter turn makes it span x from 1 to 5.
  // Unturned it would cover 2.95 to 3.05 and miss the trigger.
  EXPECT_THAT(Physics::OverlapBox({3, 0}, {0.1f, 4}, 90), ElementsAre(near.Get<Collider>()));
}

TEST_F(PhysicsTest, AWideCircleFindsWhatItHoldsOrGrazesAndNothingClearOfItsRimAndSaysSoOfEachCollider) {
  // Grazing begins at 4.9 and Clear at 5.1, either side of the radius 5. The near corner of
  // OffTheCorner is at 3.7 on both axes, which is about 5.23 away.
  const std::vector<Object*> shapes{&scene.Add("Across").Box({12, 0.2f}), &scene.Add("Inside", {2, 2}).Box({1, 1}),
                                    &scene.Add("Grazing", {5.4f, 0}).Box({1, 1}),
                                    &scene.Add("Clear", {5.6f, 0}).Box({1, 1}),
                                    // Its box reaches into the circle's square, but not into the circle.
                                    &scene.Add("OffTheCorner", {3.9f, 3.9f}).Box({0.4f, 0.4f})};
  // The list starts with three null entries and is used again for the second look, so the query
  // has to replace old contents and not append to them.
  std::vector<Collider*> found(3, nullptr);
  for (int look = 0; look < 2; ++look) {
    Physics::OverlapCircle({0, 0}, 5, {}, found);
    std::vector<std::string> names;
    for (const Collider* collider : found) names.push_back(collider->Self().Name());
    EXPECT_THAT(names, ElementsAre("Across", "Inside", "Grazing"));
  }
  // A switched-off collider must not count as reached, although its shape lies well inside the
  // circle.
  shapes[1]->SetActive(false);
  std::vector<std::string> reached;
  for (const Object* shape : shapes) {
    if (Physics::Reaches(shape->Require<Collider>(), {0, 0}, 5)) reached.push_back(shape->Name());
  }
  EXPECT_THAT(reached, ElementsAre("Across", "Grazing"));
}

TEST_F(PhysicsTest, TheNearestInACircleIsTheFirstOfTheNearestThatTheOverlapLists) {
  // A field of tiles, made row by row from the top so that the solver's order is not the order of making: from most
  // places several stand equally near. Among them a tile of another layer, a moving one, a fence and a post that
  // stand far from their own pieces, and a pair of boards of which only the second may reach into a circle.
  constexpr int kLayer = 4;
  for (int row = 5; row >= 0; --row) {
    for (int column = 0; column < 6; ++column) {
      scene.Add(fmt::format("Tile{}_{}", column, row), {column - 2.5f, row - 2.5f})
          .SetLayer(kLayer)
          .BoxTrigger({0.8f, 0.8f});
    }
  }
  scene.Add("Other", {0, 0.5f}).SetLayer(kLayer + 1).BoxTrigger({0.8f, 0.8f});
  Object& rolling = scene.Add("Rolling", {-6, -3}).SetLayer(kLayer).CircleTrigger(0.3f).With<Body>();
  rolling.Require<Body>().SetVelocity({4, 0});
  scene.Add("Fence", {4, -4}).SetLayer(kLayer).With<Collider>(ColliderShape::Line({{-8, 0}, {0, 0}, {0, 8}}, false));
  scene.Add("Post", {0.05f, 0}).SetLayer(kLayer).With<Collider>(ColliderShape::Line({{3, 3}, {3.5f, 3}}, false));
  ColliderShape boards;
  boards.pieces = {{{{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}}},
                   {{{1, -0.2f}, {1.4f, -0.2f}, {1.4f, 0.2f}, {1, 0.2f}}}};
  scene.Add("Boards", {-8, 0}).SetLayer(kLayer).With<Collider>(std::move(boards));
  // Off the field, the nearer of two beads lies further out along an axis than the other does.
  scene.Add("BeadAslant", {11, 11}).SetLayer(kLayer).CircleTrigger(0.05f);
  scene.Add("BeadAhead", {11.3f, 10}).SetLayer(kLayer).CircleTrigger(0.05f);
  runtime.RunFor(0.5f);
  const QueryFilter filter{.layers = MaskOf(kLayer)};
  const auto name = [](const Collider* collider) { return collider ? collider->Self().Name() : "nothing"; };
  std::vector<Collider*> found;
  for (const auto& [centre, radius] : std::initializer_list<std::pair<Vec2, float>>{{{1, 1}, 30},
                                                                                    {{0.5f, 1}, 3},
                                                                                    {{-1, 2}, 1.2f},
                                                                                    {{3.9f, 0}, 0.5f},
                                                                                    {{3.2f, 3}, 0.4f},
                                                                                    {{0.3f, -0.2f}, 0.1f},
                                                                                    {{-6.7f, 0}, 0.4f},
                                                                                    {{-7, 0}, 3},
                                                                                    {{-4, -3}, 1},
                                                                                    {{10, 10}, 3},
                                                                                    {{0, 0}, 0.05f}}) {
    const std::vector<Collider*> listed = Physics::OverlapCircle(centre, radius, filter);
    // Nearness is measured to the object's own position, not to its outline. The outline just
    // decides whether a collider is listed at all.
    const auto away = [&](const Collider* collider) { return Distance(collider->Self().Position(), centre); };
    // Among equal distances std::ranges::min returns the first, so ties follow the order of the
    // overlap list, and NearestInCircle has to agree.
    const Collider* first = listed.empty() ? nullptr : std::ranges::min(listed, {}, away);
    const std::string at = fmt::format("at {},{}", centre.x, centre.y);
    EXPECT_EQ(name(Physics::NearestInCircle(centre, radius, centre, filter)), name(first)) << at;
    EXPECT_EQ(name(Physics::NearestInCircle(centre, radius, centre, filter, &found)), name(first)) << at;
    // The collected list may come in another order than the overlap's. Names are distinct here, so
    // sorting both by name makes them comparable, and a duplicate would still show.
    std::ranges::sort(found, {}, name);
    std::vector<Collider*> sorted = listed;
    std::ranges::sort(sorted, {}, name);
    EXPECT_EQ(found, sorted) << at << ": each once";
  }
  const auto nearest = [&](Vec2 centre, float radius) {
    return name(Physics::NearestInCircle(centre, radius, centre, filter));
  };
  // The tiles around this point all stand about 0.71 away. Row 4 was made before row 3 and column
  // 3 before column 4.
  EXPECT_EQ(nearest({1, 1}, 30), "Tile3_4") << "of four equally near, the first made";
  EXPECT_EQ(nearest({0, 0}, 30), "Post") << "it stands nearest, though its piece is far off";
  EXPECT_EQ(nearest({3.9f, 0}, 0.5f), "Fence") << "it reaches into the circle, though it stands far off";
  EXPECT_EQ(nearest({-6.7f, 0}, 0.4f), "Boards");
  EXPECT_EQ(nearest({-4, -3}, 1), "Rolling");
  // BeadAhead is 1.3 away and BeadAslant about 1.41, although BeadAslant is off by just 1 on each
  // axis.
  EXPECT_EQ(nearest({10, 10}, 3), "BeadAhead");
  EXPECT_EQ(nearest({0, 0}, 0.05f), "nothing") << "between the tiles";
}

TEST_F(PhysicsTest, BodiesAreDrawnMovingEvenlyThoughSomeFramesHaveNoStep) {
  Object& thrown = scene.Add("Thrown");
  Object& carried = thrown.AddChild("Carried");
  // The child has the same velocity as its parent and must also advance 0.1 a frame. Being carried
  // along on top of its own motion would double that.
  for (Object* object : {&thrown, &carried}) object->Add<Body>().SetVelocity({6, 0});
  Object& stepped = scene.Add("Stepped").With<Body>().With<Walker>(Vec2(6, 0), true);
  Object& framed = scene.Add("Framed").With<Body>().With<Walker>(Vec2(6, 0), false);
  runtime.RunFor(0.1f);
  for (const Object* object : {&thrown, &carried, &stepped, &framed}) {
    for (int frame = 0; frame < 12; ++frame) {
      const float before = object->Drawn().origin.x;
      runtime.RunFrame();
      // Six frames share five steps. Drawing the bare step positions would show jumps of 0.12 and
      // now and then none at all.
      ASSERT_NEAR(object->Drawn().origin.x - before, 0.1f, 1e-3f) << object->Name();
    }
  }
}

TEST_F(PhysicsTest, AFrozenBodyHoldsItsPlaceAndAMovedWallPushesASleepingOne) {
  Object& post = Feeling("Post").Circle(0.5f);
  post.Add<Body>().SetFreezePosition(true);
  Object& ball = scene.Add("Ball", {-2, 0}).Circle(0.5f);
  ball.Add<Body>(BodySettings{.mass = 50}).SetVelocity({8, 0});
  EXPECT_THAT(After(2), ElementsAre("Post+Ball"));
  EXPECT_EQ(post.Position(), Vec2(0));
  // Two circles of radius 0.5 touch at a distance of 1, so the heavy ball comes to rest at -1
  // while the post does not give way.
  EXPECT_NEAR(ball.Position().x, -1, 0.02f);

  // The plough has no body and climbs 4 in two seconds. Its top edge ends at 2.5, which carries
  // the ball's centre to about 3.
  scene.Add("Plough", {-1, -2}).Box({1, 1}).With<Walker>(Vec2(0, 2), false);
  runtime.RunFor(2);
  EXPECT_GT(ball.Position().y, 2.8f);
}

TEST_F(PhysicsTest, AHingeHoldsItsLimitsSpringsBackDrivesAndLetsGo) {
  Physics::SetGravity({0, -10});
  Body& trunk = scene.Add("Trunk").Box({1, 1}).Add<Body>(BodySettings{.type = BodyType::Kinematic});
  // Hinges a limb by its left end to the middle of the trunk. Both limbs start in the same place,
  // so their layers must not collide.
  const auto limb = [&](int layer, HingeSettings settings) -> Hinge& {
    settings.anchor = {-1, 0};
    Physics::SetLayersCollide(1, 2, false);
    return scene.Add("Limb", {1, 0}).SetLayer(layer).Box({2, 0.2f}).With<Body>().Add<Hinge>(trunk, settings);
  };
  Hinge& limited = limb(1, {.limits = {{-30, 60}}});
  Hinge& sprung = limb(2, {.spring = 200});
  // At 90 the limb stands straight above the hinge, where its weight does not turn it, so the
  // spring can reach its rest angle.
  sprung.SetRestAngle(90);
  runtime.RunFor(3);
  EXPECT_NEAR(limited.Angle(), -30, 2.5f);
  EXPECT_LT(Distance(limited.Self().Position(), Direction(-30)), 0.05f);
  EXPECT_NEAR(sprung.Angle(), 90, 2);

  limited.SetMotor(45, 1000);
  runtime.RunFor(1);
  // The motor turns 45 a second and starts from the lower limit: -30 + 45 = 15, still short of the
  // upper limit of 60.
  EXPECT_NEAR(limited.Angle(), 15, 3);

  trunk.Self().Destroy();
  runtime.RunFor(2);
  EXPECT_LT(sprung.Self().Position().y, -10);
}

}  // namespace
TEST_F(PhysicsTest, FewerSolverRoundsLeaveAChainLooserUntilTheNextLoad) {
  // Light links under a heavier weight, hung from the world: how far the weight has sunk after a second.
  std::optional<std::pair<int, int>> rounds;
  Scenes::Register({"Chain", [&](Scene& scene) {
                      // A load resets gravity and layers, so the builder sets them each time. The
                      // solver rounds are left alone when none are given, which lets the last load
                      // show the defaults again.
                      Physics::SetGravity({0, -10});
                      Physics::SetLayersCollide(1, 1, false);
                      if (rounds) Physics::SetSolverRounds(rounds->first, rounds->second);
                      Ref<Body> above;
                      for (int link = 0; link < 8; ++link) {
                        Object& part = scene.Add(fmt::format("Link{}", link), {0, -0.5f * link});
                        part.SetLayer(1).Box({0.1f, 0.5f});
                        part.Add<Body>(BodySettings{.mass = link == 7 ? 5.f : 0.5f});
                        // The first link gets an empty reference and so hangs from the world; each
                        // later one hangs from the link before it.
                        part.Add<Hinge>(above, HingeSettings{.anchor = {0, 0.25f}});
                        above = part.Require<Body>();
                      }
                    }});
  const auto sag = [&](std::optional<std::pair<int, int>> solverRounds) {
    rounds = solverRounds;
    Scenes::Load("Chain");
    runtime.RunFor(1);
    // The last link starts at 0.5 * 7 = 3.5 below the origin, so a positive result means that it
    // has sunk.
    return -3.5f - scene.Find("Link7")->Position().y;
  };
  const float tight = sag({});
  EXPECT_LT(tight, 0.02f);
  EXPECT_GT(sag({{1, 1}}), 3 * tight);
  // Compared exactly: the load has to restore the rounds, and the same chain has to run the same
  // way twice.
  EXPECT_EQ(sag({}), tight);
}

}  // namespace tumbrelin
