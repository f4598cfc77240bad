#include "minigames/timed/prison/prison_scene.h"

#include "core/minigame/player_switcher.h"
#include "core/session/palette.h"
#include "core/session/seat_corners.h"
#include "engine/nav/nav_grid.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/knock_down.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/prison/key_spawner_script.h"
#include "minigames/timed/prison/police_robot_script.h"
#include "minigames/timed/prison/prison_death_effect.h"
#include "minigames/timed/prison/prison_door_script.h"
#include "minigames/timed/prison/prison_game_controller.h"
#include "minigames/timed/prison/prison_gate_script.h"
#include "minigames/timed/prison/prison_hazard_script.h"
#include "minigames/timed/prison/prison_player.h"
#include "minigames/timed/prison/prison_tags.h"

namespace tumbrelin {
namespace {

using enum Motion;

// Layers. The bots see keys; the marks that keep their ways off lava touch nothing; the robots' rays pass their own
// bodies and beams.
constexpr int kKeyLayer = 13, kLavaMarkLayer = 30;
constexpr int kRobotLayer = PoliceRobotScript::kOwnLayers[0], kBeamLayer = PoliceRobotScript::kOwnLayers[1];

// The yard and its walls, in units. The cells open off it at the top and the bottom, two each, with their doors in the
// outer wall; the keys lie in the wings to the left and right.
constexpr float kYardMiddle = -0.1f;
constexpr float kYardHalfWidth = 8.3f;
constexpr float kWall = 0.35f;
constexpr float kCellX = 2.6f;           ///< Of each cell's middle from the middle of the yard.
constexpr float kCellHalfWidth = 1.1f;   // inside
constexpr float kCellDepth = 1.4f;       // inside, from the gate to the door
constexpr float kGateFromMiddle = 2.1f;  ///< Of the gate lines, above and below the yard's middle.
constexpr float kDoorHalfWidth = 0.6f;
constexpr float kDropDepth = 0.8f;  ///< How far the key drop reaches into the cell from the door.
constexpr float kPorchDepth = 0.95f, kPorchHalfWidth = 0.95f;
constexpr float kBoothHalfWidth = 1.35f;  ///< Of the guard rooms between the cells.
constexpr Vec2 kGuardPost{2.2f, 1.1f};    ///< The desk in the middle of the yard.

// Keys and lava on the left; the right is its mirror image.
constexpr Vec2 kKeySpots[] = {{-7.0f, 1.15f}, {-5.3f, 2.4f}, {-7.0f, -1.35f}, {-5.3f, -2.6f}};
struct Patch {
  Vec2 at;
  Vec2 size;
};
// By spot: 0 has patch 0; 1 has 1 and 2; 2 has 3; 3 has 4 and 5.
constexpr Patch kLava[] = {
    {{-6.05f, 1.15f}, {0.55f, 1.9f}},  {{-5.3f, 1.6f}, {1.7f, 0.45f}},  {{-4.45f, 2.6f}, {0.5f, 1.3f}},
    {{-6.05f, -1.35f}, {0.55f, 1.9f}}, {{-5.3f, -1.8f}, {1.7f, 0.45f}}, {{-4.45f, -2.8f}, {0.5f, 1.3f}},
};
constexpr float kLavaMargin = 0.1f;  ///< Units by which the lava's picture overhangs its trigger.
constexpr float kKeyRadius = 0.32f;
constexpr float kBurnLife = 1.2f;  // seconds

// Units a second.
constexpr float kWalkSpeed = 3.5f;
constexpr float kBotSpeed = 2.6f;
constexpr float kFigureRadius = 0.33f;

// The police: their beams, what their rays reach, and their beat round the guard post.
constexpr float kBeamRadius = 0.55f, kBeamReach = 0.75f;
constexpr float kRobotRadius = 0.38f;
constexpr float kRaysReach = 2.2f;
constexpr Vec2 kBeat[] = {{-6.2f, kYardMiddle}, {-3.6f, 1.3f}, {3.6f, 1.3f},
                          {6.2f, kYardMiddle},  {3.6f, -1.5f}, {-3.6f, -1.5f}};
constexpr Color kCalmLight = Color::Hex(0xfff3a0).WithAlpha(0.55f);
constexpr Color kAngryLight = Color::Hex(0xff4b3e).WithAlpha(0.6f);

constexpr Color kGateOpen = Color::Hex(0x6b6780);

float GateY(bool top) { return kYardMiddle + (top ? kGateFromMiddle : -kGateFromMiddle); }
float DoorY(bool top) { return GateY(top) + (top ? kCellDepth : -kCellDepth); }
/// Where each seat's cell stands, as a corner of the yard: the seat's own, but drawn afresh among the bots, so that no
/// bot always has the cell on the robots' first beat; and mirrored by the side switch.
PerSeat<Vec2> CellCorners() {
  PerSeat<Vec2> corners = DrawBotPlaces(kSeatCorners);
  if (PlayerSwitcher::UseSwitch()) {
    for (Vec2& corner : corners) corner.x = -corner.x;
  }
  return corners;
}
Vec2 CellMiddle(Vec2 corner) {
  const bool top = corner.y > 0;
  return {corner.x * kCellX, (GateY(top) + DoorY(top)) / 2};
}
/// The seat whose place the switch gives a seat's player.
Seat PartnerOf(Seat seat) {
  constexpr PerSeat<Seat> kPartners{{Seat::Green, Seat::Yellow, Seat::Red, Seat::Blue}};
  return PlayerSwitcher::UseSwitch() ? kPartners[seat] : seat;
}

/// A piece of wall, drawn in bricks over an ink outline. Every outline lies under every wall's bricks, so that walls
/// that meet look like one.
void AddWall(Scene& scene, Vec2 from, Vec2 to) {
  constexpr float kOutline = 0.055f;  // units
  const Vec2 size = glm::abs(to - from);
  Object& wall = scene.Add("Wall", (from + to) / 2.f).SetOrder(Order::kGround + 3).Box(size);
  wall.With<TiledSprite>("prison/bricks", size);
  wall.AddChild("Outline").SetOrder(Order::kGround + 2).With<TiledSprite>("prison/ink", size + 2 * kOutline);
}

void AddYardWalls(Scene& scene) {
  const float top = DoorY(true), bottom = DoorY(false);
  const float x = kYardHalfWidth;
  // The sides, and the wings' ends above and below.
  AddWall(scene, {-x - kWall, bottom - kWall}, {-x, top + kWall});
  AddWall(scene, {x, bottom - kWall}, {x + kWall, top + kWall});
  for (float side : {-1.f, 1.f}) {
    const float inner = kCellX + kCellHalfWidth + kWall;
    AddWall(scene, {side * x, top}, {side * inner, top + kWall});
    AddWall(scene, {side * x, bottom - kWall}, {side * inner, bottom});
  }
  // The guard rooms between the cells.
  AddWall(scene, {-kBoothHalfWidth, GateY(true)}, {kBoothHalfWidth, top + kWall});
  AddWall(scene, {-kBoothHalfWidth, bottom - kWall}, {kBoothHalfWidth, GateY(false)});
}

/// A seat's cell: its side walls, the gate onto the yard, the door with its key drop and slots, the way out behind
/// it, and the porch where the free prisoner stands.
struct Cell {
  Ref<PrisonGateScript> gate;
  Ref<PrisonDoorScript> door;
  Ref<Object> home, respawn;
};

Cell AddCell(Scene& scene, Seat seat, Vec2 corner) {
  const bool top = corner.y > 0;
  const float out = top ? 1.f : -1.f;  // from the yard towards the door
  const float cx = CellMiddle(corner).x;
  const float gateY = GateY(top), doorY = DoorY(top);
  Cell cell;

  scene.Add("CellFloor" + NameOf(seat), CellMiddle(corner))
      .SetOrder(Order::kGround + 1)
      .With<TiledSprite>("prison/cell_floor", Vec2(2 * kCellHalfWidth, kCellDepth));
  for (float side : {-1.f, 1.f}) {
    const float inner = cx + side * kCellHalfWidth, outer = inner + side * kWall;
    AddWall(scene, {inner, gateY}, {outer, doorY + out * kWall});
    // The back wall, on either side of the door.
    AddWall(scene, {cx + side * kDoorHalfWidth, doorY}, {inner, doorY + out * kWall});
  }

  // A bunk along one side, made up in the seat's colour, so that everyone finds their own cell at a glance.
  const float bunkSide = cx < 0 ? -1.f : 1.f;
  Object& bunk = scene.Add("Bunk" + NameOf(seat), {cx + bunkSide * (kCellHalfWidth - 0.32f), CellMiddle(corner).y})
                     .SetOrder(Order::kGround + 2)
                     .Sprite("prison/bunk");
  bunk.AddChild("Blanket").Sprite("prison/blanket", ColorOf(seat));

  // Gate.
  Object& gate = scene.Add("Gate" + NameOf(seat), {cx, gateY}).Box({2 * kCellHalfWidth, 0.2f});
  Object& bars = gate.AddChild("Bars").SetUpright().Sprite("prison/gate");
  PrisonGateScript& gateScript = gate.Add<PrisonGateScript>();
  gateScript.GameCollider = gate.Require<Collider>();
  gateScript.GameSprite = bars.Require<SpriteRenderer>();
  gateScript.DarkColor = kGateOpen;
  gateScript.CloseGate();
  cell.gate = gateScript;

  // Door: its object is the key drop.
  const float wallMiddle = doorY + out * kWall / 2;
  Object& door = scene.Add("Door" + NameOf(seat), {cx, doorY - out * kDropDepth / 2})
                     .SetTag(PrisonTags::kTrack1)
                     .BoxTrigger({2 * kDoorHalfWidth + 0.2f, kDropDepth});
  PrisonDoorScript& doorScript = door.Add<PrisonDoorScript>();
  doorScript.MyName = ObjectNameOf(seat);
  Object& wood = scene.Add("WoodDoor" + NameOf(seat), {cx, wallMiddle}).Box({2 * kDoorHalfWidth, kWall});
  wood.AddChild("Picture").SetOrder(Order::kGround + 4).Sprite("prison/door").SetRotation(top ? 0 : 180);
  doorScript.WoodDoor = wood;
  doorScript.DoorLight = scene.Add("DoorLight" + NameOf(seat), {cx, wallMiddle})
                             .SetActive(false)
                             .SetOrder(Order::kGround + 4)
                             .Sprite("prison/door_light")
                             .SetRotation(top ? 0 : 180);
  // The slots hang on the wall beside the door, where nobody stands in front of them.
  for (int slot = 0; slot < PrisonDoorScript::kKeysToOpen; ++slot) {
    const float x = cx + (slot == 0 ? -1.f : 1.f) * (kDoorHalfWidth + 0.28f);
    Object& holder = scene.Add("Slot", {x, wallMiddle}).SetOrder(Order::kGround + 5).Sprite("prison/slot");
    doorScript.Keys[slot] = holder.AddChild("Key").SetActive(false).SetUpright().Sprite("prison/key");
  }
  cell.door = doorScript;

  // The way out, just past the door, and the porch behind it.
  const float outside = doorY + out * kWall;
  scene.Add("Exit" + NameOf(seat), {cx, outside + out * 0.2f})
      .SetTag("Exit" + NameOf(seat))
      .BoxTrigger({2 * kDoorHalfWidth, 0.3f});
  const float porchEnd = outside + out * kPorchDepth;
  for (float side : {-1.f, 1.f}) {
    scene.Add("Porch", {cx + side * kPorchHalfWidth, (outside + porchEnd) / 2}).Box({0.1f, kPorchDepth});
  }
  scene.Add("Porch", {cx, porchEnd}).Box({2 * kPorchHalfWidth, 0.1f});
  cell.home = scene.Add("Home" + NameOf(seat), {cx, outside + out * kPorchDepth * 0.6f});
  cell.respawn = scene.Add("Respawn" + NameOf(seat), {cx, (gateY + doorY) / 2 + out * 0.15f});
  return cell;
}

PrisonHazardScript& AddLava(Scene& scene, const Patch& patch, std::string name) {
  Object& hazard = scene.Add(std::move(name), patch.at);
  Object& lava = hazard.AddChild("Lava")
                     .SetActive(false)
                     .SetTag(PrisonTags::kFinish)
                     .SetOrder(Order::kDecals)
                     .BoxTrigger(patch.size);
  const bool upright = patch.size.y > patch.size.x;
  const Vec2 picture = upright ? Vec2(patch.size.y, patch.size.x) : patch.size;
  lava.AddChild("Picture")
      .SetRotation(upright ? 90 : 0)
      .Sprite("prison/lava")
      .SetScale((picture + 2 * kLavaMargin) / Vec2(1.8f, 0.6f));
  // clang-format off
  lava.AddChild("Bubbles").With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xffd23f), Color::Hex(0xff7b2e)}, .rate = 6, .life = {0.4f, 0.8f},
      .speed = {0.2f, 0.6f}, .direction = 90, .spread = 40, .area = patch.size * 0.8f, .size = {0.12f, 0.25f},
      .fadeOut = 0.5f});
  // clang-format on
  Object& mark = hazard.AddChild("Obstacle").SetLayer(kLavaMarkLayer).BoxTrigger(patch.size);
  mark.Add<NavObstacle>();
  PrisonHazardScript& script = hazard.Add<PrisonHazardScript>();
  script.LavaObj = lava;
  script.DynamicObstacle = mark;
  return script;
}

