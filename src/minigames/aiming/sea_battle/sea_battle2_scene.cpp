/*
 * Builds the cove where the seats' ships dodge four shore guns until one is left. BuildCove sets
 * the order: the controller, the collision layers, the guns, then the ships, whose bots are handed
 * the guns to keep clear of. What appears later in the round is passed along as builders: a gun
 * holds them for its two kinds of shot, a mine shot for its mine, and a ship for its wreck.
 * Several of the constants at the top depend on one another.
 */
#include "minigames/aiming/sea_battle/sea_battle2_scene.h"

#include "core/minigame/scrolling_water.h"
#include "core/session/palette.h"
#include "minigames/aiming/sea_battle/big_cannon_ball.h"
#include "minigames/aiming/sea_battle/cannon_ball_script.h"
#include "minigames/aiming/sea_battle/cannon_script.h"
#include "minigames/aiming/sea_battle/sea_battle2_game_controller.h"
#include "minigames/aiming/sea_battle/sea_battle_tags.h"
#include "minigames/aiming/sea_battle/sea_mine_script.h"
#include "minigames/aiming/sea_battle/ship_dodge.h"
#include "minigames/aiming/sea_battle/ship_player_script.h"
#include "minigames/aiming/sea_battle/wreck.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

using namespace SeaBattleTags;
using enum Motion;

// The cove, in units.
constexpr Vec2 kShipsAt{6.2f, 2.4f};                      // from the middle, towards each seat's corner
constexpr Bounds kWater{{-8.5f, -3.75f}, {8.5f, 3.75f}};  // inside the rocks
constexpr float kCliffY = 5.15f;                          // from the middle, of the cliffs at the top and the bottom
// The cliffs' strip is 2.6 high and reaches from 3.85 to 6.45, and the fields' 2.4 from 6.4 to
// 8.8, so the two overlap by 0.05 and leave no gap.
constexpr float kLandY = 7.6f;                            // of the fields beyond them
constexpr Vec2 kGuns[] = {{-3.4f, 4.3f}, {3.4f, 4.3f}, {-3.4f, -4.3f}, {3.4f, -4.3f}};

// The seats' ships.
constexpr float kPush = 5;         // the force of a full stick
constexpr float kShipDrag = 1.5f;  // of its speed, each second
constexpr float kBotSpeed = 3.0f;  // units a second
constexpr float kBotAcceleration = 7;
constexpr Vec2 kHull{1.6f, 0.55f};
constexpr float kShipScale = 0.9f;  // of the picture of the passing ships
constexpr float kCaptainScale = 0.5f;
constexpr float kThreatSight = 5.0f;  // units
constexpr float kFear = 5.0f;
constexpr float kLineClearance = 2.2f;   // units to either side of a gun's line
// The strongest shot falls about 0.78 + 3.75 = 4.53 units from its gun, muzzle included, so this
// is just beyond its reach.
constexpr float kGunClearance = 4.8f;    // units
constexpr float kSinkTime = 1.6f;        // seconds
constexpr float kWreckShrinksTo = 0.4f;  // of its size

// The guns and their shots.
constexpr Vec2 kMuzzle{0.78f, 0};
constexpr float kGunSight = 6.0f;                     // units: a ship farther off is out of range
// With the drag below and a fall at 3.5, these carry about (5.5 - 3.5) / 1.2 = 1.7 units and (8 -
// 3.5) / 1.2 = 3.75.
constexpr float kShotLeast = 5.5f, kShotMost = 8.0f;  // units a second as a shot leaves
constexpr float kShotDrag = 1.2f;
constexpr float kShotRadius = 0.2f;
constexpr float kMineRadius = 0.3f;
constexpr float kMineDrag = 2;
constexpr float kMineSight = 3.5f;  // units

const Color kFoam = Color::Hex(0xd8f6ff);

// Later ones are drawn on top.
constexpr Prop kRocks[] = {
    {"sea_battle/rock", {-9.6f, 2.2f}, Float},          {"sea_battle/rock", {-9.9f, -1.4f}, Float, true},
    {"sea_battle/rock", {9.7f, 1.3f}, Float, true},     {"sea_battle/rock", {9.5f, -2.5f}, Float},
    {"sea_battle/buoy", {-10.9f, 0.3f}, Float},         {"sea_battle/buoy", {10.9f, -0.4f}, Float},
    {"sea_battle/lighthouse", {-7.6f, 4.3f}},           {"sea_battle/palm", {7.6f, 4.25f}, Sway},
    {"sea_battle/palm", {-8.1f, -4.55f}, Sway, true},   {"sea_battle/barrels", {0.2f, 4.5f}},
    {"sea_battle/barrels", {7.2f, -4.7f}, Still, true}, {"sea_battle/palm", {10.4f, 4.9f}, Sway, true},
};

