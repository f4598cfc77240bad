#include "minigames/elimination/block/block_scene.h"

#include "core/session/palette.h"
#include "engine/nav/nav_grid.h"
#include "minigames/elimination/block/block_game_controller.h"
#include "minigames/elimination/block/block_player.h"
#include "minigames/elimination/block/block_tags.h"
#include "minigames/elimination/block/floor_blocks_script.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

// The floor, in tiles, and a tile's side in units.
constexpr int kColumns = 11, kRows = 7;
constexpr float kTile = 0.9f;
constexpr Vec2 kFloorCentre{0, -0.25f};
/// The mouth of a hole, smaller than the tile, so that a seat falls once it is well over it.
constexpr float kMouth = 0.45f;
/// Where a seat's body counts as on a tile: so much smaller than the tile that a seat is on one at a time, and walking
/// along between two is no step on either.
constexpr float kTread = 0.32f;
constexpr float kFigureRadius = 0.3f;
/// The warnings on cracked tiles touch nothing: only the bots' ways heed them.
constexpr int kWarningLayer = 30;

/// How far the bots keep from tiles that are about to break, and from holes, in units.
constexpr float kWariness = 0.3f;

// Units a second.
constexpr float kHumanSpeed = 3.2f;
constexpr float kBotSpeed = 2.4f;
/// Of the way to nothing, each second, for a seat that falls.
constexpr float kShrinkRate = 5;

// The tints: three that a fresh tile may have, the warning after the first step and the crack after the second.
constexpr Color kStartColor1 = Color::Hex(0x7fd3ff);
constexpr Color kStartColor2 = Color::Hex(0x8fe59c);
constexpr Color kStartColor3 = Color::Hex(0xc7a8ff);
constexpr Color kColor1 = Color::Hex(0xffdc5a);
constexpr Color kColor2 = Color::Hex(0xff7b52);

constexpr Color kBricks[] = {Color::Hex(0xff5a5f), Color::Hex(0x4fa3ff), Color::Hex(0x56c76a),
                             Color::Hex(0xffc93c), Color::Hex(0xb27cff), Color::Hex(0xff9a3c)};

Vec2 TileAt(int column, int row) {
  return kFloorCentre + Vec2((column - (kColumns - 1) / 2.f) * kTile, (row - (kRows - 1) / 2.f) * kTile);
}

Vec2 FloorSize() { return Vec2(kColumns, kRows) * kTile; }

Animator& AddCrackClip(Object& tile) {
  return tile.Add<Animator>().Add(
      Clip("FloorBlockAnimation", 0.24f).Looping().Rotation("Look", Swing(-4, 4, 0.24f)).Opacity("Cracks", Hold(1)));
}

FloorBlocksScript& AddTile(Scene& scene, int column, int row, int index) {
  Object& tile = scene.Add(std::to_string(index), TileAt(column, row)).BoxTrigger(Vec2(kTread));
  tile.AddChild("Hole").SetActive(false).Sprite("block/hole", Order::kGround + 1);
  Object& look = tile.AddChild("Look").Sprite("block/tile1", Order::kGround + 3);
  tile.AddChild("Cracks").SetOpacity(0).Sprite("block/cracks", Order::kGround + 4);
  Object& mouth =
      tile.AddChild("Mouth").SetActive(false).SetTag(std::string(BlockTags::kHole)).BoxTrigger(Vec2(kMouth));
  Object& warning = tile.AddChild("Warning").SetActive(false).SetLayer(kWarningLayer).BoxTrigger(Vec2(kMouth));
  warning.Add<NavObstacle>();

  FloorBlocksScript& script = tile.Add<FloorBlocksScript>();
  script.Sprites = {"block/tile1", "block/tile2", "block/tile3"};
  script.MySprite = look.Require<SpriteRenderer>();
  script.MyCol = tile.Require<Collider>();
  script.ChildObject = tile.At("Hole");
  script.HazardObject = mouth;
  script.WayPoint = scene.Add("WayPoint", tile.Position());
  script.Warning = warning;
  script.StartColor1 = kStartColor1;
  script.StartColor2 = kStartColor2;
  script.StartColor3 = kStartColor3;
  script.Color1 = kColor1;
  script.Color2 = kColor2;
  script.Anim = AddCrackClip(tile);
  return script;
}

