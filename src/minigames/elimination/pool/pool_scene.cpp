/*
 * Builds the pool round: the floats with their motors, bumpers and hearts, the walls, five groups
 * of spike traps, drifting toys and the deck. BuildPool has the kit make the players before the
 * heart rows, because each row is handed to the PoolPlayer of its seat. What answers to what is
 * settled here by tags and layers: traps carry the tag that PoolPlayer takes for spikes, floats
 * share the layer that the sensors search, and beach balls carry a tag that the walls flash for.
 */
#include "minigames/elimination/pool/pool_scene.h"

#include <span>

#include "core/session/palette.h"
#include "minigames/elimination/pool/pool_game_controller.h"
#include "minigames/elimination/pool/pool_game_walls.h"
#include "minigames/elimination/pool/pool_game_white_circle.h"
#include "minigames/elimination/pool/pool_player.h"
#include "minigames/elimination/pool/pool_tags.h"
#include "minigames/elimination/pool/pool_trap_controller.h"
#include "minigames/elimination/pool/ufo_circle_part_script.h"
#include "minigames/elimination/pool/ufo_light_rotation.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/kit/seat_row.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kCentre{0, -0.4f};
constexpr Vec2 kHalfWater{7.5f, 3.45f};  ///< Of the water inside the walls, in units.
constexpr float kWallThick = 0.6f;       // units
constexpr float kWallReach = 0.15f;      ///< How far the flashing trigger stands out of a wall, in units.

// The floats. Units, and forces.
constexpr float kFloatRadius = 0.5f;
// The bumpers span 0.45 to 0.79 units from the middle (0.62 less and plus 0.17), so they overlap
// the float's own circle of 0.5 and stand out past it.
constexpr float kBumperRadius = 0.17f, kBumperRing = 0.62f;
constexpr float kFloatBounce = 0.7f;
constexpr float kFloatDrag = 0.7f;
constexpr float kPush = 11;      ///< For a full stick, and a bot's ram.
constexpr float kTurnRate = 4;   ///< The part of the angle closed in a second.
// Shorter than the 15 units of water from side to side, so a bot may see nobody and wander.
constexpr float kBotSight = 8;   ///< How far a bot sees another float.
constexpr float kWariness = 30;  ///< A bot's push away from spikes that are up.
constexpr float kWaryDistance = 2;
constexpr float kBumpImpulse = 4;
// A bot that pushes and stays under this speed (units a second) for so long backs off for a while (seconds), at most so
// many degrees off straight back.
constexpr float kStuckSpeed = 0.6f;
constexpr float kStuckFor = 0.5f;
constexpr float kBackOffFor = 0.6f;
constexpr float kBackOffSpread = 70;
constexpr float kBumperAngles[] = {45, 135, 225, 315};  // degrees

// In a corner, a trap whose middle is 0.75 units from both walls leaves a gap of 0.33, too narrow
// for a float 1 unit across to slip behind.
constexpr float kSpikesRadius = 0.42f;  // units
constexpr float kRiseSeconds = 0.2f;

// From the centre, in units. The first is the first to rise.
constexpr Vec2 kMiddleTraps[] = {{0, 0}, {-1.3f, 1}, {1.3f, -1}, {-3.6f, -2.4f}, {3.6f, 2.4f}};
constexpr Vec2 kSideTraps[] = {{-4.2f, 1.3f}, {-4.2f, -1.3f}, {4.2f, 1.3f}, {4.2f, -1.3f}, {0, 2.6f}, {0, -2.6f}};
constexpr Vec2 kLaneTraps[] = {{-2.2f, 2.2f}, {2.2f, 2.2f}, {-2.2f, -2.2f}, {2.2f, -2.2f}, {-6.4f, 0}, {6.4f, 0}};
constexpr Vec2 kCrossTraps[] = {{-2.6f, 0}, {2.6f, 0}, {-1.2f, -2.2f}, {1.2f, 2.2f}, {-6.6f, 1.2f}, {6.6f, -1.2f}};
// In the corners, where a float that has been pushed in cannot be pushed out again.
constexpr Vec2 kCornerTraps[] = {{-6.75f, -2.7f}, {6.75f, -2.7f}, {-6.75f, 2.7f}, {6.75f, 2.7f}};
constexpr std::span<const Vec2> kTrapGroups[] = {kMiddleTraps, kSideTraps, kLaneTraps, kCrossTraps, kCornerTraps};