void BuildKey(Object& key) {
  key.SetTag(PrisonTags::kBall).SetLayer(kKeyLayer).SetOrder(Order::kItems).CircleTrigger(kKeyRadius);
  Object& picture = key.AddChild("Picture").SetUpright();
  picture.AddChild("Glow").Sprite("ui/glow", Color::Hex(0xffd23f).WithAlpha(0.6f)).SetScale(0.55f);
  picture.AddChild("Shadow", {0, -0.22f}).Sprite("fx/shadow").SetScale(0.4f);
  Animate(picture.AddChild("Key").Sprite("prison/key"), Float);
  picture.SetScale(0.2f);
  Tween::Scale(picture, 1, 0.3f).Eased(Ease::OutBack);
}

void BuildBurn(Object& burn) {
  burn.SetOrder(Order::kDecals).Sprite("fx/scorch");
  burn.Add<PrisonDeathEffect>().LifeTime = kBurnLife;
}

KeySpawnerScript& AddKeys(Scene& scene) {
  KeySpawnerScript& spawner = scene.Add("KeySpawner").Add<KeySpawnerScript>();
  for (const Vec2& spot : kKeySpots) {
    spawner.LeftPoints.push_back(spot);
    spawner.RightPoints.push_back(spot * Vec2(-1, 1));
  }
  int number = 0;
  for (const Patch& patch : kLava) {
    spawner.LeftHazard.emplace_back(AddLava(scene, patch, "LeftHazard" + std::to_string(number)));
    spawner.RightHazard.emplace_back(
        AddLava(scene, {patch.at * Vec2(-1, 1), patch.size}, "RightHazard" + std::to_string(number)));
    ++number;
  }
  spawner.KeyTemplate = BuildKey;
  spawner.LaserSound = "prison/laser";
  return spawner;
}