// The seat is captured by value, since the wreck is built when the ship sinks, after this has
// returned.
Builder Wreck(Seat seat) {
  return [seat](Object& ruin) {
    ruin.SetOrder(Order::kItems).SetScale(kShipScale);
    SinkAsWreck(ruin, seat, {.water = kFoam, .shrinkTo = kWreckShrinksTo, .seconds = kSinkTime});
  };
}

// The root carries the body, the hull's box and the scripts, and the pictures hang below it, so
// rocking or scaling them leaves the collision shape alone. A human's ship is finished before the
// steering and dodging that a bot's gets.
ShipPlayerScript& BuildShip(Object& ship, Seat seat, bool bot, const std::vector<Ref<CannonScript>>& guns) {
  ship.SetLayer(kSeatShipLayer);
  ship.With<Body>(BodySettings{.drag = kShipDrag, .freezeRotation = true}).Box(kHull);
  ShipPlayerScript& player = ship.Add<ShipPlayerScript>();
  player.speed = kPush;
  player.Boat = Wreck(seat);

  // The hull is 1.6 long, so its stern is at -0.8 and the wake starts just inside it.
  ship.AddChild("Wake", {-0.75f, 0})
      .SetOrder(Order::kDecals + 1)
      .With<Trail>(TrailStyle{.time = 1, .width = 0.3f, .endWidth = 0.7f, .colors = {kWhite.WithAlpha(0.45f), kClear}});
  Object& look = ship.AddChild("Look").SetScale(kShipScale).SetOrder(Order::kItems);
  look.AddChild("Hull").Add<SpriteRenderer>("sea_battle/ship").Paint = ColorOf(seat);
  look.AddChild("Sail", {0.05f, 0}).SetOrder(Order::kItems + 2).Sprite("sea_battle/sail");
  look.AddChild("Flag", {0.05f, 0}).SetOrder(Order::kItems + 3).Add<SpriteRenderer>("sea_battle/flag").Paint =
      ColorOf(seat);
  Animator& anim = look.Add<Animator>();
  // The tracks find their parts by child name, and the first and last keys match so that the loop
  // doesn't jump.
  anim.Add(Clip("ShipMoveAnimation", 0.8f)
               .Looping()
               .Rotation("Hull", {{0, -3}, {0.4f, 3, Ease::InOutSine}, {0.8f, -3, Ease::InOutSine}})
               .ScaleY("Sail", {{0, 1}, {0.4f, 0.88f, Ease::InOutSine}, {0.8f, 1, Ease::InOutSine}}));
  player.Anim = anim;
  player.Captain = AddSeatFigure(ship, seat, {0, -0.2f}, kCaptainScale);
  player.Captain->Self().SetOrder(Order::kItems + 4);

  if (!bot) return player;
  SteeringBasics& steering = ship.Add<SteeringBasics>();
  steering.IsSeaBattle = true;
  steering.IsNotMyAI = true;
  steering.Anim = anim;
  steering.maxVelocity = kBotSpeed;
  steering.maxAcceleration = kBotAcceleration;
  player.Steering = steering;
  ShipDodge& dodge = ship.Add<ShipDodge>();
  // Half a hull's length, 1.6 / 2 = 0.8, comes off each side, leaving x from -7.7 to 7.7 and y
  // from -2.95 to 2.95, so a ship heading straight out at this edge has its bow just at the rocks.
  dodge.Roaming.Area = Bounds{kWater.min + Vec2(0.8f), kWater.max - Vec2(0.8f)};
  dodge.Roaming.Walls = MaskOf(0);
  dodge.Threats = MaskOf(kShotLayer, kMineLayer);
  dodge.SightRadius = kThreatSight;
  dodge.Fear = kFear;
  dodge.Guns = guns;
  dodge.LineWidth = kLineClearance;
  dodge.GunClearance = kGunClearance;
  return player;
}