using enum Motion;

// Later ones are drawn on top: the back rows first.
constexpr Prop kDeck[] = {
    {"pool/palm", {-10.4f, 4.6f}, Sway},
    {"pool/palm", {10.5f, 4.4f}, Sway, true},
    {"pool/umbrella", {-6.2f, 4.9f}},
    {"pool/umbrella", {5.6f, 4.9f}, Still, true},
    {"pool/lounger", {-8.3f, 4.6f}},
    {"pool/lounger", {-4.1f, 4.7f}, Still, true},
    {"pool/lounger", {7.8f, 4.6f}, Still, true},
    {"pool/lifeguard", {9.6f, 1.2f}},
    {"pool/buoy", {-9.2f, 1.4f}},
    {"pool/towel", {-9.4f, -1.6f}},
    {"pool/towel", {9.3f, -2.2f}, Still, true},
    {"pool/palm", {-10.6f, -4.3f}, Sway},
    {"pool/palm", {10.7f, -4.5f}, Sway, true},
    {"pool/lounger", {-6.8f, -5.4f}},
    {"pool/lounger", {6.6f, -5.5f}, Still, true},
    {"pool/umbrella", {3.2f, -5.3f}},
    {"pool/buoy", {-3.6f, -5.1f}},
    {"pool/towel", {-11.6f, 0.6f}, Still, true},
    {"pool/lounger", {11.8f, -0.8f}},
};

// Returns the figure and not the whole look, so the squash that PoolPlayer gives on a bump leaves
// the ring alone. The figure is added to the floater itself, beside "Look".
Figure& BuildFloatLook(Object& floater, Seat seat) {
  Object& look = floater.AddChild("Look").SetUpright();
  look.AddChild("Shadow", {0.08f, -0.14f}).Sprite("fx/shadow", Order::kShadows).SetScale({1.5f, 1.1f});
  look.AddChild("Ring").Sprite("pool/float", ColorOf(seat));
  look.AddChild("Stripes").Sprite("pool/stripes").With<UFOLightRotation>();
  return AddSeatFigure(floater, seat, {0, -0.15f}, 0.75f);
}

// Bumpers are children with colliders of their own. PoolPlayer::OnContactEnter skips their
// contacts, so each bumper's script is given the player to work with.
void AddBumpers(Object& floater, PoolPlayer& player) {
  for (float degrees : kBumperAngles) {
    Object& bumper = floater.AddChild("CirclePart", Rotated(Vec2(kBumperRing, 0), degrees));
    bumper.Add<Collider>(ColliderShape::Circle(kBumperRadius)).SetBounciness(kFloatBounce);
    bumper.AddChild("Picture").SetUpright().Sprite("pool/bumper", Order::kItems);
    bumper.Add<UFOcirclePartScript>().Player = player;
  }
}

PoolPlayer& BuildFloat(Object& floater, Seat seat) {
  floater.SetLayer(PoolTags::kFloatsLayer);
  floater.With<Body>(BodySettings{.drag = kFloatDrag, .angularDrag = 2});
  floater.Add<Collider>(ColliderShape::Circle(kFloatRadius)).SetBounciness(kFloatBounce);
  // Added before PoolPlayer, whose OnCreated looks for it on a bot. Humans get one as well, though
  // their steps do not read it.
  GameObjectSens& sensor = floater.Add<GameObjectSens>();
  sensor.CheckLayers = MaskOf(PoolTags::kFloatsLayer);
  sensor.checkRadius = kBotSight;
  // The float is itself on the layer searched, so without this its own sensor could find it.
  sensor.IgnoreOwnBody = true;
  PoolPlayer& player = floater.Add<PoolPlayer>();
  player.speed = kPush;
  player.TurnRate = kTurnRate;
  player.Wariness = kWariness;
  player.WaryDistance = kWaryDistance;
  player.BumpImpulse = kBumpImpulse;
  player.StuckSpeed = kStuckSpeed;
  player.StuckFor = kStuckFor;
  player.BackOffFor = kBackOffFor;
  player.BackOffSpread = kBackOffSpread;
  player.Middle = kCentre;
  player.Look = BuildFloatLook(floater, seat);
  AddBumpers(floater, player);
  Object& blink = floater.AddChild("WhiteCircle").SetOrder(Order::kEffects);
  // The renderer is off but the object stays active, since PoolGameWhiteCircle blinks by switching
  // the renderer.
  blink.Sprite("pool/blink").Require<SpriteRenderer>().SetEnabled(false);
  player.WhiteCircle = blink.Add<PoolGameWhiteCircle>();
  AudioSource& engine = floater.Add<AudioSource>();
  engine.ClipName = "engines/hover";
  // PoolPlayer starts the sound once and from then on changes its pitch and volume alone.
  engine.Loop = true;
  player.MySource = engine;
  return player;
}

