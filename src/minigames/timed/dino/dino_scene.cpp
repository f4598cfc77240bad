#include "minigames/timed/dino/dino_scene.h"

#include "core/minigame/object_poller.h"
#include "economy/customization/worn_effect.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/timed/dino/dino_box_script.h"
#include "minigames/timed/dino/dino_box_spawner.h"
#include "minigames/timed/dino/dino_game_controller.h"
#include "minigames/timed/dino/dino_player.h"
#include "minigames/timed/dino/dino_script.h"
#include "minigames/timed/dino/dino_tags.h"
#include "minigames/timed/dino/jungle_ground.h"
#include "minigames/timed/dino/jungle_mover.h"
#include "minigames/timed/dino/jungle_spawner.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 45;  // seconds

// The trail, in units: runners keep between the walls, and the dinosaur's edge is at the left.
constexpr Bounds kTrail{{-7.2f, -3.9f}, {7.7f, 3.1f}};
constexpr float kWallThickness = 1;
constexpr Vec2 kDinoPlace{-9.4f, -0.9f};
constexpr float kDinoScale = 1.2f;

// Units a second.
constexpr float kScrollSpeed = 3;  ///< Of the ground, the scenery and the trail going by.
constexpr float kHumanSpeed = 4.2f;
constexpr float kBotSpeed = 3.4f;
constexpr float kReverseSpeed = 6;  ///< A human who lets go of the stick falls back so fast.
constexpr float kBoxSpeed = 4.6f;

constexpr float kRunnerRadius = 0.32f;  // units
constexpr float kRunnerDrag = 8;        // a shove dies away within a few paces
constexpr float kSideRays = 0.2f;       // units from the middle
constexpr float kBoxMass = 40;          // against a runner's 1, so that a runner hardly slows a box

// The boxes: a wave of so many, somewhere in a band this high about the middle, then a rest.
constexpr float kBoxSpawnX = 12.6f;  // units; beyond the widest view
constexpr int kBoxesAWave = 2;
constexpr float kBoxBand = 3.0f;                      // units up or down
constexpr float kWaveLeast = 1.3f, kWaveMost = 2.1f;  // seconds
constexpr int kBoxPool = 12;  ///< More than can be on the trail at once, so that a pool never takes back a box in play.
constexpr Vec2 kTallBox{1.0f, 1.45f}, kSquareBox{1.15f, 1.15f};  // units

// Layers: the boxes pass through the walls and each other, and meet only the runners and the dinosaur's edge.
constexpr int kBoxLayer = 14, kWallLayer = 15;

// The scenery going by.
constexpr float kPieceLife = 35;      // seconds
constexpr float kSceneryStartX = 13;  // units, beyond the widest view
constexpr float kSceneryEndX = -13.5f;

constexpr Vec2 kGroundTile{4, 4};  // units
// The dark floor of the jungle on either side of the trail: centre and size, in units.
constexpr struct { Vec2 centre, size; } kUndergrowth[] = {{{0, 5.5f}, {30, 4}}, {{0, -5.9f}, {30, 3.2f}}};

struct Row {
  std::string_view pool;
  std::vector<std::string_view> pictures;
  float y;        // units
  float spacing;  // units between pieces
  int order;
  float scaleLeast, scaleMost;
  bool sways;  ///< Only the nearest rows, for fewer moving parts.
};

// From the back of the top rim to the front of the bottom one.
const Row kRows[] = {
    {"JungleBack",
     {"dino/palm", "dino/bush", "dino/palm_bent", "dino/bush"},
     4.3f,
     1.9f,
     Order::kGround + 3,
     1.1f,
     1.35f},
    {"JungleTop", {"dino/fern", "dino/bush", "dino/fern"}, 3.35f, 1.55f, Order::kGround + 4, 0.8f, 1.05f, true},
    {"JungleFront", {"dino/fern", "dino/bush", "dino/rock_moss"}, -4.85f, 1.7f, Order::kCanopy, 0.9f, 1.15f, true},
    {"JungleLow", {"dino/palm", "dino/bush", "dino/palm_bent"}, -6.9f, 2.3f, Order::kCanopy + 1, 1.0f, 1.2f, false},
};

