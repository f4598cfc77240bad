/*
 * Builds the two colour scenes from the tables of places and numbers at its top. BuildPark and
 * BuildCourtyard both go through AddRound, which sets up the clock, the figures and the walls, and
 * AddBlocks, which lays the floor; the park then adds boxes and their places, the courtyard crates
 * and launchers. Boxes, rockets and sparks are handed on as builder functions, to be run when play
 * spawns one. The tags and names given here are what ColorPlayer and the rockets test, so the two
 * sides must change together.
 */
#include "minigames/timed/colour/colour_scene.h"

#include "core/session/palette.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/colour/box_life_time.h"
#include "minigames/timed/colour/color_game_controller.h"
#include "minigames/timed/colour/color_player.h"
#include "minigames/timed/colour/colour_tags.h"
#include "minigames/timed/colour/rockets.h"
#include "minigames/timed/colour/skull_rocket.h"

namespace tumbrelin {
namespace {

using namespace ColourTags;
using enum Motion;

constexpr float kRoundTime = 60;  // seconds

/// Boxes, which the bots see.
constexpr int kBoxLayer = 13;

// The figures.
constexpr float kWalkSpeed = 4.0f;  // units a second
// On the way to a box a bot walks at 0.75 to 0.9 of this, about 2.8 to 3.3 units a second.
constexpr float kBotSpeed = 3.7f;   // units a second
constexpr int kBotBanksAt = 7;      // blocks
constexpr float kPush = 3;          // of a bump into another figure
constexpr float kStunTime = 3;      // seconds
constexpr Vec2 kStartApart{5.5f, 2.0f};

// The floor, in units: a grid of square blocks over the walking field, less where it cannot be reached.
constexpr float kBlockPitch = 1;
// Against a pitch of 1 this leaves 0.04 units between neighbouring triggers.
constexpr Vec2 kBlockSize{0.96f, 0.96f};
constexpr int kColumns = 15, kRows = 7;
// Centres run from x -7 to 7 and from y -3.4 to 2.6, so the middle of the grid is {0, -0.4}.
constexpr Vec2 kFirstBlock{-7, -3.4f};
constexpr float kBlockReach = 0.3f;   ///< How far inside the rounded field a block's centre must lie.
constexpr float kBankedPale = 0.55f;  ///< How far a banked block's colour is towards white.

// Boxes.
constexpr Vec2 kBoxSize{0.8f, 0.8f};                        // units
constexpr float kColorBoxLife = 12.5f, kRocketBoxLife = 6;  // seconds
constexpr Vec2 kBoxPlaces[] = {{-4.5f, 1.6f}, {0, 2.1f},      {4.5f, 1.6f}, {-2.2f, -0.4f},
                               {2.2f, -0.4f}, {-4.5f, -2.4f}, {0, -2.9f},   {4.5f, -2.4f}};

// Rockets.
constexpr int kRocketsOfABox = 6;
constexpr float kRocketClear = 0.9f;  // units from the taker's centre, clear of its body
constexpr float kRocketLife = 10;     // seconds
constexpr float kRocketSpeed = 9;     // units a second
constexpr float kRocketRadius = 0.25f;

// The launchers of the second level.
constexpr Vec2 kFirstShot{2, 3.5f}, kNextShot{2.5f, 3.5f};  // seconds, least and most
constexpr float kMuzzle = 0.75f;                            // units ahead of a launcher
struct Launcher {
  Vec2 place;
  float heading;  // degrees
};
// Each launcher has a crate on its line of fire. The one at {-8.55, 0.6} fires right and meets the
// crate at {-3, 0.6}; the one at {4.7, 3.95} fires down and meets the crate at {5, 0.6}, whose
// side reaches to x 4.55. Moving an entry in either table can open such a line.
constexpr Launcher kLaunchers[] = {
    {{-8.55f, 0.6f}, 0},   {{-8.55f, -2.4f}, 0},  {{8.55f, 1.6f}, 180},
    {{8.55f, -1.4f}, 180}, {{-5.4f, 3.95f}, -90}, {{4.7f, 3.95f}, -90},
};
constexpr Vec2 kCrates[] = {{-3, 0.6f}, {3, -2.4f}, {1, 1.6f}, {-1, -1.4f}, {5, 0.6f}, {-5, -1.4f}};
constexpr Vec2 kCrateSize{0.9f, 0.9f};

constexpr Prop kPark[] = {
    {"colour/tree", {-8.75f, 3.2f}, Sway, false, 0.85f},
    {"colour/tree", {8.85f, 2.7f}, Sway, true, 0.85f},
    {"colour/easel", {8.55f, 0.0f}, Still, true, 0.8f},
    {"colour/bucket_red", {-8.5f, 0.6f}, Still, false, 0.9f},
    {"colour/bucket_blue", {-8.55f, -1.6f}, Still, true, 0.8f},
    {"colour/bucket_yellow", {8.5f, -2.0f}, Still, false, 0.85f},
    {"colour/pinwheel", {-5.9f, 4.3f}, Spin, false, 0.75f},
    {"colour/pinwheel", {6.0f, 4.35f}, Spin, true, 0.75f},
    {"colour/bush", {-4.1f, 4.0f}, Still, false, 0.8f},
    {"colour/bush", {4.2f, 4.0f}, Still, true, 0.8f},
    {"colour/bucket_green", {-3.6f, -4.55f}, Still, false, 0.7f},
    {"colour/roller", {3.9f, -4.55f}, Still, false, 0.8f},
    // Seen only in wider or taller windows.
    {"colour/tree", {-10.6f, 0.4f}, Sway, true, 0.9f},
    {"colour/easel", {-10.3f, -3.2f}},
    {"colour/tree", {10.7f, -0.5f}, Sway, false, 0.9f},
    {"colour/bucket_red", {10.2f, -3.6f}, Still, true},
    {"colour/balloon", {-0.2f, 5.9f}, Float},
    {"colour/tree", {-7.6f, -6.5f}, Sway, false, 0.9f},
    {"colour/bucket_blue", {-3.5f, -5.9f}, Still, false, 0.8f},
    {"colour/bush", {0.5f, -6.0f}},
    {"colour/bucket_red", {4.2f, -5.9f}, Still, true, 0.8f},
    {"colour/tree", {8.2f, -6.6f}, Sway, true, 0.9f},
    {"colour/balloon", {-9.2f, 6.1f}, Float, false, 0.8f},
    {"colour/balloon", {9.6f, 6.0f}, Float, true, 0.8f},
};

constexpr Prop kCourtyard[] = {
    {"colour/tower", {-9.5f, 3.0f}, Still, false, 0.8f},
    {"colour/tower", {9.5f, 3.0f}, Still, true, 0.8f},
    {"colour/banner", {-7.3f, 4.55f}, Sway},
    {"colour/banner", {7.3f, 4.55f}, Sway, true},
    {"colour/barrel", {-8.6f, -1.0f}, Still, false, 0.8f},
    {"colour/barrel", {8.6f, -0.2f}, Still, true, 0.8f},
    {"colour/bones", {-3.8f, -4.6f}, Still, false, 0.8f},
    {"colour/bones", {4.0f, -4.6f}, Still, true, 0.8f},
    // Seen only in wider or taller windows.
    {"colour/tower", {-10.8f, -3.0f}, Still, true, 0.9f},
    {"colour/tower", {10.8f, -3.0f}, Still, false, 0.9f},
    {"colour/tower", {-10.4f, -6.2f}, Still, false, 0.9f},
    {"colour/barrel", {-4.2f, -5.8f}, Still, false, 0.85f},
    {"colour/bones", {0.4f, -5.9f}},
    {"colour/barrel", {4.6f, -5.7f}, Still, true, 0.85f},
    {"colour/tower", {10.4f, -6.2f}, Still, true, 0.9f},
};
constexpr Vec2 kTorches[] = {{-8.5f, 1.9f}, {8.5f, 1.2f}, {-8.5f, -3.2f}, {8.5f, -3.0f}, {-4.3f, 4.2f}, {6.1f, 4.2f}};
constexpr float kTorchFlames = 16;  // a second

// True when the centre lies in the rounded field shrunk by `kBlockReach` on every side. It finds
// the nearest point of an inner rectangle, set in by the corner radius, and the distance to that
// point serves straight sides and round corners alike. The radius must not exceed half the field's
// width or height, since std::clamp needs its lower bound to stay at or below its upper.
bool IsReachable(Vec2 centre) {
  const Bounds field = kWalkingField;
  const float round = kWalkingFieldCorner;
  const Vec2 inner{std::clamp(centre.x, field.min.x + round, field.max.x - round),
                   std::clamp(centre.y, field.min.y + round, field.max.y - round)};
  return Distance(centre, inner) <= round - kBlockReach;
}

void AddBlocks(Scene& scene, std::span<const Vec2> crates) {
  Object& floor = scene.Add("Blocks");
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 at = kFirstBlock + kBlockPitch * Vec2(column, row);
      // A crate on a block's centre removes that block alone: the neighbours are a whole unit off,
      // beyond the limit of half a pitch.
      const bool underCrate =
          std::ranges::any_of(crates, [&](Vec2 crate) { return Distance(crate, at) < kBlockPitch / 2; });
      if (!IsReachable(at) || underCrate) continue;
      Object& block = floor.AddChild("Block", at).SetTag(kColorBlock).SetOrder(Order::kDecals);
      block.BoxTrigger(kBlockSize);
      block.Add<SpriteRenderer>("colour/block").Paint = Color::Hex(0xf4eee2);
    }
  }
}

