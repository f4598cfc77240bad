/*
 * Builds the courtyard round: the players, the walls, the scenery and the bomb groups that the
 * controller drops in waves. Each group is a layout of bomb offsets and safe spots, wrapped in a
 * builder that makes a new copy whenever the controller spawns it. Bots see the spots through a
 * layer, while the blasts come from a pool and are known to the players by their tag. The layouts,
 * the blast radius and the players' size and speed depend on each other, so a change to one calls
 * for checking the rest.
 */
#include "minigames/elimination/bomb/bomb_scene.h"

#include <span>

#include "core/minigame/object_poller.h"
#include "minigames/elimination/bomb/bomb_blast.h"
#include "minigames/elimination/bomb/bomb_game_controller.h"
#include "minigames/elimination/bomb/bomb_player.h"
#include "minigames/elimination/bomb/bomb_tags.h"
#include "minigames/elimination/bomb/hazard_animation_script.h"
#include "minigames/elimination/bomb/hazard_group_script.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kCentre{0, -0.4f};  ///< Of the courtyard, where every group is dropped.

// The waves, in seconds.
constexpr float kSpawnWait = 3;  ///< The first group's lifetime plus the shrink.
constexpr float kStartWait = 0;
/// With the lifetime run down to nothing, a group lasts `kGroupLinger` and this: never less than a second in all.
constexpr float kWaveWait = 0.7f;

// Units.
constexpr float kBlastRadius = 1.5f;
// A bot halts within 0.3 of a spot, so a spot must lie more than 1.5 + 0.33 + 0.3 = 2.13 from
// every bomb of its group. The tightest, in the Checker, has 2.27.
constexpr float kSafeSpotRadius = 0.3f;
// The first wave gives 2.85 seconds of warning. A bot waits 0.6 of them, and the 2.25 left carry
// it 8.1 units; by the fifteenth wave, with 0.75 seconds of warning, it gets about half a unit.
constexpr float kWalkSpeed = 3.6f;  // units a second
constexpr float kPlayerRadius = 0.33f;

// The blasts' trigger is on for a moment; the copy is back in the pool after the smoke. Seconds.
constexpr float kBlastHurts = 0.25f, kBlastShows = 0.6f;
// The largest groups have eight bombs, so two whole groups fit.
constexpr int kBlastPool = 16;  ///< More than the bombs of any group.

// The spans own nothing: they view the constant arrays below, which last as long as the program,
// so a `Group` can be copied freely.
struct Group {
  std::string_view name;
  std::span<const Vec2> bombs;
  std::span<const Vec2> safeSpots;  ///< What the bots make for: well clear of every blast of the group.
};

// From the centre, in units. The first is the gentle cross of the first wave.
constexpr Vec2 kCrossBombs[] = {{0, 0}, {2.4f, 0}, {-2.4f, 0}, {0, 2.2f}, {0, -2.2f}};
constexpr Vec2 kCrossSpots[] = {{5.3f, 0}, {-5.3f, 0}, {5, 3}, {-5, 3}, {5, -3}, {-5, -3}, {2.4f, 3}, {-2.4f, -3}};
// The blasts leave the middle and both ends free, but cover the places where the players start.
constexpr Vec2 kCornerBombs[] = {{5.8f, 2.4f}, {-5.8f, 2.4f}, {5.8f, -2.4f}, {-5.8f, -2.4f},
                                 {3, 2.4f},    {-3, 2.4f},    {3, -2.4f},    {-3, -2.4f}};
constexpr Vec2 kCornerSpots[] = {{0, 0}, {0, 3}, {0, -3}, {7.1f, 0}, {-7.1f, 0}, {4.4f, 0}, {-4.4f, 0}};
// The bombs of a column are 2.3 apart, less than a blast's width of 3, so each column is a closed
// wall. Between the two, a lane from x -1.2 to 1.2 stays clear.
constexpr Vec2 kColumnBombs[] = {{2.7f, -2.3f}, {2.7f, 0}, {2.7f, 2.3f}, {-2.7f, -2.3f}, {-2.7f, 0}, {-2.7f, 2.3f}};
constexpr Vec2 kColumnSpots[] = {{7.1f, 1.2f}, {-7.1f, 1.2f}, {7, -1.4f}, {-7, -1.4f},
                                 {0, 1.2f},    {0, -2.9f},    {5.5f, 3},  {-5.3f, -3}};
