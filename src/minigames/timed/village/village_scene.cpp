/*
 * Builds the village mowing scene and hands out its name with its builder. BuildGreen does the
 * work in order: it makes the controller, gives the kit BuildMower for the seats, then lays the
 * field, walls and scenery. The tiles and the controller refer to each other, so the controller
 * has to exist before AddField runs. Suns and clippings are only passed on as recipes, one kept by
 * each tile and one by a pool, and come to life during play.
 */
#include "minigames/timed/village/village_scene.h"

#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/object_poller.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/timed/village/grass_mower_script.h"
#include "minigames/timed/village/sun_prefab_script.h"
#include "minigames/timed/village/village_game_controller.h"
#include "minigames/timed/village/village_grass_script.h"
#include "minigames/timed/village/village_player.h"
#include "minigames/timed/village/village_tags.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 60;  // seconds

// The field of grass, in tiles, and a tile's side in units.
constexpr int kColumns = 36, kRows = 16;
constexpr float kTile = 0.4f;
/// Of a tile, where a blade must reach to cut it: the blade passes near its middle.
constexpr float kTileHeart = 0.18f;
constexpr Vec2 kFieldCentre{0, -0.4f};
constexpr int kSunCount = 50;
// AddField scales a tile by kTile / kTuftWidth, 0.4 / 0.95 or about 0.42, so that a tuft is as
// wide as its tile. A picture of another width needs its own number here.
constexpr float kTuftWidth = 0.95f;  // units, of the tall grass picture
// Leaves 0.5 units beside the field and 0.3 above and below it. A mower's centre stays
// kMowerRadius inside, so it gets down to about -3.9 + 0.42 = -3.48, just past the middle of the
// lowest row at -3.4. A tighter fence or a wider mower would take the outer rows out of easy
// reach.
constexpr Bounds kFence{{-7.7f, -3.9f}, {7.7f, 3.1f}};
constexpr float kFenceCorner = 0.8f;  // units; small, so that the corner tiles can be reached

// Units and units a second.
constexpr float kMowerSpeed = 2.6f;
constexpr float kSunSpeed = 6;
constexpr float kMowerRadius = 0.42f;
constexpr float kMowerDrag = 8;  // a shove dies away within a moment
constexpr float kBladeRadius = 0.11f;
constexpr float kSunRadius = 0.35f;
constexpr float kBotSight = 30;   ///< The whole field.
constexpr int kBotLookEvery = 8;  // frames
constexpr float kStartTurn = 35;  ///< Degrees at most that a mower starts turned from facing the middle.

// Layers: the tiles are seen only by the blades and the bots' eyes.
constexpr int kGrassLayer = 16, kBladeLayer = 17;

using enum Motion;

// Every prop's position lies outside kFence: the fence pictures stand at y = 3.45, while the walls
// are built from kFence, whose top is 3.1. Moving a picture therefore moves no wall.
constexpr Prop kVillage[] = {
    // The row of cottages along the top, with trees between them.
    {"village/tree", {-11.2f, 4.2f}, Sway},
    {"village/cottage", {-8.6f, 4.0f}},
    {"village/tree", {-6.2f, 4.4f}, Sway, true, 0.9f},
    {"village/cottage_blue", {-3.9f, 4.1f}},
    {"village/well", {-1.6f, 3.75f}},
    {"village/cottage", {1.0f, 4.05f}, Still, true},
    {"village/tree", {3.4f, 4.4f}, Sway},
    {"village/cottage_blue", {5.8f, 4.0f}, Still, true},
    {"village/tree", {8.3f, 4.3f}, Sway, true},
    {"village/cottage", {10.6f, 4.1f}},
    {"village/fence", {-10.0f, 3.45f}},
    {"village/fence", {-7.0f, 3.45f}},
    {"village/fence", {-4.0f, 3.45f}},
    {"village/fence", {-1.0f, 3.45f}},
    {"village/fence", {2.0f, 3.45f}},
    {"village/fence", {5.0f, 3.45f}},
    {"village/fence", {8.0f, 3.45f}},
    {"village/fence", {11.0f, 3.45f}},
    // The sides.
    {"village/hay", {-9.2f, 1.9f}},
    {"village/tree", {-10.4f, 0.4f}, Sway, false, 0.95f},
    {"village/flowers", {-8.7f, -0.9f}},
    {"village/tree", {-10.6f, -2.6f}, Sway, true},
    {"village/hay", {9.3f, 1.6f}, Still, true},
    {"village/tree", {10.5f, -0.1f}, Sway, true, 0.95f},
    {"village/flowers", {8.7f, -1.4f}, Still, true},
    {"village/tree", {10.7f, -2.9f}, Sway},
    // The hedge and the flower beds along the bottom.
    {"village/hedge", {-10.4f, -4.55f}},
    {"village/hedge", {-7.2f, -4.6f}},
    {"village/hedge", {-4.0f, -4.55f}},
    {"village/hedge", {-0.8f, -4.6f}},
    {"village/hedge", {2.4f, -4.55f}},
    {"village/hedge", {5.6f, -4.6f}},
    {"village/hedge", {8.8f, -4.55f}},
    {"village/hedge", {12.0f, -4.6f}},
    {"village/flowers", {-9.0f, -5.9f}},
    {"village/tree", {-5.6f, -6.2f}, Sway},
    {"village/flowers", {-2.2f, -5.8f}, Still, true},
    {"village/tree", {1.3f, -6.3f}, Sway, true},
    {"village/flowers", {4.4f, -5.9f}},
    {"village/tree", {7.6f, -6.2f}, Sway},
    {"village/flowers", {10.6f, -5.8f}, Still, true},
};