void Stars(Object& star) {
  const Vec2 at = star.Position();
  star.Destroy();
  Effects::Poof(at, kWhite, 0.8f);
  Effects::Sparkle(at, Color::Hex(0xffe28a));
  PlaySound("colour/fade", 0.4f);
}

void Spark(Object& spark) {
  const Vec2 at = spark.Position();
  spark.Destroy();
  Effects::Sparkle(at, Color::Hex(0xfff4b0));
  Effects::Ring(at, 1.1f);
}

// The returned builder copies its arguments, but a copied string_view still points at the caller's
// characters, so `tag` and `picture` must outlive every spawn, as string literals do. `life` must
// be above 2.4 seconds, the time of the last bob key, for the keys to stay in order.
Builder BoxTemplate(std::string_view tag, std::string_view picture, float life, bool rocket) {
  return [=](Object& box) {
    // The box is solid, so ColorPlayer learns of it through a contact and not a trigger. The layer
    // is the one that the park bots' sight mask picks out.
    box.SetTag(tag).SetLayer(kBoxLayer).SetOrder(Order::kItems).Box(kBoxSize);
    box.AddChild("Shadow", {0, -0.38f}).SetOrder(Order::kShadows).SetScale(0.9f).Sprite("fx/shadow");
    // The clip moves and scales this child, so the collider on the box itself keeps its size.
    Object& art = box.AddChild("Art");
    art.Sprite(picture);
    BoxLifeTime& timer = box.Add<BoxLifeTime>();
    timer.LifeTime = life;
    timer.StarObject = Stars;
    timer.isColorGame = true;
    timer.isRocketBox = rocket;
    // It springs up, bobs, and blinks before it goes.
    constexpr float kBlinking = 1.5f;  // seconds
    Curve blink{{0, 1}, {life - kBlinking, 1}};
    // With a life of 6 the dips come at 4.62, 4.87 and so on, each back to full by the next
    // quarter second; the sixth ends exactly at 6.
    for (float at = life - kBlinking; at < life; at += 0.25f) {
      blink.push_back({at + 0.12f, 0.35f});
      blink.push_back({at + 0.25f, 1});
    }
    box.Add<Animator>(Clip("Life", life)
                          .Scale("Art", {{0, 0}, {0.3f, 1, Ease::OutBack}})
                          .Y("Art", {{0, 0}, {0.6f, 0.08f}, {1.2f, 0}, {1.8f, 0.08f}, {2.4f, 0}, {life, 0}})
                          .Opacity("Art", blink));
  };
}

