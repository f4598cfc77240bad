/*
 * Assembles the canyon round: a controller, the throwers in the corners round a campfire, then
 * ground, scenery and particles stacked by draw order. Two of its functions, FlyingStick and
 * Coins, build nothing at load. They are handed over as builders, the first to each thrower and
 * the second to the controller, which spawns the coins when a round is won. The controller also
 * owns the one fuse that the countdown over each thrower reads.
 */
#include "core/session/palette.h"
#include "minigames/elimination/desert/desert_level2_controller.h"
#include "minigames/elimination/desert/desert_player_level2.h"
#include "minigames/elimination/desert/desert_scene.h"
#include "minigames/elimination/desert/desert_walkers.h"
#include "minigames/elimination/desert/fuse_countdown.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kCamp{0, -0.4f};
// Measured from kCamp, not from the origin: with the camp at y -0.4, the seats' two rows lie at y
// 1.7 and -2.5.
constexpr Vec2 kSeatOffset{4.4f, 2.1f};                              // units from the fire, towards each corner
constexpr float kSeatRadius = 0.45f;                                 // units
constexpr float kStickRadius = 0.22f;                                // units
// At 60 frames a second this is 14.4 units a second, so a throw along one row, 8.8 units, takes
// about 0.6 s.
constexpr float kStickSpeed = 0.24f;                                 // units a frame of 1/60 s
constexpr Vec2 kOverHead{0, 2.05f};                                  ///< From the feet, in units.
// The x part is 0.45 + 0.22 + 0.12 = 0.79, which leaves a gap between the two circles. Derived
// from both radii, it keeps that gap when either is changed; without it, the new stick would start
// out touching its own thrower.
constexpr Vec2 kHandOff{kSeatRadius + kStickRadius + 0.12f, 0.25f};  ///< Where a throw leaves, clear of the thrower.

using enum Motion;

// No piece stands inside the rectangle of the seats, x from -4.4 to 4.4 and y from -2.5 to 1.7, so
// the lines of throw stay clear to the eye. Keep to that when adding one.
constexpr Prop kCanyon[] = {
    {"canyon/cliff", {-7.5f, 4.3f}},
    {"canyon/cliff", {2.6f, 4.6f}, Still, true, 1.1f},
    {"canyon/cliff", {11.6f, 4.2f}, Still, false, 0.95f},
    {"canyon/mine", {-3.2f, 3.75f}},
    {"canyon/rails", {5.6f, 3.6f}},
    {"canyon/lantern", {-5.1f, 3.55f}, Sway},
    {"canyon/crate", {8.6f, 2.9f}},
    {"canyon/crate", {9.5f, 2.4f}, Still, true, 0.85f},
    {"canyon/barrelcactus", {-9.4f, 2.1f}},
    {"canyon/boulder", {-10.3f, -0.6f}},
    {"canyon/barrelcactus", {10.2f, -1.1f}, Still, true, 0.9f},
    {"canyon/boulder", {9.6f, 0.6f}, Still, true, 0.8f},
    {"canyon/crate", {-9.2f, -3.1f}},
    {"canyon/cliff", {-9.6f, -5.3f}, Still, true, 1.05f},
    {"canyon/cliff", {0.4f, -5.6f}, Still, false, 1.15f},
    {"canyon/cliff", {10.4f, -5.2f}, Still, true},
    {"canyon/barrelcactus", {-4.4f, -4.6f}, Still, false, 0.8f},
    {"canyon/lantern", {5.2f, -4.5f}, Sway},
    {"canyon/boulder", {2.1f, -4.7f}, Still, false, 0.7f},
};

constexpr Prop kNight[] = {
    {"canyon/bat", {-6.4f, 3}, Swim},
    {"canyon/bat", {7.2f, -3.4f}, Swim, true, 0.8f},
};

// Runs once for each stick thrown. The sparks are emitted by distance, 12 a unit, so the trail is
// equally dense at any speed and stops when the stick does.
void FlyingStick(Object& stick) {
  stick.SetName("Dinamite").SetOrder(Order::kEffects);
  // Without gravity the stick keeps its line, and as a trigger it reports whom it meets without
  // shoving them.
  stick.With<Body>(BodySettings{.gravityScale = 0}).CircleTrigger(kStickRadius);
  DinamitePrefabScript& flight = stick.Add<DinamitePrefabScript>();
  flight.speed = kStickSpeed;
  stick.AddChild("Shadow", {0, -0.5f}).SetUpright().Sprite("fx/shadow").SetScale(0.5f);
  flight.Picture = stick.AddChild("Picture").SetUpright().Sprite("desert/dynamite").SetScale(1.4f);
  // clang-format off
  stick.AddChild("Sparks").With<Particles>(ParticleStyle{
      .picture = "fx/spark", .colors = {Color::Hex(0xffe27a), Color::Hex(0xff8a3d)}, .ratePerUnit = 12,
      .life = {0.2f, 0.4f}, .speed = {0.3f, 1}, .size = {0.2f, 0.35f}, .endSize = 0.3f, .additive = true});
  // clang-format on
}