constexpr Prop kChickens[] = {
    {"village/chicken", {-9.4f, -1.7f}, Float},
    {"village/chicken", {9.6f, 0.8f}, Float, true},
    {"village/chicken", {-3.0f, 3.2f}, Float, true},
    {"village/chicken", {6.9f, -5.3f}, Float},
};

// Places are measured from the middle of the grid: column 0 is at (0 - 17.5) * 0.4 = -7.0 and row
// 0 at -0.4 + (0 - 7.5) * 0.4 = -3.4. Dividing by 2.f keeps the half; whole-number division would
// shift the field by half a tile.
Vec2 TileAt(int column, int row) {
  return kFieldCentre + Vec2((column - (kColumns - 1) / 2.f) * kTile, (row - (kRows - 1) / 2.f) * kTile);
}

// Used both as the kit's costume and for the riders in BuildMower. It adds to the figure's
// position instead of setting it, so an earlier offset survives. Calling it twice on one figure
// would add a second mower and lift the rider again.
void RideMower(Figure& figure, Seat) {
  figure.Joint("Facing").AddChild("Mower", {0.05f, 0.05f}).SetSiblingIndex(0).Sprite("village/mower");
  figure.Self().SetLocalPosition(figure.Self().LocalPosition() + Vec2(0, 0.22f));
}

Clip DriveClip() {
  constexpr float kBump = 0.24f;  // seconds
  return FigureClips::WithFace(VillagePlayer::kDriveClip, kBump, Face::Joy)
      .Looping()
      .Rotation(Rig::kFrontArm, Hold(75))
      .Rotation(Rig::kBackArm, Hold(65))
      .Rotation(Rig::kFrontForearm, Hold(-20))
      .Rotation(Rig::kBackForearm, Hold(-20))
      .Y(Rig::kBody, Swing(0, 0.04f, kBump));
}

VillagePlayer& BuildMower(Object& object, Seat seat) {
  // Bumps can push a mower but not spin it, so its heading is left to the player's code.
  object.With<Body>(BodySettings{.drag = kMowerDrag, .freezeRotation = true});
  object.Add<Collider>(ColliderShape::Circle(kMowerRadius)).SetFriction(0);
  VillagePlayer& player = object.Add<VillagePlayer>();
  player.speed = kMowerSpeed;
  player.PickUpSound = "village/pickup";
  player.Look = AddSeatFigure(object, seat, {0, -0.25f});
  RideMower(*player.Look, seat);
  player.Look->Anim().Add(DriveClip());

  // The blade sits on a child with a layer of its own, because the tiles answer to that layer
  // alone and must ignore the mower's body. VillagePlayer looks for it among the children, so it
  // has to stay below this object.
  GrassMowerScript& blade =
      object.AddChild("Blade").SetLayer(kBladeLayer).CircleTrigger(kBladeRadius).Add<GrassMowerScript>();
  blade.PlayerTransform = object;
  blade.MyID = Index(seat);

  AudioSource& engine = object.Add<AudioSource>();
  engine.ClipName = "village/motor";
  engine.Loop = engine.PlayOnEnable = true;
  player.MowerSource = engine;

  // Only a bot gets an eye; for a human CheckTargetPuck stays unset.
  if (Lineup::Current().IsBot(seat)) {
    GameObjectSens& eye = object.Add<GameObjectSens>();
    eye.CheckLayers = MaskOf(kGrassLayer);
    eye.checkRadius = kBotSight;
    eye.interval = kBotLookEvery;
    player.CheckTargetPuck = eye;
  }
  return player;
}