// Expects `script` to be on the rocket already, and fills in the values that FlyingRocket::OnStart
// turns into a velocity and a lifetime. OnStart also requires the body added here.
void BuildRocket(Object& rocket, FlyingRocket& script) {
  rocket.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(kRocketRadius);
  rocket.SetOrder(Order::kEffects - 2).Sprite("colour/rocket");
  rocket.AddChild("Smoke", {-0.4f, 0})
      .SetOrder(Order::kEffects - 3)
      .With<Particles>(ParticleStyle{.picture = "fx/smoke",
                                     .colors = {kWhite.WithAlpha(0.7f)},
                                     .rate = 30,
                                     .life = {0.3f, 0.5f},
                                     .speed = {0.2f, 0.5f},
                                     .direction = 180,
                                     .spread = 30,
                                     .size = {0.25f, 0.4f},
                                     .endSize = 1.8f,
                                     .fadeOut = 0.6f});
  script.LifeTime = kRocketLife;
  script.Speed = kRocketSpeed;
}

// Sets the rockets at headings 30, 90, 150, 210, 270 and 330 degrees, each facing outwards.
// RocketScript leaves its parent when it is created, so the burst can be destroyed soon after
// without taking the rockets with it.
void RocketBurst(Object& burst) {
  for (int i = 0; i < kRocketsOfABox; ++i) {
    const float heading = 360.f * static_cast<float>(i) / kRocketsOfABox + 30;
    Object& rocket = burst.AddChild("Rocket", kRocketClear * Direction(heading)).SetLocalRotation(heading);
    BuildRocket(rocket, rocket.Add<RocketScript>());
  }
  burst.DestroyAfter(0.1f);
}