BlockPlayer& BuildBlockPlayer(Object& object, Seat seat, const std::vector<Ref<Object>>& points) {
  BlockPlayer& player = AddPitWalker<BlockPlayer>(object, seat, kFigureRadius, kBotSpeed);
  player.MoveSpeed = kHumanSpeed;
  player.WayPoints = points;
  player.PitTag = BlockTags::kHole;
  player.ShrinkRate = kShrinkRate;
  player.FallSounds = {"block/fall1", "block/fall2"};
  return player;
}

/// A rim of toy bricks round the floor, which nobody walks through.
void AddRim(Scene& scene) {
  const Vec2 half = FloorSize() / 2.f;
  constexpr float kBrick = 0.6f, kThick = 0.6f;
  const Vec2 outer = half + Vec2(kThick / 2);
  const struct {
    Vec2 at, size;
  } sides[] = {{{0, outer.y}, {2 * outer.x + kThick, kThick}},
               {{0, -outer.y}, {2 * outer.x + kThick, kThick}},
               {{-outer.x, 0}, {kThick, 2 * outer.y}},
               {{outer.x, 0}, {kThick, 2 * outer.y}}};
  for (const auto& side : sides) scene.Add("Rim", kFloorCentre + side.at).Box(side.size);

  int count = 0;
  const auto brick = [&](Vec2 at) {
    scene.Add("Brick", kFloorCentre + at).Sprite("block/brick", kBricks[count++ % std::size(kBricks)]);
  };
  for (float x = -outer.x; x <= outer.x + 0.01f; x += kBrick) {
    brick({x, -outer.y});
  }
  for (float y = -outer.y + kBrick; y <= outer.y - kBrick + 0.01f; y += kBrick) {
    brick({-outer.x, y});
    brick({outer.x, y});
  }
  for (float x = -outer.x; x <= outer.x + 0.01f; x += kBrick) brick({x, outer.y});
}

using enum Motion;

constexpr Prop kPlayroom[] = {
    {"block/tower", {-7.4f, 3.2f}},
    {"block/crayons", {-8.6f, -0.2f}},
    {"block/bear", {-7.1f, -3.6f}, Sway},
    {"block/ball", {-10.3f, -4.9f}, Spin},
    {"block/top", {-10.2f, 2.0f}, Spin},
    {"block/tower", {7.5f, -3.4f}, Still, true},
    {"block/crayons", {8.5f, 0.6f}, Still, true},
    {"block/ball", {7.3f, 3.4f}, Spin},
    {"block/bear", {10.4f, -1.8f}, Sway, true},
    {"block/top", {10.5f, 4.4f}, Spin},
    {"block/tower", {-10.8f, 5.7f}},
    {"block/crayons", {10.8f, -5.6f}},
};

void BuildPlayroom(Scene& scene) {
  RoundKit kit(scene, {.game = "block", .goal = "block.goal", .music = "candy", .ambience = "ambient/playroom"});
  BlockGameController& controller = kit.AddController<BlockGameController>();
  for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(kWarningLayer, layer, false);

  std::vector<Ref<Object>> points;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      FloorBlocksScript& tile = AddTile(scene, column, row, row * kColumns + column);
      controller.FloorScripts.emplace_back(tile);
      points.emplace_back(tile.WayPoint);
    }
  }
  const Bounds floor = Bounds::Around(kFloorCentre, FloorSize());
  scene.Add("NavGrid").Add<NavGrid>(NavSettings{.area = floor, .clearance = kWariness, .cell = 0.15f});

  const PerSeat<Vec2> places = CornerPlaces(TileAt(kColumns - 2, kRows - 2) - kFloorCentre, kFloorCentre);
  kit.AddPlayers({places},
                 [&](Object& object, Seat seat) -> SeatPlayer& { return BuildBlockPlayer(object, seat, points); });

  scene.Add("Boards").SetOrder(Order::kBackdrop).With<TiledSprite>("block/boards");
  scene.Add("Rug", kFloorCentre).Sprite("block/rug", Order::kGround);
  AddRim(scene);
  AddScenery(scene, kPlayroom, Order::kGround + 5);

  // clang-format off
  scene.Add("Planes", {-12.5f, 1}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "block/plane", .rate = 0.12f, .life = {9, 12}, .speed = {2, 2.6f}, .direction = 0, .spread = 12,
      .area = {2, 10}, .size = {0.9f, 1.1f}, .alongVelocity = true, .fadeIn = 0.1f, .fadeOut = 0.1f, .prewarm = 10});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> BlockScenes() { return {{"BlockGame", BuildPlayroom}}; }

}  // namespace tumbrelin
