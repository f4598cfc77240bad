#include "minigames/aiming/sea_battle/sea_battle_scene.h"

#include "core/minigame/props/paths.h"
#include "core/minigame/props/shark_script.h"
#include "core/minigame/scrolling_water.h"
#include "core/minigame/sprite_copies.h"
#include "core/session/palette.h"
#include "minigames/aiming/sea_battle/cannon_ball_script.h"
#include "minigames/aiming/sea_battle/sea_battle2_scene.h"
#include "minigames/aiming/sea_battle/sea_battle_controller.h"
#include "minigames/aiming/sea_battle/sea_battle_player.h"
#include "minigames/aiming/sea_battle/sea_battle_tags.h"
#include "minigames/aiming/sea_battle/ship_spawner.h"
#include "minigames/aiming/sea_battle/wreck.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

using namespace SeaBattleTags;
using enum Motion;

constexpr float kRoundTime = 60;  // seconds

// The slings, in units of their own space, +x ahead.
constexpr Vec2 kCannonsAt{5.6f, 3.1f};  // from the middle, towards each seat's corner
constexpr Vec2 kForkTip{0.34f, 0.4f};   // the upper one; the other is its mirror
constexpr float kPouchRest = 0.12f, kPouchPull = 0.55f;
constexpr Vec2 kRopeOnPouch{-0.06f, 0.15f};
constexpr Vec2 kMuzzle{0.42f, 0};
constexpr float kGunnerScale = 0.72f;
constexpr float kGunnerBeside = 0.95f;  // units towards the middle from the sling
constexpr float kBotSight = 9.5f;       // units

// The balls.
constexpr float kBallSpeed = 16;   // units a second as it leaves the sling
constexpr float kBallDrag = 1.4f;  // of its speed, each second
constexpr float kBallRadius = 0.17f;

// The ships and their route.
constexpr float kShipSpeed = 1.6f;  // units a second
constexpr Vec2 kHull{1.9f, 0.62f};
/// The ships put out from a harbour under the island in the middle of the bay, in sight of every shore at once and
/// as far from each. The balls fly over the island and the ships in its harbour's mouth: the bots sank most ships
/// as they put out, before they came past the shores, and the harbour stood nearer the top ones.
constexpr Vec2 kSpawnAt{0, 0};
constexpr float kHarbourMouth = 3;  // units from kSpawnAt
/// It turns, so that each ship puts out in another direction and passes the shores in another order before it
/// takes the route.
constexpr float kSpawnerTurn = 7.3f;              // seconds a turn
constexpr int kIslandOrder = Order::kItems + 10;  // over the ships in its harbour
constexpr int kAimOrder = kIslandOrder + 1;       // the balls fly over the island
/// The ships make for each point in turn until they are within a wide reach of it, so that their way is a long
/// curve: once round the bay past each shore in turn, and out at the bottom.
constexpr Vec2 kRoute[] = {{0, -9.5f}, {-7.5f, -3}, {-5, 7.5f}, {5, 7.5f}, {7.5f, -3}, {0, -20}};
constexpr float kFinishY = -7.8f;
/// The part of the ships that go round the other way, by the route's mirror. With every ship going one way, one
/// bot seat took most rounds behind an idle human; with half of them going each way, the human at the bottom left,
/// which the mirrored route passes last, could take every round.
constexpr float kMirroredShare = 0.15f;
constexpr float kGapLeast = 0.6f, kGapMost = 1.3f;  // seconds, each of the two waits between ships
constexpr float kFirstShip = 0.2f;                  // seconds
constexpr float kSinkTime = 1.6f;                   // seconds
constexpr float kWreckShrinksTo = 0.55f;            // of its size

const Color kRope = Color::Hex(0x5b3a24);
const Color kShallows = Color::Hex(0xb8f0ff);