void AddWalls(Scene& scene) {
  // The lines through the middles of the walls: 7.5 + 0.3 = 7.8 and 3.45 + 0.3 = 3.75. The inner
  // faces thus fall on the water's edge.
  const Vec2 half = kHalfWater + Vec2(kWallThick / 2);
  // The top and bottom run 2 * 7.8 + 0.6 = 16.2 units and so fill the corners; the sides, 6.9
  // long, fit between them without overlap.
  const struct {
    Vec2 at, size;
    std::string_view picture;
  } sides[] = {{{0, half.y}, {2 * half.x + kWallThick, kWallThick}, "pool/coping_h"},
               {{0, -half.y}, {2 * half.x + kWallThick, kWallThick}, "pool/coping_h"},
               {{-half.x, 0}, {kWallThick, 2 * kHalfWater.y}, "pool/coping_v"},
               {{half.x, 0}, {kWallThick, 2 * kHalfWater.y}, "pool/coping_v"}};
  for (const auto& side : sides) {
    Object& wall = scene.Add("Wall", kCentre + side.at).Box(side.size);
    wall.Sprite(side.picture, Color::Hex(0x9fdcf0)).SetOrder(Order::kGround + 2);
    // Stands out 0.15 units on every side, so a float sets off the splash just before it meets the
    // solid box.
    wall.AddChild("Splash").BoxTrigger(side.size + Vec2(2 * kWallReach));
    PoolGameWalls& walls = wall.Add<PoolGameWalls>();
    walls.MySprite = wall.Require<SpriteRenderer>();
  }
}

void BuildTrap(Object& trap, PoolTrapGroupscript& group) {
  trap.SetTag(PoolTags::kFinish);
  trap.AddChild("Drain").Sprite("pool/drain", Order::kGround + 1);
  trap.AddChild("Spikes").SetActive(false).Sprite("pool/urchin", Order::kItems);
  Collider& spikes = trap.Add<Collider>(ColliderShape::Circle(kSpikesRadius));
  spikes.SetEnabled(false);
  PoolTrapScript& script = trap.Add<PoolTrapScript>();
  script.Col = spikes;
  // Rising shows the spikes first, swells them to 1.15 at 0.14 s and settles at 1. Sinking hides
  // them at its end, so that the shrinking is seen.
  script.Anim = trap.Add<Animator>()
                    .Add(Clip("PoolTrapOn", kRiseSeconds)
                             .Active("Spikes", {{0, 1}})
                             .Scale("Spikes", {{0, 0}, {0.14f, 1.15f}, {kRiseSeconds, 1}}))
                    .Add(Clip("PoolTrapOff", kRiseSeconds)
                             .Scale("Spikes", {{0, 1}, {kRiseSeconds, 0, Ease::InQuad}})
                             .Active("Spikes", {{0, 1}, {kRiseSeconds, 0}}));
  group.PoolScript.push_back(script);
}

void AddTraps(Scene& scene) {
  PoolTrapController& controller = scene.Add("PoolTrapController").Add<PoolTrapController>();
  for (std::span<const Vec2> places : kTrapGroups) {
    // With the group standing at kCentre, its traps take their places from the table unchanged.
    PoolTrapGroupscript& group = scene.Add("PoolTrapGroup", kCentre).Add<PoolTrapGroupscript>();
    for (Vec2 place : places) BuildTrap(group.Self().AddChild("PoolTrap", place), group);
    controller.GroupScript.push_back(group);
  }
}