/// A robot on the beat, from the node `first` on.
PoliceRobotScript& AddRobot(Scene& scene, int number, int first) {
  Object& path = scene.Add("Path" + std::to_string(number));
  const int nodes = static_cast<int>(std::size(kBeat));
  for (int i = 0; i < nodes; ++i) path.AddChild("Node" + std::to_string(i), kBeat[(first + i) % nodes]);
  const Vec2 start = path.Children().front()->Position();
  Object& robot =
      scene.Add("PoliceRobot" + std::to_string(number), start).SetLayer(kRobotLayer).SetOrder(Order::kActors);
  robot.Add<Body>(BodySettings{.type = BodyType::Kinematic});
  robot.Circle(kRobotRadius);
  Object& beam = robot.AddChild("Beam", {kBeamReach, 0})
                     .SetTag(PrisonTags::kPlane)
                     .SetLayer(kBeamLayer)
                     .SetOrder(Order::kDecals + 1)
                     .CircleTrigger(kBeamRadius);
  beam.AddChild("Cone", {-kBeamReach, 0}).Sprite("prison/beam", kCalmLight);
  Object& picture = robot.AddChild("Picture").SetUpright();
  picture.AddChild("Shadow", {0, -0.1f}).Sprite("fx/shadow").SetScale(0.6f);
  Object& body = picture.AddChild("Body").Sprite("prison/robot");
  Animate(body, Float);
  Object& eyes = body.AddChild("AngryEyes").SetActive(false).Sprite("prison/robot_angry");

  PathAgent& agent = robot.Add<PathAgent>();
  agent.TurnSpeed = 360;
  PoliceRobotScript& script = robot.Add<PoliceRobotScript>();
  script.Path = path;
  script.IsMove = true;
  script.SensorLenght = kRaysReach;
  script.TorchSprite = beam.At("Cone").Require<SpriteRenderer>();
  script.GoodLight = kCalmLight;
  script.AngryColor = kAngryLight;
  script.AngryEyes = eyes;
  script.Picture = picture;
  script.PathScript = agent;
  return script;
}

