/*
 * Turns the tables and constants here into the playable square. BuildSquare sets up the round and
 * its controller, then the gunslingers, whose bullet rows need them to exist, and then the street,
 * rail, cover, town and weeds. BuildGunslinger hands WestPlayer its tuning together with two
 * builders, one run for each bullet it fires and one when it falls. The tags put on rail and cover
 * decide how a bullet reacts to them.
 */
#include "minigames/elimination/west/west_scene.h"

#include <numbers>

#include "core/session/palette.h"
#include "minigames/elimination/west/pistol_boolet_script.h"
#include "minigames/elimination/west/tumbleweed.h"
#include "minigames/elimination/west/west_game_controller.h"
#include "minigames/elimination/west/west_player.h"
#include "minigames/elimination/west/west_tags.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kRingRadius = 3.15f;                 // where the gunslingers run
constexpr float kEdgeRadius = 448 / kPixelsPerUnit;  // the rail, as the square's picture has it
constexpr float kGunslingerRadius = 0.45f;
constexpr Vec2 kFeet{0, -0.62f};
// The muzzles lie 0.78 ahead, beyond the body's 0.45 plus the bullet's 0.09, so a new bullet does
// not touch its own shooter. The two lines of fire run parallel, 0.2 to either side of the middle.
constexpr float kGunsAhead = 0.32f, kGunsApart = 0.2f, kMuzzleAhead = 0.78f;
constexpr float kCoverRadius = 0.42f;

// The gunslingers' pace and the bots' temper.
constexpr float kRunSpeed = 50;                  // degrees a second
constexpr float kBulletSpeed = 10;               // units a second
constexpr float kBotLookWait[] = {0.25f, 0.9f};  // seconds
constexpr float kBotDodgeOdds = 0.65f;
// Enough to judge a shot from right across the ring: in that time a bullet flies 9 units, and the
// ring is 6.3 wide.
constexpr float kBotDodgeLookAhead = 0.9f;   // seconds
constexpr float kBotTurnWait[] = {1.2f, 4};  // seconds

struct Cover {
  std::string_view picture;
  Vec2 position;
};

// The farthest piece reaches about 2.05 units from the centre, hay at 1.63 plus its radius of
// 0.42, while the muzzles start at about 2.37. Cover placed further out could have a shot begin
// inside it.
constexpr Cover kCover[] = {
    {"west/crate", {0, 0.05f}},   {"west/barrel", {-1.4f, 0.7f}}, {"west/barrel", {1.4f, -0.75f}},
    {"west/hay", {1.25f, 1.05f}}, {"west/hay", {-1.25f, -1.0f}},
};

using enum Motion;

// Later ones are drawn on top: the back rows first.
constexpr Prop kTown[] = {
    {"west/fence", {-6.2f, 5.3f}},
    {"west/fence", {6.2f, 5.3f}, Still, true},
    {"west/cactus", {-3.4f, 5.2f}, Sway},
    {"west/wheel", {3.3f, 5.05f}},
    {"west/barrel", {-1.7f, 4.95f}},
    {"west/barrel", {-1.05f, 4.75f}},
    {"west/cactus", {10.9f, 3.9f}, Sway, true},
    {"west/cactus", {-10.8f, 4.2f}, Sway},
    {"west/windmill", {-10.3f, 1.2f}},
    {"west/blades", {-10.3f, 3.65f}, Spin},
    {"west/tower", {10.4f, 0.9f}},
    {"west/saloon", {-7.55f, 0.95f}},
    {"west/bank", {7.55f, 0.95f}},
    {"west/post", {-5.2f, 0.3f}},
    {"west/post", {5.2f, 0.3f}, Still, true},
    {"west/barrel", {-10.9f, 0.3f}},
    {"west/cactus", {11.2f, -1.2f}, Sway},
    {"west/store", {-7.75f, -3.95f}},
    {"west/sheriff", {7.75f, -3.95f}},
    {"west/trough", {-4.95f, -4.55f}},
    {"west/barrel", {5.05f, -4.7f}},
    {"west/crate", {5.7f, -4.95f}},
    {"west/cactus", {-10.9f, -4.9f}, Sway, true},
    {"west/wheel", {-2.6f, -5.6f}},
    {"west/cactus", {2.9f, -5.9f}, Sway},
    {"west/barrel", {10.8f, -5.4f}},
};

