/*
 * Lays out the harbour battery: constants and tables give the measures, helpers build the parts,
 * and BuildHarbour calls them in turn. Ball speed and radius go from the same constants to the
 * pooled balls and to the cannons, whose bots forecast with them, so the two agree. The scorch
 * marks are made before the cannons, which each keep a reference to one, and the rows of hearts
 * after, since they are attached to the finished players.
 */
#include "minigames/elimination/cannon/cannon_scene.h"

#include "core/minigame/object_poller.h"
#include "core/minigame/scrolling_water.h"
#include "core/session/palette.h"
#include "minigames/elimination/cannon/cannon_game_ball_script.h"
#include "minigames/elimination/cannon/cannon_game_controller.h"
#include "minigames/elimination/cannon/cannon_player.h"
#include "minigames/elimination/cannon/cannon_tags.h"
#include "minigames/elimination/cannon/harbour_boat.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Units.
constexpr Vec2 kBastion{3.5f, 2.3f};  // from the middle, towards each seat's corner
constexpr float kCannonRadius = 0.62f;
constexpr Vec2 kMuzzle{0.95f, 0};
constexpr Vec2 kGunnerFeet{0, 0.42f};
constexpr Bounds kHarbourWall{{-6.45f, -3.95f}, {6.45f, 3.85f}};  // the inner faces, where balls end

constexpr float kBallSpeed = 7.5f;    // units a second
constexpr float kBallRadius = 0.16f;  // units
constexpr float kBotAimError = 1.1f;  ///< Most units beside its foe by which a bot misjudges its line, either way.
// A cannon needs 1.5 s of standing still and 1.2 s of reloading between shots, 2.7 s in all. The
// harbour's whole diagonal is about 15 units, which a ball crosses in about 2 s, so 4 leaves room
// to spare. Check this again when changing the speed, the waits or the walls.
constexpr int kBallsACannon = 4;      // no fewer than can be in the air at once
constexpr int kBurstPool = 8;

struct Boat {
  std::string_view picture;
  Vec2 lane;       ///< The way it first sails, from the far side.
  Vec2 size;       ///< Of what takes the balls, in units.
  float speed;     // units a second
  // Distance from the middle to the starting point, which lies outside the walls: the ship is 1.15
  // long to each side, so its near end starts at 8.5 - 1.15 = 7.35, beyond the wall at 6.45.
  float reach;     // units
  float pause[2];  // seconds
};

constexpr Boat kBoats[] = {
    {"cannon/ship", {1, 0}, {2.3f, 0.9f}, 1.6f, 8.5f, {2, 5}},
    {"cannon/rowboat", {0, -1}, {0.7f, 1.3f}, 1.2f, 6.2f, {3, 7}},
};

using enum Motion;

// Later ones are drawn on top: the back rows first.
constexpr Prop kFort[] = {
    {"cannon/cliff", {-10.4f, 5.6f}},
    {"cannon/cliff", {10.6f, 5.4f}, Still, true},
    {"cannon/lighthouse", {-10.1f, 4.1f}},
    {"cannon/wall_h", {-4.4f, 3.95f}},
    {"cannon/wall_h", {4.4f, 3.95f}, Still, true},
    {"cannon/flag", {-2.1f, 4.55f}, Sway},
    {"cannon/flag", {2.1f, 4.55f}, Sway, true},
    {"cannon/wall_v", {-6.9f, 2.1f}},
    {"cannon/wall_v", {6.9f, 2.1f}, Still, true},
    {"cannon/wall_v", {-6.9f, -2.4f}},
    {"cannon/wall_v", {6.9f, -2.4f}, Still, true},
    {"cannon/tower", {-6.9f, 4.2f}},
    {"cannon/tower", {6.9f, 4.2f}, Still, true},
    {"cannon/buoy", {-9.2f, -0.6f}, Float},
    {"cannon/buoy", {9.3f, 1.1f}, Float},
    {"cannon/rock", {-10.6f, -2.4f}, Float},
    {"cannon/rock", {10.4f, -3.1f}, Float, true},
    {"cannon/balls", {-5.3f, 3.35f}},
    {"cannon/balls", {5.3f, 3.35f}, Still, true},
    {"cannon/barrels", {-5.4f, -3.3f}},
    {"cannon/barrels", {5.4f, -3.3f}, Still, true},
    {"cannon/wall_h", {-4.4f, -4.5f}},
    {"cannon/wall_h", {4.4f, -4.5f}, Still, true},
    {"cannon/tower", {-6.9f, -4.45f}},
    {"cannon/tower", {6.9f, -4.45f}, Still, true},
    {"cannon/rock", {-9.5f, -5.8f}, Float},
    {"cannon/buoy", {8.9f, -5.6f}, Float},
};

// Runs when CannonPlayer::Explode spawns its Fallen builder at the gunner's place. The object
// belongs to the scene and not to the cannon, so it stays when the cannon is destroyed.
void BuildGunnerRemains(Object& fallen, Seat seat) {
  fallen.SetName("Gunner").SetOrder(Order::kItems);
  Figure& figure = AddDressedFigure(fallen, seat);
  figure.Self().SetScale(0.8f);
  figure.Anim().Play(FigureClips::kTumble);
  figure.SetFace(Face::Dizzy);
}

