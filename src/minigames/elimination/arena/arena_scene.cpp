#include "minigames/elimination/arena/arena_scene.h"

#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "engine/nav/nav_grid.h"
#include "minigames/elimination/arena/arena_game_controller.h"
#include "minigames/elimination/arena/arena_game_police.h"
#include "minigames/elimination/arena/arena_layers.h"
#include "minigames/elimination/arena/arena_tags.h"
#include "minigames/elimination/arena/follow.h"
#include "minigames/elimination/arena/wanter_frames_script.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_controls.h"
#include "minigames/racing/race/race_rig.h"

namespace tumbrelin {
namespace {

// Units.
constexpr Vec2 kFieldCentre{0, -0.4f};
constexpr Vec2 kStartOffset{5.4f, 2.3f};
/// The concrete blocks in the middle of each half, which everyone drives round.
constexpr Vec2 kBlockSize{0.6f, 2.4f};
constexpr Vec2 kBlocks[] = {{-3.6f, -0.4f}, {3.6f, -0.4f}};
/// The stacks of oil drums, which a police car that drives into them does not survive.
constexpr float kDrumsRadius = 0.42f;
constexpr Vec2 kDrums[] = {{0, 1.55f}, {0, -2.35f}};
/// The police set out from their garages at either end, facing in.
constexpr Vec2 kPoliceStarts[] = {{-7.05f, -0.4f}, {7.05f, -0.4f}};
constexpr float kPoliceHeadings[] = {0, 180};  // degrees
constexpr Vec2 kPoliceSize{1.04f, 0.5f};
/// How far the ways keep from walls: a car's half width and some.
constexpr float kCarClearance = 0.5f, kPoliceClearance = 0.45f;
constexpr float kNavCell = 0.2f;
/// How far from blocks and drums the roaming points keep.
constexpr float kPointRoom = 1;

// The seats' cars, all alike under the paint, and nimbler than on the race's long straights: a force of 15 against a
// drag of 1.3 gives about 3.9 units a second, reached in under a second.
constexpr float kCarForce = 15;
constexpr float kCarDrag = 1.3f;
/// The distance within which a bot sees a police car coming and makes off, and the room it leaves other cars.
constexpr float kWarySight = 4.2f;
constexpr float kCarRoom = 1.3f;

// The police: slow at the start of play, and keener each second of it, so that a round neither ends in a dash nor
// drags on.
constexpr float kPoliceStartSpeed = 1.5f, kPoliceTopSpeed = 3.6f;  // units a second
constexpr float kPoliceSpeedRise = 0.02f;                          // units a second, each second
/// Within this a car nearer than its wanted seat is the one that a police car goes for.
constexpr float kGrabReach = 2.2f;        // units
constexpr float kPoliceAcceleration = 6;  // units a second, each second
constexpr float kPoliceTurn = 220;        // degrees a second
constexpr float kPoliceRepath = 0.3f;     // seconds
constexpr float kPoliceMass = 3;
constexpr float kShake = 0.25f;        // seconds
constexpr float kBeaconBlink = 0.32f;  // seconds

constexpr int kExplosionPool = 4;
constexpr float kBlastRadius = 1.1f;  // units

// The wanted board, in design pixels.
constexpr float kPosterGap = 176;
constexpr Vec2 kPosterSize{150, 144};
constexpr Vec2 kPortraitSize{82, 82};
/// Below the top of the screen, and clear of the banner of the result, which it stays above.
constexpr float kBoardDrop = 78;

using enum Motion;

constexpr Prop kStands[] = {
    {"arena/stand", {-8.4f, 5.05f}}, {"arena/stand", {-4.2f, 5.05f}}, {"arena/stand", {0, 5.05f}},
    {"arena/stand", {4.2f, 5.05f}},  {"arena/stand", {8.4f, 5.05f}},  {"arena/stand", {-12.6f, 5.05f}},
    {"arena/stand", {12.6f, 5.05f}},
};

constexpr Prop kRim[] = {
    {"arena/flag", {-9.2f, 3.6f}, Sway},   {"arena/flag", {9.2f, 3.6f}, Sway, true},
    {"arena/light", {-10.9f, 2.4f}},       {"arena/light", {10.9f, 2.4f}, Still, true},
    {"arena/cones", {-9.6f, -1.6f}},       {"arena/cones", {9.6f, 0.8f}, Still, true},
    {"arena/garage", {-8.55f, -0.4f}},     {"arena/garage", {8.55f, -0.4f}, Still, true},
    {"arena/tyre", {-10.2f, -4.3f}},       {"arena/tyre", {10.3f, -3.9f}, Still, true},
    {"arena/flag", {-10.8f, -5.6f}, Sway}, {"arena/flag", {10.8f, -5.5f}, Sway, true},
    {"arena/billboard", {-4.5f, -5.8f}},   {"arena/billboard", {4.5f, -5.8f}, Still, true},
    {"arena/cones", {-1.9f, -5.3f}},       {"arena/cones", {1.9f, -5.3f}, Still, true},
    {"arena/light", {-10.9f, -2.9f}},      {"arena/light", {10.9f, -2.5f}, Still, true},
};

/// The tyre wall round the field, a stack every so often along it.
void AddTyreWall(Scene& scene) {
  const Bounds field = kWalkingField;
  constexpr float kSpacing = 0.62f, kOut = 0.34f;
  Object& wall = scene.Add("TyreWall").SetOrder(Order::kGround + 6);
  const auto stack = [&](Vec2 at) { wall.AddChild("Tyres", at).Sprite("arena/tyre"); };
  for (float x = field.min.x + kWalkingFieldCorner; x <= field.max.x - kWalkingFieldCorner + 0.01f; x += kSpacing) {
    stack({x, field.max.y + kOut});
    stack({x, field.min.y - kOut});
  }
  for (float y = field.min.y + kWalkingFieldCorner; y <= field.max.y - kWalkingFieldCorner + 0.01f; y += kSpacing) {
    if (std::abs(y - kFieldCentre.y) > 0.8f) {  // the garage doors
      stack({field.min.x - kOut, y});
      stack({field.max.x + kOut, y});
    }
  }
  // Round the corners.
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    const Vec2 centre{corner.x > 0 ? field.max.x - kWalkingFieldCorner : field.min.x + kWalkingFieldCorner,
                      corner.y > 0 ? field.max.y - kWalkingFieldCorner : field.min.y + kWalkingFieldCorner};
    const float from = AngleOf(Vec2(corner.x, 0)), to = AngleOf(Vec2(0, corner.y));
    constexpr int kSteps = 5;
    for (int step = 1; step < kSteps; ++step) {
      const float angle = from + DeltaAngle(from, to) * step / kSteps;
      stack(centre + Direction(angle) * (kWalkingFieldCorner + kOut));
    }
  }
}

void AddObstacles(Scene& scene) {
  for (Vec2 at : kBlocks) {
    scene.Add("Block", at).SetTag(std::string(kWallTag)).Box(kBlockSize).Sprite("arena/block", Order::kGround + 7);
  }
  for (Vec2 at : kDrums) {
    scene.Add("Drums", at)
        .SetTag(std::string(ArenaTags::kPlane))
        .SetLayer(ArenaLayers::kDrums)
        .Circle(kDrumsRadius)
        .Sprite("arena/drums", Order::kGround + 7);
  }
}

/// The places the bots roam between: spread over the field, clear of blocks and drums.
std::vector<Vec2> RoamingPoints() {
  const Bounds inner{kWalkingField.min + 1.1f, kWalkingField.max - 1.1f};
  std::vector<Vec2> points;
  for (Vec2 at : StaggeredPlaces(inner, 7, 4)) {
    const bool byBlock = std::ranges::any_of(kBlocks, [&](Vec2 block) {
      return std::abs(at.x - block.x) < kPointRoom && std::abs(at.y - block.y) < kBlockSize.y / 2 + kPointRoom / 2;
    });
    const bool byDrums = std::ranges::any_of(kDrums, [&](Vec2 drums) { return Distance(at, drums) < kPointRoom; });
    if (!byBlock && !byDrums) points.push_back(at);
  }
  return points;
}

/// The lights on the roof, red and blue by turns.
Clip BeaconClip() {
  constexpr float kSwap = 0.03f;  // seconds
  const auto blink = [](float from, float to) -> Curve {
    return {{0, from},
            {kBeaconBlink - kSwap, from, Ease::Linear},
            {kBeaconBlink, to, Ease::Linear},
            {2 * kBeaconBlink - kSwap, to, Ease::Linear},
            {2 * kBeaconBlink, from, Ease::Linear}};
  };
  return Clip("Beacon", 2 * kBeaconBlink).Looping().Opacity("Red", blink(1, 0)).Opacity("Blue", blink(0, 1));
}

ArenaGamePolice& AddPoliceCar(Scene& scene, int index, NavGrid& grid) {
  Object& car = scene.Add("Police" + std::to_string(index + 1), kPoliceStarts[index])
                    .SetActive(false)
                    .SetLayer(ArenaLayers::kPolice)
                    .SetOrder(Order::kActors)
                    .SetRotation(kPoliceHeadings[index]);
  car.With<Body>(BodySettings{.mass = kPoliceMass, .freezeRotation = true});
  car.Add<Collider>(ColliderShape::Capsule(kPoliceSize)).SetFriction(0.05f);
  car.Add<NavObstacle>();
  car.AddChild("Shadow").SetOrder(Order::kShadows).Sprite("arena/police_shadow");
  car.AddChild("Body").Sprite("arena/police");
  Object& beacon = car.AddChild("Beacon", {-0.06f, 0});
  beacon.AddChild("Red").Sprite("arena/beacon_red");
  beacon.AddChild("Blue").Sprite("arena/beacon_blue");
  beacon.Add<Animator>().Add(BeaconClip()).Play("Beacon");

  PathAgent& agent = car.Add<PathAgent>();
  agent.MaxSpeed = kPoliceStartSpeed;
  agent.Acceleration = kPoliceAcceleration;
  agent.TurnSpeed = kPoliceTurn;
  agent.RepathInterval = kPoliceRepath;
  agent.Grid = grid;
  ArenaGamePolice& police = car.Add<ArenaGamePolice>();
  police.Agent = agent;
  police.ShakeTime = kShake;
  police.StartSpeed = kPoliceStartSpeed;
  police.TopSpeed = kPoliceTopSpeed;
  police.SpeedRise = kPoliceSpeedRise;
  police.GrabReach = kGrabReach;
  return police;
}

Object& AddMarker(Scene& scene, int index) {
  Object& marker = scene.Add("TargetImg" + std::to_string(index)).SetActive(false).SetOrder(Order::kEffects);
  marker.Sprite("arena/target");
  marker.Add<Animator>()
      .Add(Clip("Pulse", 0.6f).Looping().Scale("", Swing(0.92f, 1.08f, 0.6f)).Rotation("", {{0, 0}, {0.6f, 90}}))
      .Play("Pulse");
  return marker;
}

/// The two posters at the top, each with a question mark, a shadow and a portrait of every seat.
WanterFramesScript& AddBoard(RoundKit& kit, Object& holder) {
  WanterFramesScript& board = holder.Add<WanterFramesScript>();
  const Vec2 rowSize{2 * kPosterGap + kPosterSize.x, kPosterSize.y};
  Object& row = AddRect(kit.Hud(), "WantedBoard", {{0, -kBoardDrop}, rowSize, Anchor::kTop});
  for (int side = 0; side < 2; ++side) {
    Object& poster = AddImage(row, side == 0 ? "LeftFrame" : "RightFrame",
                              {{(side == 0 ? -1.f : 1.f) * kPosterGap / 2, 0}, kPosterSize}, "arena/poster")
                         .Self();
    AddLabel(poster, "Wanted", {{0, 48}, {128, 32}}, "arena.wanted", {.size = 30, .color = Color::Hex(0xffe3a3)});
    board.StickmanShadow.emplace_back(
        AddImage(poster, "Shadow", {{0, -12}, kPortraitSize}, "arena/portrait_shadow").Self().SetActive(false));
    board.Questions.emplace_back(AddImage(poster, "Question", {{0, -10}, {60, 78}}, "arena/question").Self());
    std::vector<Ref<Object>>& group = side == 0 ? board.LeftStickmanGroup : board.RightStickmanGroup;
    for (Seat seat : kSeats) {
      Image& head = AddImage(poster, ObjectNameOf(seat), {{0, -12}, kPortraitSize}, "figure/head");
      head.Paint = ColorOf(seat);
      AddImage(head.Self(), "Face", {{4, -3}, Vec2(54)}, "figure/face_shock");
      group.emplace_back(head.Self().SetActive(false));
    }
  }
  kit.AddTopBar(row);
  board.Source = holder.Add<AudioSource>();
  board.PoliceSource = holder.Add<AudioSource>();
  board.SirenSound = {"arena/siren1", "arena/siren2"};
  return board;
}

RaceCar& BuildArenaCar(Object& object, Seat seat, const std::vector<Ref<Object>>& police, NavGrid& grid) {
  RaceCar& car = BuildRaceCar(object, seat, Circuit{});
  car.IsArenaGame = true;
  object.Require<Body>().SetDrag(kCarDrag);
  car.speed = kCarForce;
  car.WayPoints = RoamingPoints();
  car.Grid = grid;
  car.Threats = police;
  car.WarySight = kWarySight;
  car.CarRoom = kCarRoom;
  return car;
}

void BuildArena(Scene& scene) {
  RoundKit kit(scene, {.game = "arena", .goal = "arena.goal", .music = "race", .ambience = "ambient/stadium"});
  ArenaGameController& controller = kit.AddController<ArenaGameController>();

  const Bounds area{kWalkingField.min - 1.f, kWalkingField.max + 1.f};
  NavGrid& carGrid =
      scene.Add("NavGrid").Add<NavGrid>(NavSettings{.area = area, .clearance = kCarClearance, .cell = kNavCell});
  // The police steer round walls and blocks only, and so drive into the drums when a car leads them there.
  NavGrid& policeGrid = scene.Add("PoliceNavGrid")
                            .Add<NavGrid>(NavSettings{.area = area,
                                                      .clearance = kPoliceClearance,
                                                      .cell = kNavCell,
                                                      .layers = ~MaskOf(ArenaLayers::kPolice, ArenaLayers::kDrums)});

  Object& holder = scene.Add("WanterFrames");
  WanterFramesScript& board = AddBoard(kit, holder);
  controller.WantedScript = board;
  std::vector<Ref<Object>> policeCars;
  for (int index = 0; index < 2; ++index) {
    ArenaGamePolice& police = AddPoliceCar(scene, index, policeGrid);
    police.WantedScript = board;
    board.Police.emplace_back(police.Self());
    board.PoliceScript.emplace_back(police);
    board.PoliceTransform.emplace_back(
        scene.Add("PoliceStart" + std::to_string(index + 1), kPoliceStarts[index]).SetRotation(kPoliceHeadings[index]));
    policeCars.emplace_back(police.Self());
  }
  for (int index = 0; index < 2; ++index) {
    Object& marker = AddMarker(scene, index + 1);
    Follow& follow = marker.Add<Follow>();
    (index == 0 ? board.TargetImg1 : board.TargetImg2) = marker;
    (index == 0 ? board.Follow1 : board.Follow2) = follow;
  }

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools.push_back({std::string(ArenaTags::kExplosion), PoolBurstOf([](Vec2 at) {
                          Effects::Explosion(at, kBlastRadius);
                          Effects::Shards(at, {Color::Hex(0x3c4a6b), kWhite, Color::Hex(0xffd84a)});
                          PlaySound("fx/explosion", 0.8f);
                        }),
                        kExplosionPool});

  const PerSeat<Vec2> places = DrawBotPlaces(CornerPlaces(kStartOffset, kFieldCentre));
  PerSeat<float> headings;
  for (Seat seat : kSeats) headings[seat] = AngleOf(kFieldCentre - places[seat]);
  kit.AddPlayers(
      {.positions = places, .headings = headings, .markerHeight = 0.75f},
      [&](Object& object, Seat seat) -> SeatPlayer& { return BuildArenaCar(object, seat, policeCars, carGrid); });

  AddArenaWalls(scene);
  AddObstacles(scene);
  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>("arena/ground");
  scene.Add("Floor", kFieldCentre).Sprite("arena/floor", Order::kGround);
  AddTyreWall(scene);
  AddScenery(scene, kStands, Order::kGround + 2);
  AddScenery(scene, kRim, Order::kGround + 8);

  // clang-format off
  scene.Add("Confetti", {0, 6.2f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xff5360), Color::Hex(0x42a5ff), Color::Hex(0xffd84a)}, .rate = 2,
      .life = {2.5f, 3.5f}, .speed = {0.4f, 0.9f}, .direction = -90, .spread = 30, .area = {24, 0.5f},
      .size = {0.12f, 0.2f}, .fadeOut = 0.4f, .prewarm = 3});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> ArenaScenes() { return {{"ArenaGame", BuildArena}}; }

}  // namespace tumbrelin