Builder Mine() {
  return [](Object& mine) {
    mine.SetLayer(kMineLayer).SetOrder(Order::kItems - 2);
    mine.With<Body>(BodySettings{.drag = kMineDrag, .gravityScale = 0}).CircleTrigger(kMineRadius);
    // The mine is spawned with the shot's rotation, and the picture stays upright in spite of it.
    Object& look = mine.AddChild("Look").SetUpright();
    look.Sprite("sea_battle/mine");
    Animate(look, Float);
    look.AddChild("Light", {0, 0.02f}).SetOpacity(0).Sprite("sea_battle/mine_light");
    mine.With<Animator>(Clip("Blink", 0.7f).Looping().Opacity("Look/Light", {{0, 0}, {0.1f, 1}, {0.35f, 0}}));
    mine.Require<Animator>().Play("Blink");
    Effects::Ring(mine.Position(), 0.6f, kFoam.WithAlpha(0.8f), Order::kDecals + 5);
    GameObjectSens& eye = mine.Add<GameObjectSens>();
    eye.checkRadius = kMineSight;
    eye.CheckLayers = MaskOf(kSeatShipLayer);
    mine.Add<seaMineScript>().CheckTarget = eye;
  };
}

// The flag picks the picture and what happens at the splash. The flight is the same for both
// kinds, so the line a gun shows holds for either.
Builder Shot(bool mine) {
  return [mine](Object& shot) {
    shot.SetLayer(kShotLayer).SetOrder(Order::kEffects - 5);
    shot.With<Body>(BodySettings{.drag = kShotDrag, .gravityScale = 0, .fast = true}).CircleTrigger(kShotRadius);
    shot.AddChild("Shadow", {0.14f, -0.22f}).SetUpright().Sprite("sea_battle/shadow", Order::kShadows);
    shot.AddChild("Look").SetUpright().Sprite(mine ? "sea_battle/mine_shot" : "sea_battle/ball");
    shot.With<Trail>(TrailStyle{.time = 0.25f, .width = 0.25f, .colors = {kWhite.WithAlpha(0.6f), kClear}});
    BigCannonBall& ball = shot.Add<BigCannonBall>();
    ball.MinPower = kShotLeast;
    ball.MaxPower = kShotMost;
    ball.IsMine = mine;
    if (mine) ball.Mine = Mine();
  };
}

CannonScript& AddGun(Scene& scene, Vec2 at) {
  scene.Add("Tower", at).Sprite("sea_battle/tower", Order::kGround + 6);
  // Starts out facing the middle of the cove: a gun at (-3.4, 4.3) points along (3.4, -4.3). The
  // tower is an object of its own so that it doesn't turn with the gun.
  Object& gun = scene.Add("Cannon", at).SetRotation(AngleOf(-at)).SetOrder(Order::kActors + 2);
  gun.AddChild("Barrel").Sprite("sea_battle/gun");
  CannonScript& script = gun.Add<CannonScript>();
  script.IsSMove = true;
  script.Balltransform = gun.AddChild("Muzzle", kMuzzle);
  script.CannonBall = Shot(false);
  script.CannonMine = Shot(true);
  // The fuse burns at the breech, and the line it will fire along shows on the water.
  Object& fuse = gun.AddChild("Dinamite").SetActive(false);
  fuse.AddChild("Spark", {-0.45f, 0}).SetOrder(Order::kActors + 3).SetUpright().Sprite("sea_battle/spark");
  Animate(fuse.At("Spark"), Spin);
  // BigCannonBall flies the shot, but Reach stops at CannonBallScript's splash speed. Both are 3.5
  // and have to stay equal for the line to end where the strongest shot falls.
  const float reach = CannonBallScript::Reach(kShotMost, kShotDrag);  // as far as the strongest shot goes
  // The sprite is centred on its object, so half the reach is added to start it at the muzzle; it
  // runs from 0.78 to about 4.53.
  fuse.AddChild("Line", kMuzzle + Vec2(reach / 2, 0))
      .SetOrder(Order::kDecals + 2)
      .Add<TiledSprite>("sea_battle/aim", Vec2(reach, 0.2f))
      .Tint = Color::Hex(0xff5a4e).WithAlpha(0.75f);
  script.Dinamite = fuse;
  GameObjectSens& eye = gun.Add<GameObjectSens>();
  eye.checkRadius = kGunSight;
  eye.CheckLayers = MaskOf(kSeatShipLayer);
  script.CheckTarget = eye;
  // The barrel alone recoils, a quarter of a unit in 0.06 s, so the muzzle and the aim stay still.
  script.Anim =
      gun.With<Animator>(Clip("CannonShootAnimation", 0.45f)
                             .X("Barrel", {{0, 0}, {0.06f, -0.25f, Ease::OutQuad}, {0.45f, 0, Ease::InOutQuad}})
                             .Scale("Barrel", {{0, 1}, {0.06f, 1.12f}, {0.3f, 1}}))
          .Require<Animator>();
  return script;
}