DinoPlayer& BuildRunner(Object& object, Seat seat) {
  object.With<Body>(BodySettings{.drag = kRunnerDrag, .freezeRotation = true});
  object.Add<Collider>(ColliderShape::Circle(kRunnerRadius)).SetFriction(0);
  DinoPlayer& runner = object.Add<DinoPlayer>();
  runner.Look = AddSeatFigure(object, seat, {0, -0.1f});
  PlayerParticlesEffect& effect = object.At("Effect").Require<PlayerParticlesEffect>();
  effect.IsNeedMove = effect.IsDinoGame = true;
  effect.MoveSpeed = -kScrollSpeed;
  runner.MoveSpeed = runner.IsAIPlayer ? kBotSpeed : kHumanSpeed;
  runner.ReverseSpeed = kReverseSpeed;
  runner.FrontSideSensorPosition = kSideRays;
  return runner;
}

Builder Box(std::string_view picture, Vec2 size) {
  return [picture, size](Object& box) {
    box.SetTag(DinoTags::kBall).SetLayer(kBoxLayer).SetOrder(Order::kActors);
    box.With<Body>(BodySettings{.mass = kBoxMass, .gravityScale = 0, .freezeRotation = true});
    box.Box(size);
    Object& look = box.AddChild("Look");
    look.AddChild("Shadow", {0.1f, -0.12f}).Sprite("fx/shadow").SetScale(size * 0.9f);
    look.AddChild("Crate").Sprite(picture);
    box.Add<DinoBoxScript>().Speed = kBoxSpeed;
  };
}

void BoxSmoke(Vec2 at) {
  Effects::Poof(at, Color::Hex(0xd9cbb0), 1.3f);
  Effects::Shards(at, {Color::Hex(0xc98a4b), Color::Hex(0x9a6330), Color::Hex(0xe8b56f)});
  PlaySound("dino/crunch", 0.55f, RandomLook().Float(0.9f, 1.1f));
}

Builder Piece(const Row& row) {
  return [&row](Object& piece) {
    piece.SetOrder(row.order);
    Object& look = piece.AddChild("Look").Sprite(RandomLook().Pick(row.pictures));
    const float scale = RandomLook().Float(row.scaleLeast, row.scaleMost);
    look.SetScale({RandomLook().Chance(0.5f) ? -scale : scale, scale});
    if (row.sways) Animate(look, Motion::Sway);
    JungleMover& mover = piece.Add<JungleMover>();
    mover.Speed = kScrollSpeed;
    mover.LifeTime = kPieceLife;
  };
}

void AddJungle(Scene& scene, ObjectPoller& pool) {
  for (const Row& row : kRows) {
    const int onShow = static_cast<int>((kSceneryStartX - kSceneryEndX) / row.spacing) + 2;
    pool.pools.push_back({std::string(row.pool), Piece(row), onShow + 2});
    // The trail is already lined when the round opens.
    for (float x = kSceneryEndX + RandomLook().Float(0, row.spacing); x < kSceneryStartX; x += row.spacing) {
      scene.Spawn(Piece(row), {x, row.y});
    }
    JungleSpawner& spawner = scene.Add("JungleSpawner", {kSceneryStartX, row.y}).Add<JungleSpawner>();
    spawner.Tag = row.pool;
    spawner.hazardCount = 1;
    spawner.IsJungle = true;
    spawner.startWait = spawner.spawnWait = row.spacing / kScrollSpeed;
  }
}

void AddWalls(Scene& scene) {
  const Vec2 size = kTrail.Size();
  const struct {
    Vec2 at, size;
  } walls[] = {{{kTrail.Centre().x, kTrail.max.y + kWallThickness / 2}, {size.x + 2, kWallThickness}},
               {{kTrail.Centre().x, kTrail.min.y - kWallThickness / 2}, {size.x + 2, kWallThickness}},
               {{kTrail.max.x + kWallThickness / 2, kTrail.Centre().y}, {kWallThickness, size.y + 2}}};
  for (const auto& wall : walls) scene.Add("Wall", wall.at).SetLayer(kWallLayer).Box(wall.size);
  for (int layer : {kWallLayer, kBoxLayer}) Physics::SetLayersCollide(kBoxLayer, layer, false);

  // The dinosaur's edge, deep enough that nothing crosses it in one step.
  constexpr float kEdgeDepth = 2;
  scene.Add("DinoEdge", {kTrail.min.x - kEdgeDepth / 2, 0})
      .SetTag(DinoTags::kFinish)
      .BoxTrigger({kEdgeDepth, size.y + 4});
}