void LauncherRocket(Object& rocket) { BuildRocket(rocket, rocket.Add<RocketLevel2>()); }

ColorPlayer& BuildPainter(Object& object, Seat seat, bool level2) {
  ColorPlayer& player = AddWalker<ColorPlayer>(object, seat);
  player.MoveSpeed = kWalkSpeed;
  player.BotMoveSpeed = kBotSpeed;
  player.BankAt = kBotBanksAt;
  player.IsLevel2 = level2;
  player.force = kPush;
  player.StunTime = kStunTime;
  // Must differ from seat to seat and from the banked name "colorBlock", or a colour box would
  // count blocks that its taker has not claimed.
  player.BlockName = NameOf(seat) + "Block";
  player.BlockColor = Mix(ColorOf(seat), kWhite, kBankedPale);
  player.RocketPrefabPrefab = RocketBurst;
  player.SparkPrefab = Spark;
  // The courtyard has no boxes to look for, so its bots keep the default sight.
  if (!level2) player.SightLayers = MaskOf(kBoxLayer);
  player.DustColor = ColorOf(seat).WithAlpha(0.6f);
  return player;
}

// The same flag goes to the controller and to each figure, so that they agree on the level. The
// controller is returned for BuildPark to give it boxes and places.
ColorGameController& AddRound(Scene& scene, bool level2, RoundKit& kit) {
  ColorGameController& controller = kit.AddController<ColorGameController>();
  controller.Clock.time = kRoundTime;
  controller.isLevel2 = level2;
  kit.AddPlayers({CornerPlaces(kStartApart, {0, -0.4f})},
                 [level2](Object& object, Seat seat) -> SeatPlayer& { return BuildPainter(object, seat, level2); });
  AddArenaWalls(scene);
  return controller;
}

