#include "minigames/elimination/ninja/ninja_scene.h"

#include "core/session/match.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "engine/render/particles.h"
#include "minigames/elimination/ninja/ninja_game_controller.h"
#include "minigames/elimination/ninja/ninja_items.h"
#include "minigames/elimination/ninja/ninja_layers.h"
#include "minigames/elimination/ninja/ninja_script.h"
#include "minigames/elimination/ninja/ninja_tags.h"
#include "minigames/elimination/ninja/space_ships.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

using enum Motion;

/// The room that the ninjas fight in: its floor, its walls and a ceiling under the health bars.
constexpr Bounds kYard{{-7.9f, -3}, {7.9f, 3.55f}};
constexpr float kYardCorner = 2.2f;
/// Straight pieces to a corner. Ragdoll parts lie in the corners a lot, and each piece they touch costs the solver; at
/// six the corner is never more than 2 pixels off the round.
constexpr int kYardCornerSides = 6;
constexpr float kFloorFriction = 0.7f;

constexpr float kMoveSpeed = 150;  // the push on a head at a full tilt
/// A bot's push, a little stronger, so that it beats a player who only flails.
constexpr float kBotMoveSpeed = 185;

/// Side by side a little over the floor, each on its own side of the room and clear of the next one's blade, so that
/// nobody drops onto anybody when gravity comes on at the start.
constexpr PerSeat<Vec2> kStarts{{Vec2(-6, -1.3f), Vec2(2, -1.3f), Vec2(6, -1.3f), Vec2(-2, -1.3f)}};

struct Level {
  std::string_view music, ambience;
  float gravity;  // units a second squared
  NinjaGear gear;
  bool isLevel2;
};

const Level kDojo{"dojo", "ambient/dojo", 12, {}, false};
const Level kStation{
    "showdown", "ambient/station", 9, {"ninja/saber", {"ninja/saber-clash1", "ninja/saber-clash2"}, true}, true};

// Where items appear: over the floor and up in the air, clear of the walls.
const std::vector<Vec2> kItemPlaces{{-5.2f, 1.6f}, {-2.6f, 2.6f}, {0, 1.3f},  {2.6f, 2.6f}, {5.2f, 1.6f}, {-6, -1.9f},
                                    {-3, -2.3f},   {0, -2.25f},   {3, -2.3f}, {6, -1.9f},   {-1.4f, 0},   {1.4f, 0}};

constexpr Prop kDojoYard[] = {
    {"ninja/moon", {-4.2f, 2.2f}},
    {"ninja/mountains", {0, -0.6f}},
    {"ninja/pagoda", {4.4f, -0.9f}},
    {"ninja/wall", {0, -2.2f}},
    {"ninja/bamboo", {-8.4f, -3}, Sway},
    {"ninja/bamboo", {-10.4f, -3}, Sway, true},
    {"ninja/bamboo", {8.6f, -3}, Sway, true},
    {"ninja/bamboo", {10.6f, -3}, Sway},
    {"ninja/floor", {0, -5.1f}},
    {"ninja/pillar", {-8.55f, 0}},
    {"ninja/pillar", {8.55f, 0}, Still, true},
    {"ninja/beam", {0, 5.1f}},
    {"ninja/lantern", {-5.85f, 4.65f}, Sway},
    {"ninja/lantern", {5.85f, 4.65f}, Sway},
    {"ninja/blossom", {-9.4f, 4.6f}, Sway},
    {"ninja/blossom", {9.6f, 4.7f}, Sway, true},
};

constexpr Prop kStationSky[] = {
    {"ninja/planet", {4.8f, 2.2f}},
    {"ninja/moonlet", {-5.6f, 3.3f}, Float},
    {"ninja/asteroid", {-1.6f, 1.9f}, Float},
    {"ninja/asteroid", {1.2f, -0.4f}, Float, true, 0.6f},
    {"ninja/asteroid", {-6.4f, 0.2f}, Float, false, 0.8f},
    {"ninja/asteroid", {7.2f, -1.4f}, Float, true, 0.7f},
};

constexpr Prop kStationDeck[] = {
    {"ninja/deck", {0, -5.1f}},   {"ninja/strut", {-8.55f, 0}},   {"ninja/strut", {8.55f, 0}, Still, true},
    {"ninja/girder", {0, 5.05f}}, {"ninja/console", {-9.8f, -3}}, {"ninja/console", {9.8f, -3}, Still, true},
};

/// A band round the head and a sword in the hand, for the winner's display.
Costume Dress(std::string sword) {
  return [sword](Figure& figure, Seat) {
    constexpr Vec2 kHeadCentre{0, 32 / kPixelsPerUnit};
    Object& head = figure.Joint(Rig::kHead);
    head.AddChild("Band", kHeadCentre).Sprite("ninja/band").SetSiblingIndex(2);
    // Along the forearm, so that it is raised in a cheer.
    figure.Joint(Rig::kHand).AddChild("Sword").SetLocalRotation(-90).Sprite(sword);
  };
}