// Eight points on an ellipse with half-axes 4.8 and 2.5; the diagonal ones are at 0.707 of each,
// 3.39 and 1.77. The widest gap between two blasts is about 0.47, narrower than a figure, so there
// are spots both inside and outside the ring.
constexpr Vec2 kRingBombs[] = {{4.8f, 0},  {3.39f, 1.77f},   {0, 2.5f},  {-3.39f, 1.77f},
                               {-4.8f, 0}, {-3.39f, -1.77f}, {0, -2.5f}, {3.39f, -1.77f}};
constexpr Vec2 kRingSpots[] = {{6.4f, -2.7f}, {-6.4f, 2.7f}, {6.4f, 2.7f}, {-6.4f, -2.7f}, {1.2f, 0}, {-1.3f, 0}};
// Neighbours stand 3 apart, exactly two blast radii, so the blasts touch and the row has no gap to
// stand in. The way out is up or down, hence the spots 3 units off the row.
constexpr Vec2 kRowBombs[] = {{-6, 0}, {-3, 0}, {0, 0}, {3, 0}, {6, 0}};
constexpr Vec2 kRowSpots[] = {{4.5f, 3},  {4.5f, -3},  {1.5f, 3},  {1.5f, -3},
                              {-1.5f, 3}, {-1.5f, -3}, {-4.5f, 3}, {-4.5f, -3}};
constexpr Vec2 kCheckerBombs[] = {{1.5f, 1.3f}, {-1.5f, 1.3f}, {1.5f, -1.3f}, {-1.5f, -1.3f},
                                  {5, 1.3f},    {-5, 1.3f},    {5, -1.3f},    {-5, -1.3f}};
// The spots at (0, 3) and (0, -3) are 1.5 across and 1.7 along from their nearest bombs, which
// makes 2.27. Moving those bombs outward in y would soon bring the spots into reach.
constexpr Vec2 kCheckerSpots[] = {{7.1f, 0},  {-7.1f, 0},  {3.3f, 3}, {3.3f, -3},
                                  {-3.2f, 3}, {-3.2f, -3}, {0, 3},    {0, -3}};

// Kept apart from `kGroups` because the controller plays it once and then cycles through the
// others. With five of those, the seventh wave repeats the second.
constexpr Group kFirstGroup{"Cross", kCrossBombs, kCrossSpots};
constexpr Group kGroups[] = {
    {"Corners", kCornerBombs, kCornerSpots},   {"Columns", kColumnBombs, kColumnSpots},
    {"Ring", kRingBombs, kRingSpots},          {"Rows", kRowBombs, kRowSpots},
    {"Checker", kCheckerBombs, kCheckerSpots},
};

using enum Motion;

// Later ones are drawn on top: the back rows first.
constexpr Prop kCourtyard[] = {
    {"bomb/wall", {-6, 4.55f}},
    {"bomb/wall", {0, 4.55f}},
    {"bomb/wall", {6, 4.55f}},
    {"bomb/wall", {-12, 4.55f}},
    {"bomb/wall", {12, 4.55f}},
    {"bomb/banner", {-3, 4.1f}, Sway},
    {"bomb/banner", {3, 4.1f}, Sway, true},
    {"bomb/tower", {-9.6f, 4.6f}},
    {"bomb/tower", {9.6f, 4.6f}, Still, true},
    {"bomb/haybale", {-9.4f, 1.6f}},
    {"bomb/barrel", {-9.9f, -0.4f}},
    {"bomb/balls", {-9.2f, -2.4f}},
    {"bomb/barrel", {9.8f, 1.9f}, Still, true},
    {"bomb/haybale", {9.5f, -0.2f}, Still, true},
    {"bomb/balls", {9.3f, -2.6f}, Still, true},
    {"bomb/haybale", {-11.6f, 0.5f}, Still, true, 0.9f},
    {"bomb/barrel", {11.7f, -1.3f}},
    {"bomb/wall", {-6, -5.3f}},
    {"bomb/wall", {0, -5.3f}},
    {"bomb/wall", {6, -5.3f}},
    {"bomb/wall", {-12, -5.3f}},
    {"bomb/wall", {12, -5.3f}},
    {"bomb/tower", {-9.6f, -5.2f}},
    {"bomb/tower", {9.6f, -5.2f}, Still, true},
};