PrisonPlayer& BuildPrisoner(Object& object, Seat seat, const Cell& cell, KeySpawnerScript& keys) {
  PrisonPlayer& player = AddWalker<PrisonPlayer>(object, seat, kFigureRadius);
  player.MoveSpeed = kWalkSpeed;
  player.SightLayers = MaskOf(kKeyLayer);
  player.SightRadius = 30;
  player.Door = cell.door;
  player.DoorTag = "Exit" + NameOf(seat);
  player.MyCollider = object.Require<Collider>();
  player.HomeTransform = cell.home;
  player.KeySpawner = keys;
  player.Burn = BuildBurn;
  player.PickUpSound = "prison/pickup";
  player.MyKey = player.Look->Joint(Rig::kHand).AddChild("MyKey").SetActive(false).SetUpright().Sprite("prison/key");

  HitController& knocks = AddKnockDown(object, seat);
  knocks.HomeTransform = cell.respawn;
  knocks.SpawnAnimation = cell.respawn->AddChild("Arrival").SetActive(false).Sprite("fx/ring", ColorOf(seat));
  Animate(*knocks.SpawnAnimation, Spin);
  player.Knocks = knocks;

  PathAgent& agent = object.Add<PathAgent>();
  agent.MaxSpeed = kBotSpeed;
  agent.TurnSpeed = 0;
  agent.SetEnabled(false);
  player.PathScript = agent;
  return player;
}