/// Each seat's health, in a row at the top: the plates, and the bars in them.
std::pair<PerSeat<Ref<Object>>, PerSeat<Ref<Object>>> AddHealthLines(RoundKit& kit) {
  Object& row = AddRect(kit.Hud(), "HealthLines", {{0, -66}, {1200, 100}, Anchor::kTop}).With<RowLayout>(16);
  PerSeat<Ref<Object>> plates, bars;
  for (Seat seat : kSeats) {
    Object& plate = AddImage(row, "HealthLine" + NameOf(seat), {{}, {262, 96}}, "ui/pill", Theme::kNight).Self();
    Image& head = AddImage(plate, "Head", {{-88, 2}, Vec2(74)}, "figure/head");
    head.Paint = ColorOf(seat);
    AddImage(head.Self(), "Face", {{4, -2}, Vec2(48)}, "figure/face_fierce");
    bars[seat] = AddBar(plate, "Bar", {{34, 0}, {160, 36}}, ColorOf(seat)).Self();
    plates[seat] = plate;
    kit.ShowWithSeat(seat, plate);
  }
  kit.AddTopBar(row);
  return {plates, bars};
}

/// The shuriken scroll and the health pack, bobbing on their points.
Builder Item(std::string_view picture, bool isHealth) {
  return [=](Object& item) {
    constexpr float kReach = 0.42f;  // units
    item.SetName(isHealth ? "HealthPack" : "ShurikenScroll")
        .SetTag(NinjaTags::kItem)
        .SetLayer(NinjaLayers::kItems)
        .SetOrder(Order::kItems);
    item.CircleTrigger(kReach);
    NinjaGameItemScript& script = item.Add<NinjaGameItemScript>();
    script.IsHealth = isHealth;
    script.IsShurikan = !isHealth;
    item.AddChild("Glow").Sprite("ui/glow", isHealth ? Color::Hex(0x9dff8a) : Color::Hex(0xffe07a)).SetScale(0.7f);
    Animate(item.AddChild("Picture").Sprite(picture), Float);
    Tween::Punch(item, 0.3f, 0.4f);
  };
}

void AddItems(Scene& scene) {
  NinjaAmmoSpawner& spawner = scene.Add("AmmoSpawner").Add<NinjaAmmoSpawner>();
  spawner.Points = SpawnPoints(kItemPlaces);
  spawner.Shuriken = Item("ninja/scroll", false);
  spawner.Health = Item("ninja/medkit", true);
  spawner.NinjaGamePrefab = {spawner.Health};
}

void BuildYard(Scene& scene, const Level& level) {
  RoundKit kit(scene, {.game = "ninja",
                       .goal = "ninja.goal",
                       .music = std::string(level.music),
                       .ambience = std::string(level.ambience),
                       .costume = Dress(level.gear.sword)});
  NinjaGameController& controller = kit.AddController<NinjaGameController>();
  controller.IsLevel2 = level.isLevel2;
  NinjaLayers::SetUp();
  Physics::SetGravity({0, -level.gravity});
  // Four ragdolls are dozens of parts, most of them slow at any moment. Half the solver's rounds leave their hinges
  // apart by under half a pixel on average, against a tenth of one, which nobody sees.
  Physics::SetSweepFarOnly(true);
  Physics::SetSolverRounds(4, 2);
  AddArenaWalls(scene, kYard, kYardCorner, kYardCornerSides).Require<Collider>().SetFriction(kFloorFriction);

  const auto [plates, bars] = AddHealthLines(kit);
  StartPlaces places{.positions = DrawBotPlaces(kStarts), .headings = PerSeat<float>{}, .markerHeight = 2.3f};
  kit.AddPlayers(places, [&](Object& object, Seat seat) -> SeatPlayer& {
    NinjaScript& ninja = object.Add<NinjaScript>();
    ninja.MoveSpeed = Lineup::Current().IsBot(seat) ? kBotMoveSpeed : kMoveSpeed;
    ninja.Gear = level.gear;
    ninja.HealthBar = bars[seat];
    ninja.HealthLine = plates[seat];
    return ninja;
  });
  AddItems(scene);
}

void BuildDojo(Scene& scene) {
  BuildYard(scene, kDojo);
  scene.Add("Sky").SetOrder(Order::kBackdrop).Sprite("ninja/dusk").SetScale(4);
  AddScenery(scene, kDojoYard);
  // clang-format off
  scene.Add("Petals").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "sumo/petal", .rate = 2.5f, .life = {6, 8}, .speed = {0.5f, 0.9f}, .direction = -30, .spread = 30,
      .area = {24, 14}, .size = {0.6f, 1}, .rotation = {0, 360}, .spin = {-90, 90}, .fadeIn = 0.1f, .fadeOut = 0.15f,
      .prewarm = 6});
  // clang-format on
}