void HoldRevolver(Figure& figure, Seat) {
  figure.Joint(Rig::kHand).AddChild("Revolver").SetLocalRotation(-90).Sprite("west/revolver").SetScale(0.8f);
}

void BuildFallen(Object& fallen, Seat seat) {
  fallen.SetName("DeathStickman").SetOrder(Order::kItems);
  Figure& figure = AddDressedFigure(fallen, seat, kFeet);
  figure.Anim().Play(FigureClips::kTumble);
  figure.SetFace(Face::Dizzy);
}

WestPlayer& BuildGunslinger(Object& gunslinger, Seat seat) {
  // Rotation is frozen because WestPlayer sets it in each frame of running. The circle is solid,
  // not a trigger, so gunslingers bump into each other and turn back.
  gunslinger.With<Body>(BodySettings{.drag = 10, .freezeRotation = true}).Circle(kGunslingerRadius);
  WestPlayer& player = gunslinger.Add<WestPlayer>();
  player.Speed = kRunSpeed;
  player.RingRadius = kRingRadius;
  player.MinValue = kBotLookWait[0];
  player.MaxValue = kBotLookWait[1];
  player.DodgeOdds = kBotDodgeOdds;
  player.DodgeLookAhead = kBotDodgeLookAhead;
  player.MinTurnWait = kBotTurnWait[0];
  player.MaxTurnWait = kBotTurnWait[1];
  player.ShootTransform = {Vec2(kMuzzleAhead, kGunsApart), Vec2(kMuzzleAhead, -kGunsApart)};
  // The seat is captured by value, since this builder runs at each shot, after the function has
  // returned.
  player.BooletPrefab = [seat](Object& bullet) { BuildBullet(bullet, kBulletSpeed, ColorOf(seat)); };
  player.DeathStickmanPrefab = [seat](Object& fallen) { BuildFallen(fallen, seat); };

  gunslinger.AddChild("Ring").SetOrder(Order::kShadows).SetUpright().Sprite("west/stance", ColorOf(seat));
  // An empty child that ChangeSpeed turns by 90 degrees either way. The figure can then face along
  // its run while the parent, with the guns, keeps facing the centre.
  player.Running = gunslinger.AddChild("Running");
  player.Look = AddSeatFigure(gunslinger, seat, kFeet);
  player.Look->LookAlong(*player.Running);
  // One below the order of the bullets, which are therefore drawn over the guns.
  player.Guns = gunslinger.AddChild("Guns", {kGunsAhead, 0}).SetOrder(Order::kEffects - 2);
  for (float side : {kGunsApart, -kGunsApart}) {
    // The second revolver is flipped, which makes the pair mirror images.
    player.Guns->AddChild("Revolver", {0, side}).Sprite("west/revolver").SetScale({1, side > 0 ? 1 : -1});
  }
  return player;
}

/// The rail round the square, in pieces, each of which a bullet can strike.
void AddEdge(Scene& scene) {
  constexpr int kPieces = 40;
  Object& edge = scene.Add("Edge");
  // Forty pieces stand 9 degrees apart. The extra tenth of length makes neighbours overlap, so
  // that no gap is left for a bullet between two straight pieces.
  const float length = 2 * std::numbers::pi_v<float> * kEdgeRadius / kPieces * 1.1f;
  for (int piece = 0; piece < kPieces; ++piece) {
    // Adding 90 to this angle lays the long side across the radius: piece 0, at the right of the
    // square, stands upright.
    const float degrees = 360.f * static_cast<float>(piece) / kPieces;
    edge.AddChild("Rail", Direction(degrees) * kEdgeRadius)
        .SetLocalRotation(degrees + 90)
        .SetTag(std::string(WestTags::kEdge))
        .BoxTrigger({length, 0.5f});
  }
}