constexpr Prop kFlagstones[] = {
    {"bomb/crack", {-4.2f, 1.8f}},
    {"bomb/crack", {5.1f, -2.6f}, Still, true},
    {"bomb/crack", {2.2f, 2.2f}, Still, false, 0.8f},
    {"bomb/weeds", {-6.4f, -2.9f}},
    {"bomb/weeds", {6.6f, 2.4f}, Still, true},
    {"bomb/weeds", {-1.1f, -3.4f}, Still, false, 0.8f},
};

constexpr Prop kSky[] = {
    {"bomb/pigeon", {-6.5f, 3.9f}, Swim},
    {"bomb/pigeon", {7.1f, -4.6f}, Swim, true, 0.9f},
};

// The tracks find their objects by path, so "Picture", "Danger" and "Picture/Flash" must match the
// children that `BuildBomb` makes. The first clip drops the bomb from 1.6 units up, landing with
// its sound at 0.3 seconds, and ends at scale 1, where the looping pulse begins, so that the
// change does not jump.
Animator& AddBombClips(Object& bomb) {
  return bomb.Add<Animator>()
      .Add(Clip("HazardAnimation", HazardAnimationScript::kLoopAfter)
               .Y("Picture", {{0, 1.6f}, {0.3f, 0, Ease::InQuad}, {0.4f, 0.08f}})
               .Scale("Picture", {{0, 0.7f}, {0.3f, 1}, {0.34f, 1.15f}, {0.4f, 1}})
               .Scale("Danger", {{0, 0.2f}, {0.4f, 1, Ease::OutQuad}})
               .At(0.3f, [](Object&) { PlaySound("bomb/land", 0.35f); }))
      .Add(Clip("HazardLoopAnimation", 0.4f)
               .Looping()
               .Scale("Picture", {{0, 1}, {0.2f, 1.1f}, {0.4f, 1}})
               .Opacity("Picture/Flash", {{0, 0}, {0.2f, 0.85f}, {0.4f, 0}})
               .Opacity("Danger", {{0, 0.55f}, {0.2f, 0.9f}, {0.4f, 0.55f}}));
}

// The danger mark and the picture are separate children because the bomb falls and bounces while
// the mark stays on the ground. The flash and the fuse hang under the picture and so move with it.
void BuildBomb(Object& group, Vec2 offset, HazardGroupScript& script) {
  Object& bomb = group.AddChild("Hazard", offset);
  bomb.AddChild("Danger").SetOrder(Order::kDecals).Sprite("bomb/danger").SetScale(kBlastRadius / 1.5f);
  Object& picture = bomb.AddChild("Picture").SetOrder(Order::kItems);
  picture.Sprite("bomb/bomb");
  picture.AddChild("Flash").SetOpacity(0).Sprite("bomb/bomb_flash");
  // clang-format off
  picture.AddChild("Fuse", {0.22f, 0.5f}).SetOrder(Order::kEffects).With<Particles>(ParticleStyle{
      .picture = "fx/spark", .colors = {Color::Hex(0xffe27a), Color::Hex(0xff8a3d)}, .rate = 25,
      .life = {0.15f, 0.3f}, .speed = {0.6f, 1.4f}, .direction = 90, .spread = 120, .size = {0.18f, 0.3f},
      .endSize = 0.3f, .fadeOut = 0.5f, .additive = true});
  // clang-format on
  HazardAnimationScript& hazard = bomb.Add<HazardAnimationScript>();
  hazard.Anim = AddBombClips(bomb);
  // The group's script gets every bomb in this list; one left out would be unknown to it.
  script.Hazard.push_back(hazard);
}