// Later ones are drawn on top.
constexpr Prop kShoreProps[] = {
    {"sea_battle/palm", {-10.1f, 4.3f}, Sway},
    {"sea_battle/palm", {-7.9f, 5.2f}, Sway, true},
    {"sea_battle/hut", {-9.0f, 3.0f}},
    {"sea_battle/palm", {10.3f, 4.1f}, Sway, true},
    {"sea_battle/barrels", {8.0f, 4.1f}},
    {"sea_battle/lighthouse", {10.0f, -3.0f}},
    {"sea_battle/palm", {8.6f, -5.1f}, Sway},
    {"sea_battle/palm", {-10.2f, -4.2f}, Sway, true},
    {"sea_battle/barrels", {-8.3f, -4.9f}, Still, true},
    {"sea_battle/palm", {-7.3f, -5.9f}, Sway},
    {"sea_battle/rock", {-10.8f, 0.9f}, Float},
    {"sea_battle/rock", {10.9f, -0.9f}, Float, true},
    {"sea_battle/buoy", {-9.0f, -1.5f}, Float},
    {"sea_battle/buoy", {9.2f, 1.9f}, Float},
    {"sea_battle/rock", {0.6f, 6.0f}, Float},
    {"sea_battle/rock", {-1.4f, -6.1f}, Float, true},
};

Animator& AddSlingClips(Object& cannon) {
  constexpr float kKick = -0.16f;  // units
  const auto draw = [](std::string name) {
    return Clip(std::move(name), 0.25f).Scale("Frame", {{0, 1}, {0.1f, 0.94f}, {0.25f, 1}});
  };
  const auto shoot = [kKick](std::string name) {
    return Clip(std::move(name), 0.4f)
        .X("Frame", {{0, 0}, {0.05f, kKick, Ease::OutQuad}, {0.4f, 0, Ease::InOutQuad}})
        .Scale("Frame", {{0, 1}, {0.05f, 1.1f}, {0.25f, 1}});
  };
  return cannon.Add<Animator>()
      .Add(draw("SeaBattlePlayerAnimation"))
      .Add(draw("SeaBattleAiPlayerAnimation"))
      .Add(shoot("SeaBattlePlayerShootAnim"))
      .Add(shoot("SeaBattleAiPlayerShootAnim"));
}

Builder Ball() {
  return [](Object& ball) {
    ball.SetLayer(kBallLayer).SetOrder(Order::kEffects - 5);
    ball.With<Body>(BodySettings{.drag = kBallDrag, .gravityScale = 0, .fast = true}).CircleTrigger(kBallRadius);
    ball.AddChild("Shadow", {0.12f, -0.18f}).SetUpright().Sprite("sea_battle/shadow", Order::kShadows);
    ball.AddChild("Look").SetUpright().Sprite("sea_battle/ball");
    ball.With<Trail>(TrailStyle{.time = 0.25f, .width = 0.22f, .colors = {kWhite.WithAlpha(0.6f), kClear}});
    CannonBallScript& script = ball.Add<CannonBallScript>();
    script.ForcePower = kBallSpeed;
    script.CoverAt = kSpawnAt;
    script.CoverRadius = kHarbourMouth;
    script.ShipRuin = [](Object& ruin, Seat colour) {
      ruin.SetOrder(Order::kItems);
      SinkAsWreck(ruin, colour,
                  {.water = kShallows,
                   .shrinkTo = kWreckShrinksTo,
                   .seconds = kSinkTime,
                   .shards = {Color::Hex(0xa8703f), Color::Hex(0x6e4526), ColorOf(colour)}});
    };
  };
}

