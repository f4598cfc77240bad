/*
 * Builds the fun race scenes from data: each entry of `kPlaces` becomes a scene entry whose
 * callback hands that place to `BuildFunRace`. There the round kit and the controller come first,
 * then the course, whose layout supplies the starts, headings and paths that the vehicles are
 * built with. Raft lanes, rollers and onlookers are added last, and a place that lists none of
 * them gets none. The code here mostly fills in public fields and callbacks of components such as
 * `FunPlayer`, `PlatformsController` and `CourseObstacle`, which then act on their own while the
 * scene runs.
 */
#include "minigames/racing/fun_race/fun_race_scene.h"

#include "core/session/palette.h"
#include "economy/customization/car_models.h"
#include "economy/customization/worn_hats.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/racing/fun_race/course_obstacle.h"
#include "minigames/racing/fun_race/course_player.h"
#include "minigames/racing/fun_race/fun_course.h"
#include "minigames/racing/fun_race/fun_game_controller.h"
#include "minigames/racing/fun_race/fun_player.h"
#include "minigames/racing/fun_race/fun_player_controller.h"
#include "minigames/racing/fun_race/fun_race_tags.h"
#include "minigames/racing/fun_race/platforms_controller.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 85;         // seconds
constexpr float kViewHalfHeight = 5.4f;  // units
constexpr ViewReach kReach = ViewReachOf(kViewHalfHeight);

// The vehicles. Their look is drawn at the size of a race car and shown at `kStartScale` of `kModelScale`.
constexpr float kStartScale = 0.17f, kFallenScale = 0.05f;
constexpr float kModelScale = 4.2f;
constexpr Vec2 kCarSize{0.98f, 0.46f};  // units, of the race car's look
// The two scales multiply to 0.17 * 4.2 = 0.714, so the body is about 0.70 by 0.33 units. It has
// to follow the same scales as the look, or the collider would no longer match the car that is
// seen.
constexpr Vec2 kBodySize = kCarSize * kStartScale * kModelScale;
constexpr float kMass = 1;
constexpr float kDrag = 1.6f;
constexpr float kDrivingForce = 5;
constexpr float kGrip = 2.5f;  ///< Of the sideways speed, the share lost in a second.
constexpr float kBotForce = 4.6f;

// The raft lanes: a slot's size, and how many rafts and gaps are made before they are wanted.
constexpr Vec2 kRaftSize{1.1f, 0.85f};  // units
// At a half height of 5.4 units a lane holds about 14 slots of 0.85 units, so two lanes need about
// 28. These numbers only spare work during the race: the controller makes more when its pools run
// out.
constexpr int kRaftsMadeAhead = 12, kGapsMadeAhead = 24;
// The rollers.
constexpr float kRollerRadius = 0.45f, kRollerReach = 0.2f;  // units
constexpr float kRollerPicture = 152 / kPixelsPerUnit;       // units across the picture
/// Should the onlookers ever be given the stick.
constexpr float kOnlookerSpeed = 2;  // units a second
constexpr float kOnlookerScale = 0.75f;

/// A lane of rafts that drifts across the course, up or down.
struct RaftLane {
  float x;
  float speed;  // units a second, up
};

/// A hazard that rolls to and fro across the course.
struct Roller {
  std::string_view picture;
  Vec2 from, to;
  float speed;  // units a second
};

// One scene's data, filled in by position in `kPlaces`, so a new field in the middle shifts the
// values after it. Fields left off at the end keep their defaults: not wintry, and no rafts,
// rollers or onlookers.
struct FunPlace {
  std::string_view scene;
  FunCourse course;
  std::string_view music, ambience;
  Color splash;
  bool wintry = false;
  std::vector<RaftLane> rafts;
  std::vector<Roller> rollers;
  /// Where the onlookers stand, on the shore.
  std::vector<Vec2> onlookers;
};