constexpr Prop kOutside[] = {
    {"prison/pine", {-11.0f, 3.4f}, Sway},
    {"prison/pine", {10.9f, 3.1f}, Sway, true},
    {"prison/bush", {-9.5f, -1.4f}, Sway},
    {"prison/bush", {9.5f, -1.8f}, Sway, true},
    {"prison/bush", {-10.6f, -2.6f}, Sway, true, 0.9f},
    {"prison/bush", {10.7f, 3.0f}, Sway, false, 0.85f},
    {"prison/pine", {-6.4f, 5.6f}, Sway, false, 0.8f},
    {"prison/bush", {-5.3f, 4.4f}, Sway, true, 0.8f},
    {"prison/bush", {0.1f, 4.5f}, Sway, false, 0.85f},
    {"prison/pine", {6.3f, 5.7f}, Sway, true, 0.85f},
    {"prison/bush", {5.2f, 4.4f}, Sway, false, 0.8f},
    {"prison/bush", {-6.2f, -4.7f}, Sway, false, 0.8f},
    {"prison/bush", {6.0f, -4.8f}, Sway, true, 0.85f},
    {"prison/bush", {0.0f, -4.75f}, Sway, true, 0.8f},
    {"prison/tower", {-9.65f, 0.9f}},
    {"prison/tower", {9.65f, 0.9f}, Still, true},
    // Seen only in wider or taller windows.
    {"prison/pine", {-11.2f, 5.4f}, Sway},
    {"prison/pine", {11.3f, -5.6f}, Sway, true},
    {"prison/pine", {-3.3f, 6.3f}, Sway, true, 0.85f},
    {"prison/pine", {3.4f, -5.9f}, Sway, false, 0.85f},
    {"prison/bush", {-2.6f, -6.2f}, Sway, false, 0.9f},
    {"prison/bush", {9.8f, 6.1f}, Sway, true},
    {"prison/bush", {-9.9f, -6.1f}, Sway},
};