SeaBattlePlayer& BuildSling(Object& cannon, Seat seat) {
  SeaBattlePlayer& player = cannon.Add<SeaBattlePlayer>();
  player.BolletName = ShipOf(seat);
  player.CannonBall = Ball();
  player.PouchRest = kPouchRest;
  player.PouchPull = kPouchPull;
  player.RopeColor = kRope;

  cannon.AddChild("Deck").SetUpright().Sprite("sea_battle/deck", Order::kGround + 6);
  Object& frame = cannon.AddChild("Frame").SetOrder(Order::kActors + 1);
  frame.Add<SpriteRenderer>("sea_battle/sling").Paint = ColorOf(seat);
  player.LineTransforms[0] = cannon.AddChild("LeftTip", kForkTip);
  player.LineTransforms[1] = cannon.AddChild("RightTip", kForkTip * Vec2(1, -1));
  player.Ropes = cannon.AddChild("Ropes").SetOrder(Order::kActors + 2).Add<Shapes>();
  Object& pouch = cannon.AddChild("Pouch", {kPouchRest, 0}).SetOrder(Order::kActors + 3);
  pouch.Sprite("sea_battle/pouch");
  player.LineTransforms[2] = pouch.AddChild("LeftEnd", kRopeOnPouch);
  player.LineTransforms[3] = pouch.AddChild("RightEnd", kRopeOnPouch * Vec2(1, -1));
  player.FakeBall = pouch.AddChild("FakeBall").SetOrder(Order::kActors + 4).Sprite("sea_battle/ball");
  player.Pouch = pouch;
  player.Balltransform = cannon.AddChild("Muzzle", kMuzzle);
  player.Anim = AddSlingClips(cannon);

  // The gunner stands beside the sling, clear of the seat's stick in the corner.
  AddSeatFigure(cannon, seat, {-kSeatCorners[seat].x * kGunnerBeside, -0.25f}, kGunnerScale);

  if (Lineup::Current().IsBot(seat)) {
    GameObjectSens& eye = cannon.Add<GameObjectSens>();
    eye.checkRadius = kBotSight;
    eye.CheckLayers = kShips & ~MaskOf(kShipLayer[seat]);  // it looks past its own colour's ships
    player.CheckTarget = eye;
    player.Harbour = kSpawnAt;
    player.HarbourMouth = kHarbourMouth;
    return player;
  }
  // Where the ball will come down, unless it meets a ship first.
  const float reach = CannonBallScript::Reach(kBallSpeed, kBallDrag);
  Object& aim = cannon.AddChild("Aim", kMuzzle + Vec2(reach / 2, 0)).SetOrder(kAimOrder);
  aim.Add<TiledSprite>("sea_battle/aim", Vec2(reach, 0.2f)).Tint = ColorOf(seat).WithAlpha(0.8f);
  Object& landing = cannon.AddChild("Landing", kMuzzle + Vec2(reach, 0)).SetOrder(kAimOrder + 1);
  landing.Add<SpriteRenderer>("sea_battle/landing").Paint = ColorOf(seat);
  Animate(landing, Spin);
  return player;
}

Builder Ship(Seat colour) {
  return [colour](Object& ship) {
    ship.SetName(ShipOf(colour)).SetLayer(kShipLayer[colour]).SetOrder(Order::kItems);
    ship.With<Body>(BodySettings{.type = BodyType::Kinematic}).BoxTrigger(kHull);
    SharkScript& sails = ship.Add<SharkScript>();
    sails.IsShip = true;
    sails.speed = kShipSpeed;
    ship.AddChild("Wake", {-0.9f, 0})
        .SetOrder(Order::kDecals + 1)
        .With<Trail>(
            TrailStyle{.time = 1.2f, .width = 0.35f, .endWidth = 0.8f, .colors = {kWhite.WithAlpha(0.4f), kClear}});
    Object& look = ship.AddChild("Look");
    Object& hull = look.AddChild("Hull");
    hull.Add<SpriteRenderer>("sea_battle/ship").Paint = ColorOf(colour);
    // A pale sheen follows the hull on the sea, under its wake.
    ActiveWaterReflection& sheen = hull.Add<ActiveWaterReflection>();
    sheen.offset = {0.06f, -0.16f};
    sheen.SortingLevel = Order::kDecals;
    look.AddChild("Sail", {0.05f, 0}).SetOrder(Order::kItems + 2).Sprite("sea_battle/sail");
    look.AddChild("Flag", {0.05f, 0}).SetOrder(Order::kItems + 3).Add<SpriteRenderer>("sea_battle/flag").Paint =
        ColorOf(colour);
    look.With<Animator>(Clip("ShipMoveAnimation", 1.6f)
                            .Looping()
                            .Rotation("Hull", {{0, -2}, {0.8f, 2, Ease::InOutSine}, {1.6f, -2, Ease::InOutSine}})
                            .ScaleY("Sail", {{0, 1}, {0.8f, 0.9f, Ease::InOutSine}, {1.6f, 1, Ease::InOutSine}}));
    look.Require<Animator>().Play("ShipMoveAnimation");
  };
}

void SetUpLayers() {
  for (int layer = 0; layer < 32; ++layer) {
    const bool ship = (kShips >> layer) & 1;
    Physics::SetLayersCollide(kBallLayer, layer, ship);
    Physics::SetLayersCollide(kFinishLayer, layer, ship);
    for (int colour : kShipLayer) {
      if (!ship && layer != kBallLayer && layer != kFinishLayer) Physics::SetLayersCollide(colour, layer, false);
    }
  }
  for (int a : kShipLayer) {
    for (int b : kShipLayer) Physics::SetLayersCollide(a, b, false);
  }
}