// The scene callbacks keep references to these entries, so the table has to outlive them, as it
// does at namespace scope. In the second place the lanes at x = -1.1 and x = 1.1 drift opposite
// ways, at 0.9 units a second up and down. Its first roller has 4.2 units between its ends, which
// 1.5 units a second covers in 2.8 seconds.
const FunPlace kPlaces[] = {
    {"FunGame",
     {.line = {{-0.6f, -2.8f},
               {2.6f, -3.1f},
               {5.6f, -2.7f},
               {6.9f, -0.6f},
               {6.1f, 2.0f},
               {3.6f, 3.0f},
               {1.6f, 1.7f},
               {-0.6f, 0.9f},
               {-2.6f, 2.4f},
               {-5.2f, 2.9f},
               {-6.9f, 1.0f},
               {-6.4f, -1.6f},
               {-3.8f, -2.8f}},
      .width = 2.3f,
      .nodes = 72,
      .look = {.water = "boat/water",
               .flow = {0.015f, 0.006f},
               .sand = Color::Hex(0xf4d88e),
               .path = Color::Hex(0xe2b86a),
               .pathEdge = Color::Hex(0xd6a95a),
               .lineColor = Color::Hex(0xff5a7a),
               .shore = {"pool/palm", "dino/palm", "pool/umbrella", "soccer/sandcastle", "board/hut"},
               .afloat = {"sumo/lily1", "sumo/lily2", "cannon/buoy", "board/rowboat"},
               .swimmers = {"sumo/duck", "pool/duck"}}},
     "race",
     "ambient/seaside",
     Color::Hex(0x7fe0f0)},
    {"FunGame2",
     {.line = {{-6.8f, -0.4f},
               {-6.5f, 1.9f},
               {-4.6f, 3.0f},
               {-2.0f, 2.6f},
               {0, 2.1f},
               {2.0f, 2.6f},
               {4.6f, 3.0f},
               {6.6f, 1.9f},
               {6.9f, -0.5f},
               {5.6f, -2.6f},
               {3.0f, -3.0f},
               {0, -2.4f},
               {-3.0f, -3.0f},
               {-5.7f, -2.5f}},
      .width = 2.3f,
      .nodes = 72,
      .look = {.water = "snowball/water",
               .flow = {0.008f, 0.004f},
               .sand = Color::Hex(0xf5fbff),
               .path = Color::Hex(0xc4e2f3),
               .pathEdge = Color::Hex(0xaed3ea),
               .lineColor = Color::Hex(0x3d9bff),
               .shore = {"avalanche/pine", "rocket/lake_pine", "rocket/lake_igloo", "avalanche/snowman",
                         "snowball/hut"},
               .afloat = {"snowball/floe"},
               .swimmers = {"rocket/lake_penguin"}}},
     "snowfall",
     "ambient/snow",
     Color::Hex(0xcfefff),
     true,
     {{-1.1f, 0.9f}, {1.1f, -0.9f}},
     {{"snowball/ball", {4.6f, -0.5f}, {8.8f, -0.5f}, 1.5f}, {"snowball/ball", {-8.8f, 0.9f}, {-4.5f, 0.9f}, 1.3f}},
     {{-3.6f, -5.0f}, {3.9f, -5.05f}}},
};

// Nests three objects so that each scale has its own owner: `Vehicle` carries the scale that
// `FunPlayer` is given, `Bounce` the pulse, and `Model` the fixed enlargement. On a single object
// the pulse would overwrite the other scales.
void AddVehicleLook(FunPlayer& player, Object& object, Seat seat) {
  Object& vehicle = object.AddChild("Vehicle").SetScale(kStartScale);
  player.Vehicle = vehicle;
  Object& bounce = vehicle.AddChild("Bounce");
  constexpr float kPulse = 0.3f;  // seconds
  // Length swells to 1.12 while width shrinks to 0.86, so the car seems to stretch rather than
  // grow. The empty path aims the clip at the object that holds the animator.
  player.Anim = bounce.Add<Animator>(
      Clip("CarFastAnim", kPulse).ScaleX("", Swing(1, 1.12f, kPulse)).ScaleY("", Swing(1, 0.86f, kPulse)));
  Object& model = bounce.AddChild("Model").SetScale(kModelScale);
  model.AddChild("Shadow")
      .SetOrder(Order::kShadows)
      .Add<Shapes>()
      .Rectangle({-kCarSize / 2.f + Vec2(0.06f, -0.12f), kCarSize / 2.f + Vec2(0.06f, -0.12f)}, kInk.WithAlpha(0.25f),
                 0.2f);
  CarLook& look = AddCarLook(model, CarsData3D::Instance().ModelOf(seat), ColorOf(seat));
  // The hat hangs on a point of the car's look, below `Bounce`, and so pulses with the car.
  WearHat(look.HatPoint(), seat);
}