void AddDinosaur(Scene& scene) {
  constexpr float kStride = 0.5f;  // seconds a step
  Object& dino = scene.Add("Dino", kDinoPlace).SetOrder(Order::kEffects).SetScale(kDinoScale);
  Object& body = dino.AddChild("Body");
  body.AddChild("BackLeg", {-0.6f, -0.9f}).Sprite("dino/leg", Color::Hex(0xd8d8d8));
  body.AddChild("Torso").Sprite("dino/body");
  body.AddChild("FrontLeg", {0.1f, -1.0f}).Sprite("dino/leg");
  Object& head = body.AddChild("Head", {1.35f, 1.55f});
  head.AddChild("Jaw", {-0.2f, -0.25f}).Sprite("dino/jaw");
  head.AddChild("Skull").Sprite("dino/head");
  dino.With<Animator>(
      Clip("Run", 2 * kStride)
          .Looping()
          .Y("Body", {{0, 0}, {kStride / 2, 0.18f}, {kStride, 0}, {1.5f * kStride, 0.18f}, {2 * kStride, 0}})
          .Rotation("Body/BackLeg", Swing(-28, 24, 2 * kStride))
          .Rotation("Body/FrontLeg", Swing(24, -28, 2 * kStride))
          .Rotation("Body/Head", Swing(-3, 4, kStride))
          .Rotation("Body/Head/Jaw", Swing(0, -16, 0.7f)));
  dino.Require<Animator>().Play("Run");
  DinoScript& voice = dino.Add<DinoScript>();
  voice.DinoRunSound = "dino/stomp";
  voice.DinoSound = {"dino/roar1", "dino/roar2"};
  voice.Head = head;

  // Dust kicked up where it runs.
  // clang-format off
  dino.AddChild("Dust", {1.2f, -2.9f}).SetOrder(Order::kEffects + 1).With<Particles>(ParticleStyle{
      .picture = "fx/puff", .colors = {Color::Hex(0xe6d3ae).WithAlpha(0.8f), Color::Hex(0xcdb88f).WithAlpha(0.6f)},
      .rate = 10, .life = {0.6f, 1.0f}, .speed = {0.8f, 1.6f}, .direction = 160, .spread = 50, .area = {1.2f, 0.3f},
      .size = {0.5f, 1.0f}, .fadeOut = 0.6f});
  // clang-format on
}

/// A tiled picture that scrolls with the jungle; a size of zero fills the view.
void AddGround(Scene& scene, std::string name, std::string_view picture, Vec2 centre, Vec2 size, int order) {
  JungleGround& ground =
      scene.Add(std::move(name), centre).SetOrder(order).With<TiledSprite>(picture, size).Add<JungleGround>();
  ground.Speed = kScrollSpeed;
  ground.TileWidth = kGroundTile.x;
}

void BuildJungle(Scene& scene) {
  RoundKit kit(scene, {.game = "dino", .goal = "dino.goal", .music = "race", .ambience = "ambient/jungle"});
  DinoGameController& controller = kit.AddController<DinoGameController>();
  controller.Clock.time = kRoundTime;
  // The scores are not shown during the round: only the clock.
  for (Seat seat : kSeats) controller.UIelements[seat].clear();

  constexpr PerSeat<Vec2> kStarts{{Vec2(-0.6f, -1.3f), Vec2(0.9f, 0.9f), Vec2(0.9f, -2.9f), Vec2(-0.6f, 2.3f)}};
  kit.AddPlayers({DrawBotPlaces(kStarts), PerSeat<float>{}}, BuildRunner);

  AddGround(scene, "Ground", "dino/ground", Vec2(0), Vec2(0), Order::kBackdrop);
  for (const auto& [centre, size] : kUndergrowth) {
    AddGround(scene, "Undergrowth", "dino/undergrowth", centre, size, Order::kBackdrop + 1);
  }
  AddWalls(scene);
  AddDinosaur(scene);

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {{std::string(DinoTags::kBox1), Box("dino/crate", kTallBox), kBoxPool},
                {std::string(DinoTags::kBox2), Box("dino/crate_square", kSquareBox), kBoxPool},
                {std::string(DinoTags::kBoxSmoke), PoolBurstOf(BoxSmoke), kBoxPool}};
  AddJungle(scene, pool);

  DinoBoxSpawner& boxes = scene.Add("DinoBoxSpawner", {kBoxSpawnX, 0}).Add<DinoBoxSpawner>();
  boxes.hazardCount = kBoxesAWave;
  boxes.spawnValues = {0, kBoxBand};
  boxes.MinValue = kWaveLeast;
  boxes.MaxValue = kWaveMost;
}

}  // namespace

std::vector<SceneEntry> DinoScenes() { return {{"DinoGame", BuildJungle}}; }

}  // namespace tumbrelin