// The clips find their targets by path, so "Barrel" and "Barrel/Flash" must match the children
// that BuildCannon adds, and the clip names must match those that CannonPlayer plays.
Animator& AddCannonClips(Object& cannon) {
  // Negative is backwards, as the muzzle lies at positive x. The kick takes 0.06 s and the return
  // lasts until 0.45 s.
  constexpr float kRecoil = -0.28f;  // units
  return cannon.Add<Animator>()
      .Add(Clip("CannonShootAnim", 0.45f)
               .X("Barrel", {{0, 0}, {0.06f, kRecoil, Ease::OutQuad}, {0.45f, 0, Ease::InOutQuad}})
               .Scale("Barrel", {{0, 1}, {0.06f, 1.12f}, {0.3f, 1}}))
      .Add(Clip("CannonReloadAnim", 0.3f).Looping().Scale("Barrel", {{0, 1}, {0.15f, 0.96f}, {0.3f, 1}}))
      .Add(Clip("CannonHitAnim", 0.5f)
               .Scale("Barrel", {{0, 1}, {0.08f, 0.8f}, {0.25f, 1.1f}, {0.5f, 1}})
               .Opacity("Barrel/Flash", {{0, 1}, {0.4f, 0}}));
}

CannonPlayer& BuildCannon(Object& cannon, Seat seat, Object& decal) {
  // SpawnBall copies this layer to the cannon's balls, which is how SetUpLayers keeps them from
  // striking the cannon that fired them.
  cannon.SetLayer(CannonTags::kLayerOf[seat]);
  cannon.With<Body>(BodySettings{.type = BodyType::Kinematic}).Circle(kCannonRadius);
  CannonPlayer& player = cannon.Add<CannonPlayer>();
  player.MyKey = NameOf(seat);
  player.ObjectTag = CannonTags::BallOf(seat);
  // The mark is an object of the scene and no child of the cannon, because Explode shows it and
  // then destroys the cannon.
  player.ExplosionDecal = decal;
  player.AimError = kBotAimError;
  player.BallSpeed = kBallSpeed;
  player.BallRadius = kBallRadius;
  // The seat is captured by value, since the builder is called long after this function has
  // returned.
  player.Fallen = [seat](Object& fallen) { BuildGunnerRemains(fallen, seat); };

  // The gunner stands behind the cannon, facing the harbour.
  player.Gunner = AddSeatFigure(cannon, seat, kGunnerFeet, 0.8f);
  // CannonPlayer::OnStart turns it towards the scene's origin: for a cannon at {3.5, 2.3} the
  // direction is {-3.5, -2.3}, left and about 33 degrees down.
  player.Outlook = cannon.At("Stand").AddChild("Outlook");
  player.Gunner->LookAlong(*player.Outlook);

  cannon.AddChild("Carriage").Sprite("cannon/carriage");
  Object& barrel = cannon.AddChild("Barrel").Sprite("cannon/barrel");
  barrel.AddChild("Band").Sprite("cannon/band", ColorOf(seat));
  barrel.AddChild("Flash").SetOpacity(0).Sprite("cannon/flash");
  // A child of the cannon and not of the barrel, so the recoil, still under way when the ball
  // leaves after 0.27 s, doesn't shift the ball's starting point.
  player.Balltransform = cannon.AddChild("Muzzle", kMuzzle);
  player.Anim = AddCannonClips(cannon);
  return player;
}

/// The four faces of the harbour wall. Like the boats, they are on a layer that the bots look through.
void AddHarbourWall(Scene& scene) {
  const Bounds wall = kHarbourWall;
  const Vec2 middle = (wall.min + wall.max) / 2.f, size = wall.max - wall.min;
  constexpr float kThick = 0.5f;
  // Each face is centred half a thickness outside the bounds, so its inner edge lies exactly on
  // them: the top one is at 3.85 + 0.25 = 4.1. The top and bottom faces reach one thickness
  // further at both ends, 13.9 units for a harbour of 12.9, which closes the corners.
  const struct {
    Vec2 at, size;
  } faces[] = {{{middle.x, wall.max.y + kThick / 2}, {size.x + 2 * kThick, kThick}},
               {{middle.x, wall.min.y - kThick / 2}, {size.x + 2 * kThick, kThick}},
               {{wall.min.x - kThick / 2, middle.y}, {kThick, size.y}},
               {{wall.max.x + kThick / 2, middle.y}, {kThick, size.y}}};
  for (const auto& face : faces) {
    scene.Add("Wall", face.at).SetTag(std::string(CannonTags::kWall)).BoxTrigger(face.size);
  }
}