void BuildPark(Scene& scene) {
  RoundKit kit(scene, {.game = "colour", .goal = "colour.goal", .music = "meadow", .ambience = "ambient/meadow"});
  ColorGameController& controller = AddRound(scene, false, kit);
  // The last argument must fit the tag: ColorPlayer reports a colour box gone with false and a
  // rocket box with true.
  controller.ColorBox = BoxTemplate(kFinish, "colour/colour_box", kColorBoxLife, false);
  controller.RocketBox = BoxTemplate(kRocket, "colour/rocket_box", kRocketBoxLife, true);
  Object& places = scene.Add("SpawnPosition");
  for (std::size_t i = 0; i < std::size(kBoxPlaces); ++i) {
    controller.SpawnPosition.push_back(places.AddChild("Point" + std::to_string(i + 1), kBoxPlaces[i]));
  }

  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>("colour/lawn");
  scene.Add("Plaza", {0, -0.4f}).Sprite("colour/plaza", Order::kGround);
  AddBlocks(scene, {});
  AddScenery(scene, kPark);
  scene.Add("Petals")
      .SetOrder(Order::kCanopy)
      .With<Particles>(ParticleStyle{.picture = "fx/leaf",
                                     .colors = {Color::Hex(0xff8fb8), Color::Hex(0xfff08a), Color::Hex(0x9fe0ff)},
                                     .rate = 1.5f,
                                     .life = {9, 12},
                                     .speed = {0.2f, 0.4f},
                                     .direction = -90,
                                     .spread = 40,
                                     .area = {24, 0.5f},
                                     .size = {0.35f, 0.55f},
                                     .spin = {-60, 60},
                                     .drift = {0.5f, -0.3f},
                                     .fadeIn = 0.1f,
                                     .prewarm = 10});
}

void AddLaunchers(Scene& scene) {
  ColorGameSpawner& spawner = scene.Add("ColorGameSpawner").Add<ColorGameSpawner>();
  spawner.FirstWait = kFirstShot;
  spawner.SpawnWait = kNextShot;
  Object& points = scene.Add("SpawnPoints");
  for (const Launcher& launcher : kLaunchers) {
    // The muzzle is a child on the turned base's x axis, so it swings round with the heading. At 0
    // degrees the launcher at {-8.55, 0.6} fires from {-7.8, 0.6}; at -90 the one at {-5.4, 3.95}
    // fires from {-5.4, 3.2}.
    Object& base = points.AddChild("SkullRocket", launcher.place).SetRotation(launcher.heading);
    base.SetOrder(Order::kActors + 1);
    Object& skull = base.AddChild("Skull").SetUpright();
    skull.Sprite("colour/skull");
    SkullRocket& script = base.Add<SkullRocket>();
    script.Rocket = LauncherRocket;
    script.SpawnTransform = base.AddChild("Muzzle", {kMuzzle, 0});
    Object& glow = skull.AddChild("Warning").SetActive(false).SetOrder(Order::kActors + 2);
    glow.Sprite("colour/skull_glow");
    glow.Add<Animator>(Clip("Pulse", 0.5f).Looping().Opacity("", {{0, 0.3f}, {0.25f, 1}, {0.5f, 0.3f}}));
    script.AnimationObject = glow;
    Object& flash = base.AddChild("Shot", {kMuzzle - 0.1f, 0}).SetActive(false).SetOrder(Order::kEffects);
    flash.Sprite("colour/flash");
    script.ShootAnimationObject = flash;
    spawner.SkullRocketScript.push_back(script);
  }
}

void BuildCourtyard(Scene& scene) {
  RoundKit kit(scene, {.game = "colour", .goal = "colour.goal2", .music = "mystery", .ambience = "ambient/night"});
  AddRound(scene, true, kit);
  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>("colour/cobbles");
  scene.Add("Yard", {0, -0.4f}).Sprite("colour/yard", Order::kGround);
  // Needs the same table as the crates below, or blocks would lie under crates, where no figure
  // can walk onto them.
  AddBlocks(scene, kCrates);
  for (Vec2 at : kCrates) {
    // The tag sits on the object with the collider, because RocketLevel2 tests the collider's own
    // object.
    Object& crate = scene.Add("Crate", at).SetTag(kBox).SetOrder(Order::kActors).Box(kCrateSize);
    crate.AddChild("Art", {0, -0.45f}).Sprite("colour/crate");
  }
  AddLaunchers(scene);
  AddScenery(scene, kCourtyard);
  for (Vec2 at : kTorches) {
    Object& torch = scene.Add("Torch", at).Sprite("colour/torch", Order::kBackdrop + 2);
    torch.AddChild("Flame", {0, 0.55f})
        .SetOrder(Order::kBackdrop + 3)
        .With<Particles>(Effects::TorchFlame(kTorchFlames));
  }
}

}  // namespace

std::vector<SceneEntry> ColourScenes() { return {{"ColorDash", BuildPark}, {"ColorDash2", BuildCourtyard}}; }

}  // namespace tumbrelin