// Leaves shots and mines to meet seat ships and nothing else, so they pass over the rocks and
// through one another. The pairs with kSeatShipLayer are skipped, not switched on, and rely on
// colliding already.
void SetUpLayers() {
  for (int layer = 0; layer < 32; ++layer) {
    if (layer == kSeatShipLayer) continue;
    Physics::SetLayersCollide(kShotLayer, layer, false);
    Physics::SetLayersCollide(kMineLayer, layer, false);
  }
}

void AddRocks(Scene& scene) {
  // Each box stands outside the water with its inner face on the edge: the top one is centred at
  // 3.75 + 0.5 = 4.25 and so starts at 3.75. The top and bottom ones are 17 + 2 = 19 wide, which
  // closes the corners.
  const Vec2 middle = (kWater.min + kWater.max) / 2.f, size = kWater.max - kWater.min;
  constexpr float kThick = 1;
  const struct {
    Vec2 at, size;
  } sides[] = {{{middle.x, kWater.max.y + kThick / 2}, {size.x + 2 * kThick, kThick}},
               {{middle.x, kWater.min.y - kThick / 2}, {size.x + 2 * kThick, kThick}},
               {{kWater.min.x - kThick / 2, middle.y}, {kThick, size.y}},
               {{kWater.max.x + kThick / 2, middle.y}, {kThick, size.y}}};
  for (const auto& side : sides) scene.Add("Rocks", side.at).Box(side.size);
  for (float y : {kLandY, -kLandY}) {
    scene.Add("Land", {0, y}).SetOrder(Order::kGround + 2).Add<TiledSprite>("sea_battle/grass", Vec2(26, 2.4f));
  }
  for (float y : {kCliffY, -kCliffY}) {
    Object& cliff = scene.Add("Cliff", {0, y}).SetOrder(Order::kGround + 3);
    // Whole tiles across the strip, rather than halves round its middle.
    cliff.Add<TiledSprite>("sea_battle/cliff", Vec2(26, 2.6f)).Offset = {0, 0.5f};
    // The bottom cliff is the top one mirrored, so both turn the same side to the water.
    if (y < 0) cliff.SetScale({1, -1});
  }
}

void BuildCove(Scene& scene) {
  RoundKit kit(scene, {.game = "sea_battle",
                       .controls = Controls::Stick,
                       .goal = "sea_battle.goal2",
                       .music = "showdown",
                       .ambience = "ambient/seaside"});
  SeaBattle2GameController& controller = kit.AddController<SeaBattle2GameController>();
  SetUpLayers();
  std::vector<Ref<CannonScript>> guns;
  for (Vec2 at : kGuns) guns.emplace_back(AddGun(scene, at));
  kit.AddPlayers({CornerPlaces(kShipsAt), {}, 1.3f}, [&](Object& ship, Seat seat) -> SeatPlayer& {
    return BuildShip(ship, seat, controller.Seating().IsBot(seat), guns);
  });

  scene.Add("Sea")
      .SetOrder(Order::kBackdrop)
      .With<TiledSprite>("sea_battle/sea_deep")
      .With<Water2DScript>(Vec2(0.025f, 0.01f));
  AddRocks(scene);
  // Drawn above the cliffs at +3 and below the towers at +6.
  AddScenery(scene, kRocks, Order::kGround + 4);
  // clang-format off
  scene.Add("Gulls", {-12.5f, 0.5f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "sea_battle/gull", .rate = 0.15f, .life = {9, 12}, .speed = {1.8f, 2.4f}, .direction = 0, .spread = 14,
      .area = {2, 9}, .size = {0.8f, 1.1f}, .alongVelocity = true, .fadeIn = 0.1f, .fadeOut = 0.1f, .prewarm = 10});
  scene.Add("Glints").SetOrder(Order::kBackdrop + 2).With<Particles>(ParticleStyle{
      .picture = "sea_battle/glint", .colors = {kWhite.WithAlpha(0.5f)}, .rate = 5, .life = {1.2f, 2}, .speed = {0, 0.1f},
      .area = {24, 9}, .size = {0.6f, 1.2f}, .fadeIn = 0.4f, .fadeOut = 0.5f, .prewarm = 2});
  // clang-format on
}

}  // namespace

void BuildLastShipScene(Scene& scene) { BuildCove(scene); }

}  // namespace tumbrelin
