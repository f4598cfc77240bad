/*
 * Builds the avalanche: a snowy slope where stones and logs start off the right side, roll left
 * past the players and crumble at the Finish trigger. BuildSlope sets up the round and its
 * walkers, then walls, finish and spawners, then the scenery. AddSpawners makes the spawners
 * inactive and hands them to the DesertGameController, one for the slope's own stones and logs,
 * the others for stones bowled by seats. The builders Stone, WoodLog and SeatStone give a new
 * object its body, look and Rolling script, and Rolling then pushes it along its right axis.
 */
#include "core/session/palette.h"
#include "minigames/elimination/desert/desert_game_controller.h"
#include "minigames/elimination/desert/desert_layers.h"
#include "minigames/elimination/desert/desert_scene.h"
#include "minigames/elimination/desert/desert_tags.h"
#include "minigames/elimination/desert/desert_walkers.h"
#include "minigames/elimination/desert/rolling.h"
#include "minigames/elimination/desert/stone_spawner.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kSceneName = "SnowGame";

// Units.
constexpr float kTop = 12.5f;      ///< Where everything starts rolling, off the right of every screen.
constexpr float kBottom = -10.6f;  ///< Where it crumbles.
constexpr float kStoneRadius = 0.48f;
constexpr Vec2 kLogSize{0.62f, 2.3f};
// Start heights stay 0.2 inside the walking field, so what rolls crosses ground where players can
// stand.
constexpr float kLowestStart = kWalkingField.min.y + 0.2f, kHighestStart = kWalkingField.max.y - 0.2f;

// Seconds, and the drag that turns a push into a speed of a few units a second.
constexpr float kFirstStone = 1.5f;
constexpr float kStonesLeast = 1.3f, kStonesMost = 2.6f;
constexpr float kSeatStonesLeast = 1.7f, kSeatStonesMost = 3.2f;
constexpr float kStoneDrag = 3.2f;
constexpr float kLogDrag = 2.6f;
// On a mass of 2, 0.13 a frame adds 0.065 x 60 = 3.9 units a second in each second, which a drag
// of 2.6 holds to about 1.5 units a second.
constexpr float kLogPush = 0.13f;  // impulse a frame

constexpr Vec2 kCabin{3.1f, 3.3f};

/// In a column up the slope, all as far from where the stones come from.
constexpr PerSeat<Vec2> kStarts{{Vec2(-3.5f, -0.9f), Vec2(-3.5f, 2.3f), Vec2(-3.5f, 0.7f), Vec2(-3.5f, -2.6f)}};

using enum Motion;

constexpr Prop kSlope[] = {
    {"avalanche/pine", {-10.9f, 4.3f}, Sway},
    {"avalanche/pine", {-7.9f, 4.7f}, Sway, true, 0.85f},
    {"avalanche/pine", {-4.6f, 4.4f}, Sway, false, 1.1f},
    {"avalanche/rock", {-2.5f, 3.4f}},
    {"avalanche/pine", {-0.6f, 4.8f}, Sway, true, 0.9f},
    {"avalanche/cabin", kCabin},
    {"avalanche/pine", {6.4f, 4.5f}, Sway},
    {"avalanche/pine", {8.8f, 4.2f}, Sway, true, 1.15f},
    {"avalanche/pine", {11.3f, 4.6f}, Sway, false, 0.9f},
    {"avalanche/pine", {-9.4f, 3.1f}, Sway, true, 0.75f},
    {"avalanche/pine", {10.1f, 3.0f}, Sway, false, 0.8f},
    {"avalanche/snowman", {-6.4f, 3.0f}},
    {"avalanche/pine", {-11.2f, -5.2f}, Sway, false, 1.1f},
    {"avalanche/pine", {-8.3f, -5.7f}, Sway, true},
    {"avalanche/rock", {-5.9f, -5.1f}, Still, true},
    {"avalanche/pine", {-3.4f, -5.9f}, Sway, false, 0.9f},
    {"avalanche/pine", {0.2f, -5.4f}, Sway, true, 1.05f},
    {"avalanche/rock", {2.8f, -5.6f}},
    {"avalanche/pine", {5.1f, -5.8f}, Sway, false, 0.95f},
    {"avalanche/pine", {7.9f, -5.3f}, Sway, true, 1.1f},
    {"avalanche/pine", {10.9f, -5.6f}, Sway},
};