void AddBoats(Scene& scene) {
  for (const Boat& boat : kBoats) {
    Object& sailing = scene.Add("Boat", -boat.lane * boat.reach).SetTag(std::string(CannonTags::kBoat));
    sailing.With<Body>(BodySettings{.type = BodyType::Kinematic}).BoxTrigger(boat.size);
    Object& look = sailing.AddChild("Look").SetUpright();
    // The bobbing is on a child of its own, so it moves the picture and leaves the trigger that
    // stops the balls where it is.
    Animate(look.AddChild("Bob").Sprite(boat.picture, Order::kItems), Float);
    HarbourBoat& sails = sailing.Add<HarbourBoat>();
    sails.Lane = boat.lane;
    sails.Speed = boat.speed;
    sails.Reach = boat.reach;
    sails.Pause[0] = boat.pause[0];
    sails.Pause[1] = boat.pause[1];
    // Half of the trigger's box, as BoatWouldScreen measures from the boat's middle. For the ship
    // that is 1.15 by 0.45, to which the bots add the ball's radius.
    sails.HalfSize = boat.size / 2.f;
  }
}

void AddPools(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools.push_back({std::string(CannonTags::kExplosion), PoolBurstOf([](Vec2 at) {
                          Effects::Explosion(at, 0.8f);
                          PlaySound("cannon/boom", 0.7f);
                        }),
                        kBurstPool});
  pool.pools.push_back({std::string(CannonTags::kSplinters), PoolBurstOf([](Vec2 at) {
                          Effects::Shards(at, {Color::Hex(0xc98a4b), Color::Hex(0x8a5a34), kWhite});
                          Effects::Splash(at, Color::Hex(0x9fe3ff));
                          PlaySound("cannon/splinter", 0.6f);
                        }),
                        kBurstPool});
  for (Seat seat : kSeats) {
    // The key must equal the ObjectTag that BuildCannon sets, or a shot would find no pool of that
    // name. Balls start out alike, and SpawnBall gives them their colour and owner.
    pool.pools.push_back({CannonTags::BallOf(seat),
                          [](Object& ball) { BuildCannonBall(ball, kBallSpeed, kBallRadius); }, kBallsACannon});
  }
}

// Turns off collisions within each seat's layer only, so a ball passes its own cannon and the
// pairs between different seats keep their setting.
void SetUpLayers() {
  for (int layer : CannonTags::kLayerOf) Physics::SetLayersCollide(layer, layer, false);
}

void BuildHarbour(Scene& scene) {
  RoundKit kit(scene, {.game = "cannon",
                       .controls = Controls::Button,
                       .buttonIcon = "cannon/fire",
                       .goal = "cannon.goal",
                       .music = "march",
                       .ambience = "cannon/harbour"});
  CannonGameController& controller = kit.AddController<CannonGameController>();
  SetUpLayers();
  AddPools(scene);

  const PerSeat<Vec2> places = CornerPlaces(kBastion);
  PerSeat<Ref<Object>> decals;
  // Has to run before AddPlayers, whose builder dereferences the seat's mark.
  for (Seat seat : kSeats) {
    scene.Add("Bastion", places[seat]).Sprite("cannon/bastion", Order::kGround + 2);
    decals[seat] = scene.Add("ExplosionDecal", places[seat]).SetActive(false).Sprite("cannon/scorch", Order::kDecals);
  }
  kit.AddPlayers({places, {}, 1.9f},
                 [&](Object& cannon, Seat seat) -> SeatPlayer& { return BuildCannon(cannon, seat, *decals[seat]); });
  PerSeat<Ref<Object>> rows;
  for (Seat seat : kSeats) {
    CannonPlayer& player = controller.Player[seat]->Self().Require<CannonPlayer>();
    // One heart for each life: SetDamage passes the lives left to ShowFirst, so a row built with
    // another count would not match them.
    player.HeartObject = AddSeatRow(kit.Hud(), seat, "Lives", CannonPlayer::kLives, "cannon/heart", {50, 46});
    rows[seat] = player.HeartObject.Plate;
    kit.ShowWithSeat(seat, *rows[seat]);
  }
  kit.SwitchWithSeats(rows);
  kit.SwitchWithSeats(decals);

  scene.Add("Sea").SetOrder(Order::kBackdrop).With<TiledSprite>("cannon/sea").With<Water2DScript>(Vec2(0.015f, 0.006f));
  scene.Add("Harbour").Sprite("cannon/harbour", Order::kGround);
  AddHarbourWall(scene);
  AddBoats(scene);
  AddScenery(scene, kFort, Order::kGround + 1);

  // clang-format off
  scene.Add("Gulls", {-12.5f, 0.5f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "cannon/gull", .rate = 0.25f, .life = {9, 12}, .speed = {1.6f, 2.2f}, .direction = 0, .spread = 14,
      .area = {2, 11}, .size = {0.8f, 1.1f}, .alongVelocity = true, .fadeIn = 0.1f, .fadeOut = 0.1f, .prewarm = 10});
  // clang-format on
}

}  // namespace

// Hands over BuildHarbour uncalled, so nothing is built until the entry's function is run with a
// scene.
std::vector<SceneEntry> CannonScenes() { return {{"CannonGame", BuildHarbour}}; }

}  // namespace tumbrelin