// One burst, with no further emission. The object's 3 s outlast the longest coin life of 2 s, so
// no coin vanishes early. A coin shot straight up at 8 units a second against a gravity of 9
// climbs about 3.6 units before it falls.
void Coins(Object& coins) {
  coins.SetName("Coins").SetOrder(Order::kEffects).DestroyAfter(3);
  // clang-format off
  coins.With<Particles>(ParticleStyle{
      .picture = "ui/coin", .burst = 28, .life = {1.4f, 2}, .speed = {4, 8}, .direction = 90, .spread = 110,
      .size = {0.35f, 0.55f}, .rotation = {0, 360}, .spin = {-200, 200}, .gravity = {0, -9}, .fadeOut = 0.2f});
  // clang-format on
  PlaySound("ui/cash");
}

DesertPlayerLevel2& BuildThrower(Object& object, Seat seat) {
  // A kinematic body is not moved by collisions, which keeps each seat on its stand.
  object.With<Body>(BodySettings{.type = BodyType::Kinematic}).Circle(kSeatRadius);
  DesertPlayerLevel2& player = object.Add<DesertPlayerLevel2>();
  player.Look = AddSeatFigure(object, seat);
  // The stick in hand and the mark underfoot start hidden, since nobody holds the dynamite until
  // the controller gives it out.
  player.MyDinamite = AddDynamite(*player.Look).SetActive(false);
  player.BombMark = object.AddChild("BombMark", {0, -0.25f}).SetUpright().SetOrder(Order::kShadows).SetActive(false);
  player.BombMark->Sprite("desert/danger");
  // The countdown hangs on the mark and so shows only while the mark is active. The lambda
  // captures nothing and looks the controller up at each call, so it holds no reference that could
  // outlive the scene.
  AddFuseCountdown(*player.BombMark, kOverHead,
                   [] { return RoundController::Current<DesertLevel2Controller>().BombTimer; });
  // A child of the player, so the point where a throw leaves follows the player's own turn.
  player.SpawnTransform = object.AddChild("SpawnTransform", kHandOff);
  player.DinamitePrefab = FlyingStick;
  object.AddChild("Ring", {0, -0.25f}).SetUpright().SetOrder(Order::kDecals).Sprite("canyon/stand", ColorOf(seat));
  return player;
}

}  // namespace

void BuildCanyonCamp(Scene& scene) {
  RoundKit kit(scene, {.game = "desert",
                       .controls = Controls::Button,
                       .buttonIcon = "desert/throw",
                       .goal = "desert.goal-throw",
                       .music = "frontier",
                       .ambience = "ambient/canyon"});
  // Added ahead of the players, whose countdowns look it up as the current controller.
  DesertLevel2Controller& controller = kit.AddController<DesertLevel2Controller>();
  controller.CoinsPrefab = Coins;
  kit.AddPlayers({CornerPlaces(kSeatOffset, kCamp)}, BuildThrower);

  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>("canyon/ground");
  scene.Add("Clearing", kCamp).Sprite("canyon/clearing", Order::kGround);
  AddScenery(scene, kCanyon, Order::kGround + 1);
  // The bats go above the players, while the rest of the scenery lies just over the ground.
  AddScenery(scene, kNight, Order::kCanopy);
  Object& fire = scene.Add("Campfire", kCamp).SetOrder(Order::kItems).Sprite("canyon/campfire");
  // clang-format off
  fire.AddChild("Flames", {0, 0.2f}).With<Particles>(ParticleStyle{
      .picture = "fx/flame", .colors = {Color::Hex(0xffd24a), Color::Hex(0xff8a3d), Color::Hex(0xff5a3d)}, .rate = 18,
      .life = {0.5f, 0.9f}, .speed = {0.6f, 1.2f}, .direction = 90, .spread = 30, .radius = 0.25f,
      .size = {0.5f, 0.8f}, .endSize = 0.2f, .fadeIn = 0.1f, .fadeOut = 0.5f, .additive = true});
  scene.Add("Embers", kCamp).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/spark", .colors = {Color::Hex(0xffb45a)}, .rate = 4, .life = {2, 3}, .speed = {0.4f, 0.9f},
      .direction = 90, .spread = 60, .radius = 0.4f, .size = {0.15f, 0.3f}, .fadeOut = 0.6f, .additive = true});
  // Prewarmed, so that the air is already dusty in the first frame; at 4 motes a second it would
  // otherwise take some seconds to fill.
  scene.Add("Dust").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xffc9a0).WithAlpha(0.4f)}, .rate = 4, .life = {5, 7},
      .speed = {0.2f, 0.5f}, .direction = 0, .spread = 40, .area = {24, 14}, .size = {0.2f, 0.35f},
      .fadeIn = 0.2f, .fadeOut = 0.3f, .prewarm = 6});
  // clang-format on
}

}  // namespace tumbrelin
