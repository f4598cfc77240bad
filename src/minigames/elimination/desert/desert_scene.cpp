/*
 * Lays out the dynamite game's crossroads and lists both desert scenes with the functions that
 * build them. BuildCrossroads sets up the round kit and its controller, then players and walls,
 * then the scenery, and last the traffic and the drifting particles. Traffic comes from kLanes:
 * AddTraffic puts a spawner at the end of the road where each lane begins and hands it a builder
 * from Car, which makes one car each time it runs. The road picture, the lanes and the players'
 * corners are placed from kCentre and so shift together.
 */
#include "minigames/elimination/desert/desert_scene.h"

#include "minigames/elimination/desert/desert_game_controller.h"
#include "minigames/elimination/desert/desert_layers.h"
#include "minigames/elimination/desert/desert_player.h"
#include "minigames/elimination/desert/desert_tags.h"
#include "minigames/elimination/desert/desert_walkers.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/water_hazards.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kCentre{0, -0.4f};
constexpr float kLaneOffset = 0.62f;  // units from the middle of the road
constexpr float kRoadEnd = 13;        // units from the middle, off every screen

// A heading of 0 drives towards +x and 180 towards -x; AddTraffic takes any heading other than 0
// as starting from the right end.
struct Lane {
  float y;
  float heading;           // degrees
  float speed;             // units a second
  float startWait, every;  // seconds
};
// With kCentre.y at -0.4 the lanes lie at y -1.02, running right, and 0.22, running left. Their
// waits and intervals differ, so the two streams do not keep in step. AddTraffic loops over this
// table, so a row is all that a new lane needs.
constexpr Lane kLanes[] = {
    {kCentre.y - kLaneOffset, 0, 5.2f, 2.5f, 4.6f},
    {kCentre.y + kLaneOffset, 180, 4.4f, 5, 5.3f},
};
constexpr std::string_view kCarModels[] = {"cars/car3", "cars/car4", "cars/car7", "cars/car9"};
constexpr Color kCarPaints[] = {Color::Hex(0xe8533a), Color::Hex(0x3d9be0), Color::Hex(0xf2c230), Color::Hex(0x59c46b)};
constexpr Vec2 kCarSize{1.6f, 1.05f};  // units
constexpr float kCarScale = 1.55f;

using enum Motion;

constexpr Prop kDunes[] = {
    {"desert/mesa", {-8.2f, 4.5f}, Still, false, 1.3f},
    {"desert/mesa", {1.6f, 4.9f}, Still, true, 1.5f},
    {"desert/mesa", {9.8f, 4.4f}, Still, false, 1.2f},
    {"desert/rock", {-11, 4.3f}},
    {"desert/rock", {5.2f, 4.6f}, Still, true, 0.8f},
    {"desert/cactus", {-4.9f, 4.3f}, Sway},
    {"desert/cactus", {10.6f, 4.1f}, Sway, true, 0.9f},
    {"desert/cactus2", {-1.9f, 4.6f}, Sway, false, 0.8f},
    {"desert/cactus2", {7.6f, 4.4f}, Sway, true},
    {"desert/skull", {-7.1f, 4}, Still},
    {"desert/cactus", {-9.8f, 1.8f}, Sway, true},
    {"desert/rock", {-9.4f, -2.5f}, Still, false, 0.9f},
    {"desert/cactus2", {-10.9f, -0.6f}, Sway},
    {"desert/cactus", {9.7f, -2.2f}, Sway},
    {"desert/cactus2", {10.9f, 1.9f}, Sway, true, 0.9f},
    {"desert/barrel", {9.1f, 2.8f}},
    {"desert/rock", {10.4f, -4.4f}, Still, true},
    {"desert/cactus", {-11.2f, -4.5f}, Sway, false, 0.95f},
    {"desert/cactus2", {-6.3f, -5.4f}, Sway, true},
    {"desert/rock", {-2.8f, -5.7f}, Still, false, 0.75f},
    {"desert/skull", {2.6f, -5.2f}, Still, true},
    {"desert/cactus", {5.9f, -5.5f}, Sway, true, 0.85f},
    {"desert/barrel", {-8.6f, -4.8f}},
    {"desert/cactus2", {8.8f, -5.9f}, Sway},
};

constexpr Prop kGround[] = {
    {"desert/cracks", {-5.2f, 2.2f}},
    {"desert/cracks", {4.6f, -3.1f}, Still, true, 0.8f},
    {"desert/cracks", {6.1f, 1.9f}, Still, false, 0.7f},
    {"desert/pebbles", {-2.3f, -2.6f}},
    {"desert/pebbles", {2.9f, 2.6f}, Still, true, 0.8f},
    {"desert/pebbles", {-6.8f, -1.9f}, Still, false, 0.9f},
    {"desert/grass", {-3.6f, 1.4f}},
    {"desert/grass", {1.2f, -3.4f}, Still, true},
    {"desert/grass", {7.2f, -1.8f}, Still, false, 0.85f},
    {"desert/grass", {-7.4f, 2.6f}, Still, true, 0.9f},
};