// The sky behind the station: ships, and the cargo that they catch.
constexpr float kShipHold = 0.55f;                           // units round a ship's middle, at its full size
constexpr Vec2 kCargoSize{0.5f};                             // units
constexpr float kCargoSpeed = 1.1f, kRocketSpeed = 6;        // units a second
constexpr float kCargoLife = 26, kRocketLife = 2.5f;         // seconds
constexpr float kLeastCargoWait = 3.5f, kMostCargoWait = 7;  // seconds

void Rocket(Object& rocket) {
  rocket.SetName("Rocket").SetOrder(Order::kBackdrop + 3).Sprite("ninja/rocket").SetScale(0.6f).SetRotation(90);
  rocket.Add<CargoDrift>().Speed = kRocketSpeed;
  rocket.DestroyAfter(kRocketLife);
}

void Spark(Object& spark) {
  spark.SetName("Spark").SetOrder(Order::kBackdrop + 3).DestroyAfter(1);
  spark.Add<Particles>(ParticleStyle{.picture = "fx/spark",
                                     .colors = {kWhite, Theme::kGold},
                                     .burst = 12,
                                     .life = {0.3f, 0.6f},
                                     .speed = {1.5f, 3.5f},
                                     .spread = 360,
                                     .size = {0.2f, 0.4f},
                                     .drag = 3});
}

Builder Ship(std::string_view picture, std::vector<Vec2> guns) {
  return [=](Object& ship) {
    ship.SetName("SpaceShip").SetOrder(Order::kBackdrop + 3).Sprite(picture);
    ship.SetLayer(NinjaLayers::kSky).With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(kShipHold);
    ChildScript& hold = ship.Add<ChildScript>();
    hold.RocketPrefabPrefab = Rocket;
    hold.SparkPrefab = Spark;
    SpaceShipScript& script = ship.Add<SpaceShipScript>();
    script.ShootTransform = guns;
    script.BulletPrefab = [](Object& bolt) {
      bolt.SetName("Laser").SetOrder(Order::kBackdrop + 2).Sprite("ninja/laser").With<LaserBulletScript>();
    };
  };
}

void Cargo(Object& box) {
  box.SetName("Cargo").SetTag(NinjaTags::kBox).SetLayer(NinjaLayers::kSky).SetOrder(Order::kBackdrop + 2);
  box.Sprite("ninja/crate").With<Body>(BodySettings{.gravityScale = 0}).BoxTrigger(kCargoSize);
  box.Add<CargoDrift>().Speed = kCargoSpeed;
}

void BuildStation(Scene& scene) {
  BuildYard(scene, kStation);
  scene.Add("Space").SetOrder(Order::kBackdrop).Sprite("ninja/space").SetScale(4);
  // clang-format off
  scene.Add("Twinkles").SetOrder(Order::kBackdrop + 1).With<Particles>(ParticleStyle{
      .picture = "fx/spark", .colors = {kWhite, Color::Hex(0xbfe4ff)}, .rate = 5, .life = {1.2f, 2}, .speed = {0},
      .area = {24, 14}, .size = {0.15f, 0.35f}, .endSize = 0.2f, .fadeIn = 0.4f, .fadeOut = 0.4f, .prewarm = 2});
  // clang-format on
  AddScenery(scene, kStationSky);
  SpaceShipSpawner& ships = scene.Add("SpaceShipSpawner").Add<SpaceShipSpawner>();
  ships.SpaceShipPrefab = {Ship("ninja/ship1", {{0.8f, -0.15f}}), Ship("ninja/ship2", {{0.6f, 0.3f}, {0.6f, -0.3f}})};
  ships.SpawnPoints = {{{-13, 1.5f}, 0}, {{-13, 3.2f}, 5}, {{13, 2.4f}, 180}, {{13, 0.4f}, 175}};
  SpaceShipSpawner& cargo = scene.Add("CargoSpawner").Add<SpaceShipSpawner>();
  cargo.SpaceShipPrefab = {Cargo};
  cargo.LeastWait = kLeastCargoWait;
  cargo.MostWait = kMostCargoWait;
  cargo.Life = kCargoLife;
  cargo.SpawnPoints = {{{-12.5f, 2.9f}, -4}, {{12.5f, 1.9f}, 183}, {{12.5f, 0.9f}, 178}};
  AddScenery(scene, kStationDeck, Order::kBackdrop + 4);
}

}  // namespace

std::vector<SceneEntry> NinjaScenes() { return {{"Ninja", BuildDojo}, {"Ninja2", BuildStation}}; }

}  // namespace tumbrelin