void AddToys(Scene& scene) {
  constexpr Vec2 kBalls[] = {{-3.2f, 1.4f}, {3.4f, -1.8f}};
  constexpr Vec2 kDucks[] = {{-1, -2.6f}, {5.6f, 0.6f}};
  for (Vec2 at : kBalls) {
    Object& ball = scene.Add("BeachBall", kCentre + at).SetTag(PoolTags::kBall);
    ball.With<Body>(BodySettings{.mass = 0.3f, .drag = 0.5f, .angularDrag = 0.5f});
    ball.Add<Collider>(ColliderShape::Circle(0.32f)).SetBounciness(0.9f);
    ball.AddChild("Picture").Sprite("pool/beachball", Order::kItems);
  }
  for (Vec2 at : kDucks) {
    Object& duck = scene.Add("Duck", kCentre + at).SetTag(PoolTags::kBox);
    duck.With<Body>(BodySettings{.mass = 0.2f, .drag = 1, .angularDrag = 1});
    duck.Add<Collider>(ColliderShape::Circle(0.26f)).SetBounciness(0.6f);
    // Bob is a child of its own, so the floating motion moves the picture and leaves the physics
    // body alone.
    Animate(duck.AddChild("Picture").SetUpright().AddChild("Bob").Sprite("pool/duck", Order::kItems), Float);
  }
}

void BuildPool(Scene& scene) {
  RoundKit kit(scene, {.game = "pool", .goal = "pool.goal", .music = "candy", .ambience = "ambient/seaside"});
  PoolGameController& controller = kit.AddController<PoolGameController>();
  // The places lie 5.4 and 2.1 units off the centre, which leaves 2.1 to the side walls and 1.35
  // to the top and bottom.
  kit.AddPlayers({DrawBotPlaces(CornerPlaces({5.4f, 2.1f}, kCentre)), {}, 1.7f}, BuildFloat);
  PerSeat<Ref<Object>> rows;
  for (Seat seat : kSeats) {
    PoolPlayer& player = controller.Player[seat]->Self().Require<PoolPlayer>();
    const SeatRow row = AddSeatRow(kit.Hud(), seat, "Hearts", PoolPlayer::kHearts, "pool/heart", {46, 42});
    // Hurt puts these out from the highest index down, so the first icon is the last to go.
    player.MyHearts = row.Icons;
    player.HeartRow = row;
    rows[seat] = row.Plate;
    kit.ShowWithSeat(seat, *rows[seat]);
  }
  // Takes the rows of the whole round, hence after the loop that fills them.
  kit.SwitchWithSeats(rows);

  scene.Add("Deck").SetOrder(Order::kBackdrop).With<TiledSprite>("pool/deck");
  scene.Add("Water", kCentre).Sprite("pool/water", Order::kGround);
  scene.Add("DivingBoard", kCentre + Vec2(-5.6f, kHalfWater.y + 0.25f)).Sprite("pool/diving_board", Order::kGround + 3);
  scene.Add("Ladder", kCentre + Vec2(3.2f, kHalfWater.y + 0.2f)).Sprite("pool/ladder", Order::kGround + 3);
  AddWalls(scene);
  AddTraps(scene);
  AddToys(scene);
  // Above the walls at 2 and the diving board and ladder at 3, so props that stand near the rim
  // cover them.
  AddScenery(scene, kDeck, Order::kGround + 4);

  // clang-format off
  scene.Add("Glints", kCentre).SetOrder(Order::kGround + 1).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {kWhite.WithAlpha(0.7f)}, .rate = 6, .life = {1, 2}, .speed = {0.1f, 0.3f},
      .area = {2 * kHalfWater.x, 2 * kHalfWater.y}, .size = {0.15f, 0.3f}, .fadeIn = 0.3f, .fadeOut = 0.4f,
      .prewarm = 2});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> PoolScenes() { return {{"PoolGame", BuildPool}}; }

}  // namespace tumbrelin