constexpr Prop kDrifts[] = {
    {"avalanche/tracks", {-1.2f, 2.4f}},
    {"avalanche/tracks", {4.8f, -2.9f}, Still, true, 0.9f},
    {"avalanche/mound", {-6.6f, 1.1f}},
    {"avalanche/mound", {2.2f, 0.9f}, Still, true, 0.8f},
    {"avalanche/mound", {6.9f, -1.4f}, Still, false, 0.9f},
    {"avalanche/mound", {-2.4f, -3.3f}, Still, true},
    {"avalanche/twig", {0.6f, -1.9f}},
    {"avalanche/twig", {-5.2f, -2.2f}, Still, true, 0.9f},
    {"avalanche/twig", {5.6f, 2.2f}, Still, false, 0.85f},
};

// The picture is a child of its own because Rolling::OnFrame turns it; turning the stone itself
// would swing the right axis that it is pushed along.
void LookLikeStone(Object& stone, Rolling& rolling, std::string_view picture) {
  stone.AddChild("Shadow", {0.05f, -0.18f}).Sprite("fx/shadow").SetScale({1.05f, 0.55f}).SetUpright();
  rolling.Picture = stone.AddChild("Picture").Sprite(picture);
  rolling.Radius = rolling.HalfHeight = kStoneRadius;
}

void StoneBody(Object& stone, std::string name) {
  stone.SetName(std::move(name)).SetLayer(DesertLayers::kRolling).SetOrder(Order::kActors);
  // The frozen rotation keeps the stone on course: the push follows its right axis, so a knock
  // that turned the body would also turn the way it rolls.
  stone.With<Body>(BodySettings{.drag = kStoneDrag, .freezeRotation = true}).Circle(kStoneRadius);
}

void Stone(Object& stone) {
  StoneBody(stone, "Stone");
  StoneScript& script = stone.Add<StoneScript>();
  LookLikeStone(stone, script, "avalanche/stone");
}

void WoodLog(Object& log) {
  log.SetName("WoodLog").SetLayer(DesertLayers::kRolling).SetOrder(Order::kActors);
  log.With<Body>(BodySettings{.mass = 2, .drag = kLogDrag, .freezeRotation = true}).Box(kLogSize);
  log.AddChild("Shadow", {0.1f, -0.2f}).Sprite("fx/shadow").SetScale({0.7f, 2.2f});
  // Rolling's Picture is left unset here, so the log moves down without its picture being turned.
  WoodLogScript& script = log.Add<WoodLogScript>();
  script.ForcePower = kLogPush;
  // The long side of the box, 2.3, lies across the way, so a bot must clear 1.15 to either side of
  // the middle.
  script.HalfHeight = kLogSize.y / 2;
  // The log lies across its way; its picture is drawn lying along x.
  log.AddChild("Picture").SetLocalRotation(90).Sprite("avalanche/log");
}

// Seat and isBot are captured by copy, for a builder that runs later. Owner says whose stick
// steers the stone up and down; with IsAIPlayer set, Stoneplayer::OnRolling returns at once and
// the stone gets no steering.
Builder SeatStone(Seat seat, bool isBot) {
  return [=](Object& stone) {
    StoneBody(stone, "StonePlayer");
    Stoneplayer& script = stone.Add<Stoneplayer>();
    script.Owner = seat;
    script.IsAIPlayer = isBot;
    LookLikeStone(stone, script, "avalanche/stone");
    script.Picture->Require<SpriteRenderer>().Paint = Mix(ColorOf(seat), kWhite, 0.35f);
    stone.AddChild("Trail", {0.3f, 0.0f})
        .With<Particles>(ParticleStyle{.picture = "fx/dot",
                                       .colors = {ColorOf(seat).WithAlpha(0.8f), kWhite},
                                       .ratePerUnit = 5,
                                       .life = {0.4f, 0.7f},
                                       .speed = {0.1f, 0.4f},
                                       .size = {0.3f, 0.5f},
                                       .endSize = 0.2f});
  };
}

Object& AddSpawner(Scene& scene, std::string name, const Builder& stone, float least, float most) {
  // Rotation 180 points the right axis down the slope, towards -x, which is the way Rolling
  // pushes. The object starts inactive, so it does nothing until it is switched on.
  Object& object = scene.Add(std::move(name), {kTop, 0}).SetRotation(180).SetActive(false);
  StoneSpawner& spawner = object.Add<StoneSpawner>();
  spawner.Stone = stone;
  spawner.startWait = 0.3f;
  spawner.MinValue = least;
  spawner.MaxValue = most;
  spawner.MinSpawnPos = kLowestStart;
  spawner.MaxSpawnPos = kHighestStart;
  return object;
}