Builder Sun() {
  return [](Object& sun) {
    sun.SetTag(VillageTags::kBall).SetOrder(Order::kEffects);
    sun.With<Body>(BodySettings{.type = BodyType::Kinematic});
    SunPrefabScript& script = sun.Add<SunPrefabScript>();
    script.Speed = kSunSpeed;
    script.MyCollider = sun.Add<Collider>(ColliderShape::Circle(kSunRadius), true);
    Object& look = sun.AddChild("Look").SetUpright();
    Animate(look.AddChild("Rays").Sprite("village/sun_rays"), Spin);
    look.AddChild("Face").Sprite("village/sun");
    // The punch works on the Look child, so the collider on the sun itself is left alone.
    Tween::Punch(look, 0.4f, 0.4f);
  };
}

void Clippings(Vec2 at) {
  Effects::Shards(at, {Color::Hex(0x6cc24a), Color::Hex(0x8fd65a), Color::Hex(0x4ea53c)});
  Effects::Dust(at, Color::Hex(0xc9eaa0).WithAlpha(0.7f));
  PlaySound("village/cut", 0.35f, RandomLook().Float(0.9f, 1.15f));
}

void AddField(Scene& scene, VillageGameController& controller) {
  Object& group = scene.Add("GrassGroup");  // at the origin: the tiles' places are their local ones
  controller.GrassGroup = group;
  int index = 0;
  // Runs from the top row down and from left to right, so tile 0 is at (-7.0, 2.6) and tile 575 at
  // (7.0, -3.4). GrassList is filled in the same order as the names.
  for (int row = kRows - 1; row >= 0; --row) {
    for (int column = 0; column < kColumns; ++column) {
      // The tile wears its grass itself: a field of them is many objects already.
      const float scale = kTile / kTuftWidth;
      // The trigger is sized in the tile's own scaled space, so kTileHeart is divided by the
      // scale: 0.18 / 0.42 is about 0.43 there, and 0.18 units in the world.
      Object& tile = group.AddChild(std::to_string(index++), TileAt(column, row))
                         .SetTag(VillageTags::kBox)
                         .SetLayer(kGrassLayer)
                         .SetScale(scale)
                         .BoxTrigger(Vec2(kTileHeart / scale))
                         .SetOrder(Order::kGround + 3);
      SpriteRenderer& grass = tile.Add<SpriteRenderer>("village/tall_grass");
      grass.FlipX = RandomLook().Chance(0.5f);
      VillageGrassScript& script = tile.Add<VillageGrassScript>();
      script.BigGrass = grass;
      script.MyCollider = tile.Require<Collider>();
      script.SunPrefab = Sun();
      script.Controller = controller;
      controller.GrassList.emplace_back(script);
    }
  }
  // Switches the grass layer off against all 32 layers, itself included, except the blades'.
  // Otherwise 576 triggers would also report mower bodies and suns.
  for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(kGrassLayer, layer, layer == kBladeLayer);
}

void BuildGreen(Scene& scene) {
  RoundKit kit(scene, {.game = "village",
                       .goal = "village.goal",
                       .music = "meadow",
                       .ambience = "ambient/meadow",
                       .costume = RideMower});
  VillageGameController& controller = kit.AddController<VillageGameController>();
  controller.Clock.time = kRoundTime;
  controller.SunCount = kSunCount;
  const PerSeat<Vec2> places = DrawBotPlaces(CornerPlaces({5.6f, 2.3f}, kFieldCentre));
  PerSeat<float> headings;
  // Starts from the direction to the middle of the field and turns it by up to 35 degrees either
  // way, drawn anew for each seat.
  for (Seat seat : kSeats)
    headings[seat] = AngleOf(kFieldCentre - places[seat]) + Random().Float(-kStartTurn, kStartTurn);
  kit.AddPlayers({places, headings}, BuildMower);

  scene.Add("Meadow").SetOrder(Order::kBackdrop).With<TiledSprite>("village/meadow");
  scene.Add("Lawn", kFieldCentre).Sprite("village/lawn", Order::kGround);
  AddField(scene, controller);
  AddArenaWalls(scene, kFence, kFenceCorner);
  // The lawn is drawn at kGround, the tiles at +3, these props at +5 and the chickens at +6, so
  // anything new has to find its place among these numbers.
  AddScenery(scene, kVillage, Order::kGround + 5);
  AddScenery(scene, kChickens, Order::kGround + 6);

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {{std::string(VillageTags::kToon), PoolBurstOf(Clippings), 12}};

  // clang-format off
  scene.Add("Seeds").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {kWhite.WithAlpha(0.7f), Color::Hex(0xf4f1b0)}, .rate = 3, .life = {5, 7},
      .speed = {0.2f, 0.5f}, .direction = 10, .spread = 50, .area = {24, 14}, .size = {0.2f, 0.45f},
      .fadeIn = 0.2f, .fadeOut = 0.3f, .prewarm = 6});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> VillageScenes() { return {{"VillageGame", BuildGreen}}; }

}  // namespace tumbrelin