FunPlayer& BuildVehicle(Scene& scene, Object& object, Seat seat, const FunCourseLayout& layout, Color water) {
  object.With<Body>(BodySettings{.mass = kMass, .drag = kDrag, .freezeRotation = true});
  object.Add<Collider>(ColliderShape::Capsule(kBodySize)).SetFriction(0.05f).SetBounciness(0.5f);
  FunPlayer& player = object.Add<FunPlayer>();
  // Bots get 4.6 against a player's 5, which is 8% less.
  player.speed = Lineup::Current().IsBot(seat) ? kBotForce : kDrivingForce;
  player.Grip = kGrip;
  player.StartScale = kStartScale;
  player.NewScale = kFallenScale;
  // Each seat has its own path from the layout, so the layout must hold one for every seat that is
  // built.
  player.nodes = layout.paths[seat];
  AddVehicleLook(player, object, seat);
  player.Effect = object.AddChild("Effect").Add<PlayerParticlesEffect>(seat);
  player.Source = object.Add<AudioSource>();
  player.Source->ClipName = CarsData3D::Instance().ModelOf(seat).engine;
  // The engine clip loops from the moment the source is enabled. Hits have a source of their own,
  // so that a knock need not take the engine's place.
  player.Source->Loop = player.Source->PlayOnEnable = true;
  player.HitSource = object.Add<AudioSource>();
  // The callback outlives this function, so it copies the colour instead of referring to the
  // parameter. The object it is given serves only to mark the place and is removed after a second.
  player.WaterSplash = [water](Object& at) {
    at.DestroyAfter(1);
    Effects::Splash(at.Position(), water);
    PlaySound("fx/splash", 0.7f);
  };

  // The respawner sits on an object of its own, named after the seat, rather than on the vehicle.
  // The two are linked both ways: `MyPlayer` here and `Respawner` below.
  FunPlayerController& respawner = scene.Add("PlayerController" + NameOf(seat)).Add<FunPlayerController>();
  respawner.MyPlayer = player;
  respawner.Source = respawner.Self().Add<AudioSource>();
  respawner.StarEffect = [seat](Object& at) {
    at.DestroyAfter(1);
    Effects::Poof(at.Position(), kWhite, 0.8f);
    Effects::Sparkle(at.Position(), ColorOf(seat));
  };
  player.Respawner = respawner;
  return player;
}

void AddRaftLanes(Scene& scene, const std::vector<RaftLane>& lanes) {
  if (lanes.empty()) return;
  // The lanes' settings are only stored here; the slots themselves are made in the controller's
  // `OnStart`, which needs both builders and a main camera.
  PlatformsController& rafts = scene.Add("PlatformsController").SetOrder(Order::kGround + 3).Add<PlatformsController>();
  rafts.platformCount = kRaftsMadeAhead;
  rafts.emptyCount = kGapsMadeAhead;
  // Equips a raft and a gap alike, because both take up a slot of the same height and need a
  // mover. The collider is a trigger, so a slot notices vehicles without pushing them, and the
  // kinematic body leaves its motion to the controller.
  const auto slot = [](Object& object, bool isBox) {
    object.With<Body>(BodySettings{.type = BodyType::Kinematic}).BoxTrigger(kRaftSize);
    PlatformMover& mover = isBox ? object.Add<PlatformBoxMover>() : object.Add<PlatformMover>();
    mover.body = object.Require<Body>();
    mover.box = object.Require<Collider>();
  };
  // Both builders hold `slot` by value, since the controller calls them after this function has
  // returned. Only the raft gets a picture; a gap stays unseen.
  rafts.platform = [slot](Object& box) {
    slot(box, true);
    Animate(box.AddChild("Look").Sprite("funrace/raft"), Motion::Float);
  };
  rafts.empty = [slot](Object& gap) { slot(gap, false); };
  for (const RaftLane& lane : lanes) rafts.lines.push_back({.positionX = lane.x, .velocity = {0, lane.speed}});
}

