/*
 * Builds the candy field and the templates that its pool copies. The controller switches the
 * spawner on at the countdown; from then on candies and bombs come from the pool, and each one's
 * Animator clip is also its lifetime, ending in CandyScript::RemoveMushroom(). A bomb that is
 * touched or burns down is replaced by an explosion from the same pool, and a candy that times out
 * by a poof. Layers decide what bots look for, while tags decide how figures, items and blasts
 * react to each other.
 */
#include "minigames/timed/candy/candy_scene.h"

#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/knock_down.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/candy/candy_game_controller.h"
#include "minigames/timed/candy/candy_player.h"
#include "minigames/timed/candy/candy_poof.h"
#include "minigames/timed/candy/candy_script.h"
#include "minigames/timed/candy/candy_spawner.h"
#include "minigames/timed/candy/candy_tags.h"

namespace tumbrelin {
namespace {

/// Candies, which the bots see, and bombs, which they do not.
constexpr float kRoundTime = 60;  // seconds
constexpr int kCandyLayer = 13, kBombLayer = 14;

// Units.
constexpr Vec2 kFieldCentre{0, -0.4f};
constexpr float kCandyRadius = 0.42f;
constexpr float kBombRadius = 0.4f;
constexpr float kBlastRadius = 1.55f;
constexpr Bounds kSpawnArea{{-6.5f, -3.3f}, {6.5f, 2.45f}};

// Seconds.
constexpr float kCandyLife = 12;
constexpr float kFuse = 6.5f;
constexpr float kBlastLife = 0.3f;

constexpr float kMoveSpeed = 4.2f;     // units a second
constexpr float kBotMoveSpeed = 4.6f;  // units a second
constexpr int kBlastCost = 35;         // points, to each figure that a blast reaches

// Copies in each ring of the pool, which hands out its oldest copy even if that is still on the field: enough of
// each kind for the spawns in a candy's life, and of bombs for those in a fuse's.
constexpr int kCandies = 40, kBombs = 12;

// `tag` names the kind's ring in the pool; the objects themselves all carry kCandy instead. The
// string views must point at text that outlives the pool's builders, as the constants and literals
// below do.
struct CandyKind {
  std::string_view tag, picture;
  int points;
  bool wrapped;  ///< Its wrapper takes a colour of its own.
};
constexpr CandyKind kCandyKinds[] = {
    {CandyTags::kCandy1, "candy/sweet", 30, true},
    {CandyTags::kCandy2, "candy/lollipop", 40, false},
    {CandyTags::kCandy3, "candy/star", 60, false},
};

using enum Motion;

constexpr Prop kRim[] = {
    {"candy/cloud", {-6.8f, 5.6f}, Float},
    {"candy/cloud", {7.2f, 6}, Float, true, 0.8f},
    {"candy/cloud", {0.4f, 6.4f}, Float, false, 0.7f},
    {"candy/house", {-10.6f, 3.2f}},
    {"candy/icecream", {10.4f, 3.3f}},
    {"candy/cupcake_big", {-11, -2.2f}},
    {"candy/donut", {11, -3.6f}},
    {"candy/gumdrops", {-6, 3.8f}, Still, false, 0.8f},
    {"candy/cane", {-4.15f, 3.55f}, Still, false, 0.62f},
    {"candy/cane", {4.15f, 3.55f}, Still, true, 0.62f},
    {"candy/gumdrops", {6, 3.8f}, Still, true, 0.8f},
    {"candy/lolly_tree", {-8.7f, 2.1f}, Sway, false, 0.9f},
    {"candy/lolly_tree", {8.75f, 1.9f}, Sway, true, 0.9f},
    {"candy/peppermint", {-8.65f, -0.4f}, Spin, false, 0.75f},
    {"candy/peppermint", {8.7f, -0.9f}, Spin, true, 0.75f},
    {"candy/cane", {-8.6f, -3.4f}, Still, true, 0.7f},
    {"candy/cane", {8.65f, -3.2f}, Still, false, 0.7f},
    {"candy/donut", {-2.3f, -4.65f}, Still, false, 0.55f},
    {"candy/gumdrops", {2.4f, -4.7f}, Still, true, 0.55f},
    // Seen only in taller windows.
    {"candy/gumdrops", {-9.6f, -6.3f}, Still, false, 0.9f},
    {"candy/lolly_tree", {-6.4f, -6.9f}, Sway, false, 0.8f},
    {"candy/cane", {-3.9f, -6.5f}, Still, true, 0.7f},
    {"candy/peppermint", {2.6f, -6.2f}, Spin, false, 0.7f},
    {"candy/donut", {4.9f, -6.4f}, Still, false, 0.8f},
    {"candy/lolly_tree", {6.9f, -6.9f}, Sway, true, 0.8f},
    {"candy/house", {10.3f, -6.6f}, Still, true, 0.8f},
};

/// A gentle bob, for `seconds`, of a candy waiting to be eaten.
Curve Bob(float seconds, float height) {
  Curve curve;
  // A key every half second, alternately 0 and `height`: 0 at 0, `height` at 0.5, 0 at 1. Half
  // seconds are exact in a float, so the steps do not drift and the cast picks the right parity.
  // For a candy's 11.5 seconds that makes 24 keys, the last of them raised.
  for (float at = 0; at <= seconds; at += 0.5f) curve.push_back({at, static_cast<int>(at * 2) % 2 ? height : 0.f});
  return curve;
}

void AddShadow(Object& item, float width) {
  item.AddChild("Shadow", {0, -0.22f}).SetOrder(Order::kShadows).Sprite("fx/shadow").SetScale(width);
}

// Returns a builder for one kind of candy. It captures `kind` by value, so it does not depend on
// the caller's reference when the pool runs it later.
Builder CandyTemplate(const CandyKind& kind) {
  return [kind](Object& candy) {
    candy.SetTag(CandyTags::kCandy).SetLayer(kCandyLayer).SetOrder(Order::kItems).CircleTrigger(kCandyRadius);
    CandyScript& script = candy.Add<CandyScript>();
    script.ScoreCount = kind.points;
    // What RemoveMushroom() spawns when the candy's time is up; an eaten candy leaves without it.
    script.Tag = CandyTags::kCandyPoof;
    script.StartSound = {"candy/pop1", "candy/pop2"};
    AddShadow(candy, 0.8f);
    // Two levels on purpose: the clip below writes the scale and height of Picture, while the
    // random turn is set on Art. On a single object a tilted candy would also bob and grow along
    // with its own turn being mixed into the animated one.
    Object& picture = candy.AddChild("Picture");
    Object& art = picture.AddChild("Art").Sprite(kind.picture);
    if (kind.wrapped) art.Add<CandyRandomColor>().SR = art.Require<SpriteRenderer>();
    art.Add<RandomRotationScript>();
    // Pops up within 0.3 seconds, holds until 11.6, shrinks to nothing by 12 and only then leaves
    // the field. The event at the end is what frees the spawn point of an uneaten candy, so the
    // clip must not loop or be cut short.
    candy.Add<Animator>(
        Clip("Life", kCandyLife)
            .Scale("Picture", {{0, 0}, {0.3f, 1, Ease::OutBack}, {kCandyLife - 0.4f, 1}, {kCandyLife, 0, Ease::InBack}})
            .Y("Picture", Bob(kCandyLife - 0.5f, 0.08f))
            .At(kCandyLife, [](Object& self) { self.Require<CandyScript>().RemoveMushroom(); }));
  };
}

/// Ticks faster and swells as the fuse burns down, and glows red at the end, so that everyone sees it coming.
Clip FuseClip() {
  constexpr float kGlowing = 2.5f;  // seconds before the blast
  Curve swell{{0, 0}, {0.3f, 1, Ease::OutBack}};
  Curve glow{{0, 0}, {kFuse - kGlowing, 0}};
  float at = 0.3f;
  // Each beat is 0.85 of the one before: 0.8, 0.68, 0.578 and so on, down to 0.14. The floor also
  // ends the loop: without it the beats would add up to no more than about 5.33 seconds, so `at`
  // would stay below 5.63 and never reach the fuse's 6.5. The condition keeps every key before
  // kFuse, so the closing keys come last.
  for (float beat = 0.8f; at + beat < kFuse; beat = std::max(beat * 0.85f, 0.14f)) {
    swell.push_back({at + beat / 2, 1.1f});
    swell.push_back({at + beat, 1});
    // Only beats that start after 4 seconds flash, each up to 0.9 and back to 0.1. The curve's
    // second key holds the glow at 0 until then.
    if (at > kFuse - kGlowing) {
      glow.push_back({at + beat / 2, 0.9f});
      glow.push_back({at + beat, 0.1f});
    }
    at += beat;
  }
  swell.push_back({kFuse, 1.35f, Ease::InQuad});
  glow.push_back({kFuse, 1});
  // The end of the fuse sets the bomb off: RemoveMushroom() spawns the script's Tag, which
  // BuildBomb() sets to the explosion.
  return Clip("Fuse", kFuse).Scale("Picture", swell).Opacity("Picture/Glow", glow).At(kFuse, [](Object& self) {
    self.Require<CandyScript>().RemoveMushroom();
  });
}

// Uses the same script as a candy, with IsBomb changing how a touch is handled and Tag naming the
// blast. The children's names matter, because FuseClip() addresses Picture and Picture/Glow by
// path.
void BuildBomb(Object& bomb) {
  bomb.SetTag(CandyTags::kBomb).SetLayer(kBombLayer).SetOrder(Order::kItems).CircleTrigger(kBombRadius);
  CandyScript& script = bomb.Add<CandyScript>();
  script.IsBomb = true;
  script.ScoreCount = kBlastCost;
  script.Tag = CandyTags::kExplosion;
  script.StartSound = {"candy/fizz"};
  AddShadow(bomb, 0.85f);
  Object& picture = bomb.AddChild("Picture");
  Object& art = picture.AddChild("Art");
  art.AddChild("Body").Sprite("candy/bomb");
  art.AddChild("Spark", {0.31f, 0.58f})
      .SetOrder(Order::kEffects)
      .With<Particles>(ParticleStyle{.picture = "fx/spark",
                                     .colors = {Color::Hex(0xffd84a), Color::Hex(0xff8a3d)},
                                     .rate = 30,
                                     .life = {0.2f, 0.4f},
                                     .speed = {0.6f, 1.4f},
                                     .direction = 90,
                                     .spread = 80,
                                     .size = {0.3f, 0.5f},
                                     .fadeOut = 0.5f});
  // Makes the script mirror the art at random instead of turning it, so the spark stays on top, at
  // x = 0.31 or -0.31.
  art.Add<RandomRotationScript>().IsBomd = true;
  picture.AddChild("Glow").Sprite("candy/bomb_glow").SetOpacity(0);
  bomb.Add<Animator>(FuseClip());
}

void BuildExplosion(Object& blast) {
  // One contact with this circle has two listeners: CandyPlayer looks for the kFinish tag and
  // falls, and CandyExplosionScript takes the points. Both need the trigger, and neither calls the
  // other.
  blast.SetTag(CandyTags::kFinish).SetOrder(Order::kEffects).CircleTrigger(kBlastRadius);
  blast.Add<CandyExplosionScript>().ScoreCount = kBlastCost;
  blast.Add<DestroyByTime>(kBlastLife, true);
}

void BuildPoof(Object& poof) {
  poof.Add<CandyPoof>();
  poof.Add<DestroyByTime>(0.1f, true);
}

// Registers a ring for each name that may be spawned. The names must equal the Tag values set on
// the scripts, since those are passed to SpawnFromPool() as they are. Four explosions suffice
// unless a fifth starts within 0.3 seconds of the first, which would take over the oldest copy.
void AddPool(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPoller").Add<ObjectPoller>();
  for (const CandyKind& kind : kCandyKinds)
    pool.pools.push_back({std::string(kind.tag), CandyTemplate(kind), kCandies});
  pool.pools.push_back({std::string(CandyTags::kBomb), BuildBomb, kBombs});
  pool.pools.push_back({std::string(CandyTags::kExplosion), BuildExplosion, 4});
  pool.pools.push_back({std::string(CandyTags::kCandyPoof), BuildPoof, 4});
}

CandyPlayer& BuildCandyFigure(Object& object, Seat seat) {
  CandyPlayer& player = AddWalker<CandyPlayer>(object, seat);
  // Both speeds go to every figure; CandyPlayer::OnCreated() picks the second for bots.
  player.MoveSpeed = kMoveSpeed;
  player.BotMoveSpeed = kBotMoveSpeed;
  player.SightLayers = MaskOf(kCandyLayer);
  player.DustColor = Color::Hex(0xfff0f6).WithAlpha(0.8f);
  player.Knocks = AddKnockDown(object, seat);
  return player;
}

void BuildCandyLand(Scene& scene) {
  RoundKit kit(scene, {.game = "candy", .goal = "candy.goal", .music = "candy", .ambience = "ambient/candy"});
  CandyGameController& controller = kit.AddController<CandyGameController>();
  controller.Clock.time = kRoundTime;
  // Clear of the spawn points, so that nobody starts on a candy.
  kit.AddPlayers({CornerPlaces({3.9f, 1.925f}, {0, -0.425f})}, BuildCandyFigure);

  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>("candy/ground");
  scene.Add("Field", kFieldCentre).Sprite("candy/field", Order::kGround);
  AddArenaWalls(scene);
  AddScenery(scene, kRim);

  AddPool(scene);
  // Starts inactive, so nothing spawns until the controller's OnCountdown() enables it.
  // CandyScript finds it by this name whenever an item leaves, so a rename has to be made there
  // too.
  Object& spawner = scene.Add("CandySpawner").SetActive(false);
  spawner.Add<CandySpawner>().Points = SpawnPoints(StaggeredPlaces(kSpawnArea, 6, 4));
  controller.CandySpawner = spawner;
}

}  // namespace

std::vector<SceneEntry> CandyScenes() { return {{"CandyGame", BuildCandyLand}}; }

}  // namespace tumbrelin