void AddRoute(Scene& scene) {
  Object& path = scene.Add("Path");
  AddPath(path, {std::begin(kRoute), std::end(kRoute)});
  Object& mirror = scene.Add("MirrorPath");
  std::vector<Vec2> back;
  for (Vec2 point : kRoute) back.push_back({-point.x, point.y});
  AddPath(mirror, back);
  Object& spawnAt = scene.Add("ShipSpawner", kSpawnAt);
  spawnAt.With<Animator>(Clip("Turn", kSpawnerTurn).Looping().Rotation("", {{0, 0}, {kSpawnerTurn, -360}}));
  spawnAt.Require<Animator>().Play("Turn");
  ShipSpawner& spawner = spawnAt.Add<ShipSpawner>();
  for (Seat seat : kSeats) spawner.Templates[seat] = Ship(seat);
  spawner.Path = path;
  spawner.MirrorPath = mirror;
  spawner.MirroredShare = kMirroredShare;
  spawner.MinValue = kGapLeast;
  spawner.MaxValue = kGapMost;
  spawner.startWait = kFirstShip;
  Object& finish = scene.Add("Finish", {0, kFinishY}).SetTag(kFinish).SetLayer(kFinishLayer);
  finish.BoxTrigger({30, 0.6f});
}

void AddBay(Scene& scene) {
  scene.Add("Sea")
      .SetOrder(Order::kBackdrop)
      .With<TiledSprite>("sea_battle/sea")
      .With<Water2DScript>(Vec2(0.02f, 0.008f));
  for (Seat seat : kSeats) {
    const Vec2 corner = kSeatCorners[seat];
    scene.Add("Shore", {corner.x * 11.9f, corner.y * 6.9f})
        .SetScale(-corner)
        .Sprite("sea_battle/shore", Order::kGround + 2);
  }
  AddScenery(scene, kShoreProps, Order::kGround + 4);
  Object& island = scene.Add("Island").SetOrder(kIslandOrder);
  island.AddChild("Shallows").Sprite("sea_battle/island");
  Animate(island.AddChild("Palm", {-0.45f, 0.55f}).Sprite("sea_battle/palm"), Sway);
  island.AddChild("Flag", {0.5f, 0.35f}).Sprite("sea_battle/pennant");
  Animate(island.At("Flag"), Sway);
  // clang-format off
  scene.Add("Gulls", {-12.5f, 0.5f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "sea_battle/gull", .rate = 0.2f, .life = {9, 12}, .speed = {1.6f, 2.2f}, .direction = 0, .spread = 14,
      .area = {2, 11}, .size = {0.8f, 1.1f}, .alongVelocity = true, .fadeIn = 0.1f, .fadeOut = 0.1f, .prewarm = 10});
  scene.Add("Glints").SetOrder(Order::kBackdrop + 2).With<Particles>(ParticleStyle{
      .picture = "sea_battle/glint", .colors = {kWhite.WithAlpha(0.7f)}, .rate = 6, .life = {1.2f, 2}, .speed = {0, 0.1f},
      .area = {24, 14}, .size = {0.6f, 1.2f}, .fadeIn = 0.4f, .fadeOut = 0.5f, .prewarm = 2});
  // clang-format on
}

void BuildBay(Scene& scene) {
  RoundKit kit(scene, {.game = "sea_battle",
                       .controls = Controls::Stick,
                       .goal = "sea_battle.goal",
                       .music = "voyage",
                       .ambience = "ambient/seaside"});
  SeaBattleController& controller = kit.AddController<SeaBattleController>();
  controller.Clock.time = kRoundTime;
  SetUpLayers();
  kit.AddPlayers({CornerPlaces(kCannonsAt), {}, 1.6f}, BuildSling);
  AddRoute(scene);
  AddBay(scene);
}

}  // namespace

std::vector<SceneEntry> SeaBattleScenes() { return {{"SeaBattle", BuildBay}, {"SeaBattle2", BuildLastShipScene}}; }

}  // namespace tumbrelin