void AddRollers(Scene& scene, const std::vector<Roller>& rollers) {
  for (const Roller& roller : rollers) {
    // The path has an object apart from the hazard. As a child of the hazard its points would
    // travel with the roller, which could then never reach them.
    Object& path = scene.Add("RollerPath");
    Object& hazard = scene.Add("Roller", roller.from).SetOrder(Order::kActors - 1);
    hazard.With<Body>(BodySettings{.type = BodyType::Kinematic}).Circle(kRollerRadius);
    // The tag goes on a child whose trigger has a radius of 0.50 against the solid circle's 0.45.
    // A vehicle stopped by the solid circle is thus already inside the danger area.
    hazard.AddChild("Danger").SetTag(FunRaceTags::kHazard).CircleTrigger(kRollerRadius + 0.05f);
    hazard.AddChild("Shadow", {0.06f, -0.1f})
        .SetOrder(Order::kShadows)
        .Add<Shapes>()
        .Disc(Vec2(0), kRollerRadius, kInk.WithAlpha(0.22f));
    // Scales the picture so that its width, `kRollerPicture`, comes out at 0.9 units, the diameter
    // of the solid circle. The spin is on this child alone, so the shadow keeps its offset to the
    // lower right.
    Animate(hazard.AddChild("Look").SetScale(kRollerRadius * 2 / kRollerPicture).Sprite(roller.picture), Motion::Spin);
    CourseObstacle& obstacle = hazard.Add<CourseObstacle>();
    obstacle.PathToFollow = AddPath(path, {roller.from, roller.to});
    obstacle.speed = roller.speed;
    obstacle.ReachDistance = kRollerReach;
  }
}

void AddOnlookers(Scene& scene, const std::vector<Vec2>& places) {
  const Color kCoats[] = {Color::Hex(0xff9f43), Color::Hex(0xa66bff)};
  for (std::size_t i = 0; i < places.size(); ++i) {
    Object& onlooker = scene.Add("Onlooker", places[i]).SetOrder(Order::kDecals);
    onlooker.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(0.3f);
    CoursePlayer& figure = onlooker.Add<CoursePlayer>();
    figure.IsAIPlayer = true;
    figure.MoveSpeed = kOnlookerSpeed;
    // The coats take turns: places 0 and 2 get the first colour, place 1 the second. The scale is
    // on the `Small` child, so the trigger's radius stays at 0.3 units.
    figure.Look = AddFigure(onlooker.AddChild("Small").SetScale(kOnlookerScale), kCoats[i % std::size(kCoats)]);
    figure.DeathEffect = [](Object& at) {
      at.DestroyAfter(1);
      Effects::Poof(at.Position());
    };
  }
}

// Order matters here: the course must be laid before the players are added, because their starts,
// headings and paths come out of its layout.
void BuildFunRace(Scene& scene, const FunPlace& place) {
  RoundKit kit(scene, {.game = "funrace",
                       .goal = "funrace.goal",
                       .music = std::string(place.music),
                       .ambience = std::string(place.ambience),
                       .halfHeight = kViewHalfHeight,
                       .wintry = place.wintry});
  FunGameController& controller = kit.AddController<FunGameController>();
  controller.Clock.time = kRoundTime;
  const FunCourseLayout layout = AddFunCourse(scene, place.course, kReach);
  // The builder refers to the local `layout`, so it may only run while this function does.
  kit.AddPlayers({.positions = DrawBotPlaces(layout.starts), .headings = layout.headings, .markerHeight = 0.7f},
                 [&](Object& object, Seat seat) -> SeatPlayer& {
                   return BuildVehicle(scene, object, seat, layout, place.splash);
                 });
  AddRaftLanes(scene, place.rafts);
  AddRollers(scene, place.rollers);
  AddOnlookers(scene, place.onlookers);
}

}  // namespace

std::vector<SceneEntry> FunRaceScenes() {
  std::vector<SceneEntry> scenes;
  for (const FunPlace& place : kPlaces) {
    // The entry holds a reference to the table's element, not to the loop's own copy, and so stays
    // valid after the loop ends.
    scenes.push_back({std::string(place.scene), [&place](Scene& scene) { BuildFunRace(scene, place); }});
  }
  return scenes;
}

}  // namespace tumbrelin