constexpr Prop kYardProps[] = {
    {"prison/hoop", {-7.85f, kYardMiddle}, Still, false, 0.9f},
    {"prison/hoop", {7.85f, kYardMiddle}, Still, true, 0.9f},
};

// On the towers' cabins.
constexpr Prop kSearchlights[] = {
    {"prison/searchlight", {-9.65f, 2.5f}, Sway},
    {"prison/searchlight", {9.65f, 2.5f}, Sway, true},
};

void BuildJail(Scene& scene) {
  RoundKit kit(scene, {.game = "prison", .goal = "prison.goal", .music = "mystery", .ambience = "prison/yard"});
  PrisonGameController& controller = kit.AddController<PrisonGameController>();
  for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(kLavaMarkLayer, layer, false);

  scene.Add("Grass").SetOrder(Order::kBackdrop).With<TiledSprite>("prison/grass");
  const float yardHeight = DoorY(true) - DoorY(false);
  scene.Add("Yard", {0, (DoorY(true) + DoorY(false)) / 2})
      .SetOrder(Order::kGround)
      .With<TiledSprite>("prison/yard", Vec2(2 * kYardHalfWidth, yardHeight));
  AddYardWalls(scene);
  scene.Add("GuardPost", {0, kYardMiddle}).Box(kGuardPost).Sprite("prison/desk", Order::kGround + 3);

  KeySpawnerScript& keys = AddKeys(scene);
  controller.KeySpawner = keys;
  PerSeat<Cell> cells;
  const PerSeat<Vec2> corners = CellCorners();
  for (Seat seat : kSeats) {
    cells[seat] = AddCell(scene, seat, corners[seat]);
    controller.Gates[seat] = cells[seat].gate;
  }
  // Half the beat apart.
  controller.Robots = {AddRobot(scene, 1, 0), AddRobot(scene, 2, 3)};

  // Each seat starts in its cell; the switch moves the players, and the cells stand already where they go.
  PerSeat<Vec2> starts;
  PerSeat<float> headings{};
  for (Seat seat : kSeats) {
    starts[PartnerOf(seat)] = cells[seat].respawn->Position();
    headings[PartnerOf(seat)] = corners[seat].y > 0 ? -90 : 90;
  }
  kit.AddPlayers({starts, headings}, [&](Object& object, Seat seat) -> SeatPlayer& {
    return BuildPrisoner(object, seat, cells[seat], keys);
  });

  const float navHeight = DoorY(true) - DoorY(false) + 2 * (kWall + kPorchDepth) + 1;
  scene.Add("NavGrid").Add<NavGrid>(
      NavSettings{.area = Bounds::Around({0, (DoorY(true) + DoorY(false)) / 2}, {2 * kYardHalfWidth + 1, navHeight}),
                  .clearance = 0.36f,
                  .cell = 0.15f});

  AddScenery(scene, kOutside, Order::kGround + 6);
  AddScenery(scene, kYardProps, Order::kGround + 2);
  AddScenery(scene, kSearchlights, Order::kCanopy);
  // clang-format off
  scene.Add("Birds", {-13, 3}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "prison/bird", .rate = 0.1f, .life = {11, 14}, .speed = {2, 2.5f}, .direction = -8, .spread = 10,
      .area = {1, 6}, .size = {0.8f, 1}, .alongVelocity = true, .fadeIn = 0.1f, .fadeOut = 0.1f, .prewarm = 12});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> PrisonScenes() { return {{"PrisonGame", BuildJail}}; }

}  // namespace tumbrelin