Builder MakeGroup(const Group& layout) {
  // The layout is captured by value, as the builder runs long after `MakeGroup` has returned, and
  // again for each wave that uses it.
  return [layout](Object& group) {
    group.SetName(std::string(layout.name));
    HazardGroupScript& script = group.Add<HazardGroupScript>();
    for (Vec2 offset : layout.bombs) BuildBomb(group, offset, script);
    for (Vec2 spot : layout.safeSpots) {
      // The spots are children of the group and go when it is destroyed. A bot then finds no
      // target and stands idle until the next group.
      group.AddChild("SafeSpot", spot).SetLayer(BombTags::kSafeSpotsLayer).CircleTrigger(kSafeSpotRadius);
    }
  };
}

void BuildBlast(Object& blast) {
  // `BombPlayer::OnTriggerEnter` knows a blast by this tag alone.
  blast.SetTag(BombTags::kBox);
  blast.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(kBlastRadius);
  BombBlast& script = blast.Add<BombBlast>();
  script.Radius = kBlastRadius;
  script.HurtSeconds = kBlastHurts;
  script.ShowSeconds = kBlastShows;
  // Fetched after `CircleTrigger` has made the collider, since `BombBlast` switches this very one
  // on and off.
  script.Trigger = blast.Require<Collider>();
}

void AddWaves(Scene& scene, BombGameController& controller) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools.push_back({std::string(BombTags::kExplosion), BuildBlast, kBlastPool});
  controller.SpawnPosition = scene.Add("SpawnPosition", kCentre);
  controller.hazard0 = MakeGroup(kFirstGroup);
  // All groups must be in before `OnSeated`, which keeps pointers to the elements of `Hazards`;
  // adding one later could move them and leave those pointers dangling.
  for (const Group& group : kGroups) controller.Hazards.push_back(MakeGroup(group));
  // This is a starting value that the controller lowers by 0.15 with each wave. The first wave
  // lasts 2.85 seconds and the next comes 2.85 + 0.5 + 0.7 = 4.05 after it; from about the
  // twentieth on, the warning is nothing and waves come every 1.2 seconds.
  controller.spawnWait = kSpawnWait;
  controller.startWait = kStartWait;
  controller.waveWait = kWaveWait;
}

BombPlayer& BuildBomber(Object& object, Seat seat) {
  object.SetLayer(BombTags::kPlayersLayer);
  BombPlayer& player = AddWalker<BombPlayer>(object, seat, kPlayerRadius);
  player.MoveSpeed = kWalkSpeed;
  // Must name the layer that `MakeGroup` gives the safe spots, or the bots have nothing to make
  // for.
  player.SightLayers = MaskOf(BombTags::kSafeSpotsLayer);
  return player;
}

void BuildCourtyard(Scene& scene) {
  RoundKit kit(scene, {.game = "bomb", .goal = "bomb.goal", .music = "march", .ambience = "ambient/meadow"});
  BombGameController& controller = kit.AddController<BombGameController>();
  // The corner offset (5.6, 2.3) is 3.94 from the nearest bomb of the Cross, so the opening wave
  // harms nobody who stays put.
  kit.AddPlayers({DrawBotPlaces(CornerPlaces({5.6f, 2.3f}, kCentre))},
                 [](Object& object, Seat seat) -> SeatPlayer& { return BuildBomber(object, seat); });
  AddArenaWalls(scene);
  AddWaves(scene, controller);

  scene.Add("Cobbles").SetOrder(Order::kBackdrop).With<TiledSprite>("bomb/cobbles");
  scene.Add("Yard", kCentre).Sprite("bomb/yard", Order::kGround);
  // The cracks and weeds lie one step above the yard and one below the props, so that barrels and
  // walls cover them.
  AddScenery(scene, kFlagstones, Order::kGround + 1);
  AddScenery(scene, kCourtyard, Order::kGround + 2);
  AddScenery(scene, kSky, Order::kCanopy);

  // clang-format off
  scene.Add("Smoke").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/puff", .colors = {Color::Hex(0xd9d2e6).WithAlpha(0.35f)}, .rate = 2, .life = {5, 7},
      .speed = {0.2f, 0.5f}, .direction = 20, .spread = 40, .area = {24, 14}, .size = {0.8f, 1.4f}, .endSize = 2,
      .fadeIn = 0.2f, .fadeOut = 0.4f, .prewarm = 6});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> BombScenes() { return {{"BomberGame", BuildCourtyard}}; }

}  // namespace tumbrelin