constexpr Prop kSky[] = {
    {"desert/vulture", {-5.5f, 4.2f}, Swim},
    {"desert/vulture", {6.8f, 3.6f}, Swim, true, 0.85f},
};

// The lane is captured by copy, since the builder runs after the call that made it. Model and
// paint are drawn inside the builder, so each car gets its own.
Builder Car(const Lane& lane) {
  return [lane](Object& car) {
    car.SetName("Car").SetTag(std::string(DesertTags::kCar)).SetLayer(DesertLayers::kTraffic).SetOrder(Order::kActors);
    // Kinematic with a trigger: the car moves by script and passes through players, who learn of
    // it from a trigger contact instead of being shoved.
    car.With<Body>(BodySettings{.type = BodyType::Kinematic}).BoxTrigger(kCarSize);
    // Just long enough to cross from one end of the road to the other: 26 units at 5.2 a second
    // take 5 seconds, at 4.4 about 5.9.
    car.Add<WaterMover>(lane.speed).LifeTime = 2 * kRoadEnd / lane.speed;
    // The mover drives it along its up axis; the picture faces along +x.
    Object& picture = car.AddChild("Picture").SetLocalRotation(90);
    picture.AddChild("Shadow", {-0.12f, 0}).Sprite("fx/shadow").SetScale({1.9f, 1.3f});
    picture.AddChild("Body").Sprite(RandomLook().Pick(kCarModels), RandomLook().Pick(kCarPaints)).SetScale(kCarScale);
    picture.AddChild("Dust", {-0.9f, 0})
        .With<Particles>(ParticleStyle{.picture = "fx/puff",
                                       .colors = {Color::Hex(0xf3d9a4).WithAlpha(0.7f)},
                                       .rate = 12,
                                       .life = {0.4f, 0.7f},
                                       .speed = {0.3f, 0.8f},
                                       .direction = 180,
                                       .spread = 50,
                                       .size = {0.3f, 0.5f},
                                       .endSize = 2});
  };
}

void AddTraffic(Scene& scene) {
  for (const Lane& lane : kLanes) {
    const float from = lane.heading == 0 ? -kRoadEnd : kRoadEnd;
    // Cars drive along their up axis, which points to +y when unturned, so 90 comes off the
    // heading: 0 becomes -90 and drives right, 180 becomes 90 and drives left.
    WaterSpawner& spawner = scene.Add("CarSpawner", {from, lane.y}).SetRotation(lane.heading - 90).Add<WaterSpawner>();
    spawner.hazard = Car(lane);
    spawner.IsJungle = true;
    spawner.startWait = lane.startWait;
    spawner.spawnWait = lane.every;
  }
}

void BuildCrossroads(Scene& scene) {
  RoundKit kit(scene, {.game = "desert", .goal = "desert.goal", .music = "frontier", .ambience = "ambient/desert"});
  kit.AddController<DesertGameController>();
  kit.AddPlayers({CornerPlaces({5.6f, 2.3f}, kCentre)},
                 [](Object& object, Seat seat) -> SeatPlayer& { return BuildDesertWalker(object, seat, false); });
  AddArenaWalls(scene);

  scene.Add("Sand").SetOrder(Order::kBackdrop).With<TiledSprite>("desert/sand");
  scene.Add("Road", kCentre).Sprite("desert/road", Order::kGround);
  // Each layer goes one order higher, the road first, then cracks and pebbles, then dunes, so a
  // rock covers a crack that it overlaps.
  AddScenery(scene, kGround, Order::kGround + 1);
  AddScenery(scene, kDunes, Order::kGround + 2);
  AddScenery(scene, kSky, Order::kCanopy);
  AddTraffic(scene);

  // clang-format off
  scene.Add("Tumbleweeds", {-12.5f, kCentre.y}).SetOrder(Order::kActors).With<Particles>(ParticleStyle{
      .picture = "desert/tumbleweed", .rate = 0.35f, .life = {12, 14}, .speed = {1.8f, 2.6f}, .direction = 0,
      .spread = 8, .area = {0.5f, 9}, .size = {0.7f, 1}, .rotation = {0, 360}, .spin = {-260, -160},
      .fadeIn = 0, .fadeOut = 0.05f, .prewarm = 8});
  // Five motes a second, each living 4 to 6 seconds, keep about 25 in the air over the 24 by 14
  // area.
  scene.Add("Haze").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xfff1c9).WithAlpha(0.6f)}, .rate = 5, .life = {4, 6},
      .speed = {0.3f, 0.8f}, .direction = 10, .spread = 40, .area = {24, 14}, .size = {0.2f, 0.4f},
      .fadeIn = 0.2f, .fadeOut = 0.3f, .prewarm = 5});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> DesertScenes() { return {{"DesertGame", BuildCrossroads}, {"DesertGame2", BuildCanyonCamp}}; }

}  // namespace tumbrelin