void AddCover(Scene& scene) {
  for (const Cover& cover : kCover) {
    Object& piece = scene.Add("Cover", cover.position).SetTag(std::string(WestTags::kCover)).SetOrder(Order::kActors);
    // A trigger is enough, as cover has to stop bullets and not runners: their inner edge stays
    // 2.7 units from the centre, clear of every piece.
    piece.CircleTrigger(kCoverRadius).AddChild("Picture").Sprite(cover.picture);
  }
}

void AddTumbleweeds(Scene& scene) {
  // All speeds are positive, so the weeds roll to the right. The different x values spread them
  // out at the start.
  constexpr struct { float y, x, speed; } kWeeds[] = {{-4.75f, -3, 2.2f}, {4.6f, 6, 1.6f}, {-6.2f, 7, 1.9f}};
  for (const auto& weed : kWeeds) {
    Object& rolling = scene.Add("Tumbleweed", {weed.x, weed.y}).SetOrder(Order::kItems + 1);
    rolling.AddChild("Shadow", {0, -0.3f}).Sprite("west/weed_shadow");
    rolling.AddChild("Weed").Sprite("west/tumbleweed");
    Tumbleweed& roll = rolling.Add<Tumbleweed>();
    roll.Speed = weed.speed;
    // Beyond the outermost prop, at 11.2, so that a weed crosses the whole town before it jumps
    // back.
    roll.Reach = 13;
    roll.HopEvery = 1.6f;
  }
}

void BuildSquare(Scene& scene) {
  RoundKit kit(scene, {.game = "west",
                       .controls = Controls::Button,
                       .buttonIcon = "west/draw",
                       .goal = "west.goal",
                       .music = "frontier",
                       .ambience = "west/town",
                       .costume = HoldRevolver});
  WestGameController& controller = kit.AddController<WestGameController>();
  Physics::SetLayersCollide(PistolBooletScript::kLayer, PistolBooletScript::kLayer, false);

  // A corner at 3.15 / sqrt(2), about 2.23 on both axes, lies 3.15 from the centre. The
  // gunslingers thus start on their ring and are not jerked onto it in the first frame.
  kit.AddPlayers({CornerPlaces(Vec2(kRingRadius / std::numbers::sqrt2_v<float>)), {}, 1.6f},
                 [](Object& gunslinger, Seat seat) -> SeatPlayer& { return BuildGunslinger(gunslinger, seat); });
  PerSeat<Ref<Object>> rows;
  for (Seat seat : kSeats) {
    // Relies on AddPlayers having filled the controller's seats, so this loop has to come after
    // it.
    WestPlayer& player = controller.Player[seat]->Self().Require<WestPlayer>();
    // The row has as many pictures as the clip has rounds, which lets WestPlayer show its count by
    // the first few.
    player.Bullets = AddSeatRow(kit.Hud(), seat, "Bullets", WestPlayer::kClip, "west/round", {26, 56});
    rows[seat] = player.Bullets.Plate;
    kit.ShowWithSeat(seat, *rows[seat]);
  }
  kit.SwitchWithSeats(rows);

  scene.Add("Street").SetOrder(Order::kBackdrop).With<TiledSprite>("west/street");
  scene.Add("Square").Sprite("west/square", Order::kGround);
  AddEdge(scene);
  AddCover(scene);
  // Drawn one order above the square, so the town's props overlap its picture and not the other
  // way round.
  AddScenery(scene, kTown, Order::kGround + 1);
  AddTumbleweeds(scene);

  // clang-format off
  scene.Add("Dust").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xf6e2b8).WithAlpha(0.6f), kWhite.WithAlpha(0.45f)}, .rate = 5,
      .life = {4, 6}, .speed = {0.8f, 1.6f}, .direction = 0, .spread = 20, .area = {26, 14}, .size = {0.2f, 0.45f},
      .fadeIn = 0.2f, .fadeOut = 0.3f, .prewarm = 6});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> WestScenes() { return {{"WestGame", BuildSquare}}; }

}  // namespace tumbrelin