void AddSpawners(Scene& scene, DesertGameController& controller) {
  Object& slope = AddSpawner(scene, "SimpleStoneSpawner", Stone, kStonesLeast, kStonesMost);
  StoneSpawner& own = slope.Require<StoneSpawner>();
  own.IsDefaultSpawner = true;
  own.WoodLog = WoodLog;
  own.startWait = kFirstStone;
  // A log reaches 1.15 to each side of its middle. Starting 1 unit further in than the outermost
  // stones leaves its end 0.2 + 1 - 1.15 = 0.05 inside the edge of the walking field.
  own.WoodPoints = {scene.Add("WoodPoint", {kTop, kLowestStart + 1}),
                    scene.Add("WoodPoint", {kTop, kHighestStart - 1})};
  controller.SimpleStoneSpawner = slope;
  for (Seat seat : kSeats) {
    controller.StoneSpawner[seat] =
        AddSpawner(scene, "StoneSpawner", SeatStone(seat, false), kSeatStonesLeast, kSeatStonesMost);
  }
  // These seats get a second, unsteered spawner beside the one above. The slot is the seat's index
  // less one, so a seat of index 0 has no place in this array.
  for (Seat seat : {Seat::Blue, Seat::Green, Seat::Yellow}) {
    controller.AIStoneSpawner[Index(seat) - 1] =
        AddSpawner(scene, "AIStoneSpawner", SeatStone(seat, true), kSeatStonesLeast, kSeatStonesMost);
  }
}

void BuildSlope(Scene& scene) {
  RoundKit kit(scene,
               {.game = "snow", .goal = "snow.goal", .music = "snowfall", .ambience = "ambient/snow", .wintry = true});
  DesertGameController& controller = kit.AddController<DesertGameController>();
  controller.IsSnowGame = true;
  controller.OffersEndRound = false;
  const StartPlaces places{.positions = kStarts, .headings = PerSeat<float>{}};
  kit.AddPlayers(places,
                 [](Object& object, Seat seat) -> SeatPlayer& { return BuildDesertWalker(object, seat, true); });
  AddArenaWalls(scene);
  // Stones and logs roll through the fence, which only holds the players.
  Physics::SetLayersCollide(DesertLayers::kRolling, 0, false);
  // It shares the kRolling layer with the stones and logs, because that layer has just been cut
  // off from layer 0. At 20 units high it reaches from y -10 to 10, and Rolling knows it by its
  // tag.
  scene.Add("Finish", {kBottom, 0})
      .SetTag(std::string(DesertTags::kFinish))
      .SetLayer(DesertLayers::kRolling)
      .BoxTrigger({1, 20});
  AddSpawners(scene, controller);

  scene.Add("Snow").SetOrder(Order::kBackdrop).With<TiledSprite>("avalanche/snow");
  scene.Add("Slope", {0, -0.4f}).Sprite("avalanche/slope", Order::kGround);
  AddScenery(scene, kDrifts, Order::kGround + 1);
  AddScenery(scene, kSlope, Order::kGround + 2);
  // clang-format off
  scene.Add("ChimneySmoke", kCabin + Vec2(0.51f, 1.5f)).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/smoke", .colors = {kWhite.WithAlpha(0.8f), Color::Hex(0xd9e4ee)}, .rate = 3, .life = {2.5f, 3.5f},
      .speed = {0.3f, 0.5f}, .direction = 100, .spread = 20, .size = {0.35f, 0.5f}, .endSize = 2.5f, .fadeIn = 0.1f,
      .fadeOut = 0.6f, .prewarm = 3});
  // Flakes start in a thin strip at y 7 and drift down and a little left, as -105 degrees points.
  // At 1 to 1.6 units a second for 6 to 8 seconds, one falls roughly 6 to 12 units.
  scene.Add("Snowfall", {0, 7}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {kWhite, Color::Hex(0xe4f2ff)}, .rate = 26, .life = {6, 8}, .speed = {1, 1.6f},
      .direction = -105, .spread = 20, .area = {26, 0.5f}, .size = {0.25f, 0.55f}, .fadeIn = 0.05f, .fadeOut = 0.2f,
      .prewarm = 8});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> SnowScenes() { return {{std::string(kSceneName), BuildSlope}}; }

}  // namespace tumbrelin
