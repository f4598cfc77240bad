/*
 * Builds the plane game's scene in code, with BuildSky as the entry that calls the other builders
 * in turn. They create the objects and fill in the fields that the components leave to the scene.
 * Bullets, big planes and air bursts come from builders handed to the pool, clouds from one handed
 * to their spawner, and wrecks from one that each big plane carries. Tags tie these together: a
 * team's tag names its pool, marks its big planes, and is put on the bullets of its seat.
 */
#include "minigames/aiming/plane/plane_scene.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "minigames/aiming/plane/big_plane_down_script.h"
#include "minigames/aiming/plane/big_plane_script.h"
#include "minigames/aiming/plane/hazard_spawner.h"
#include "minigames/aiming/plane/plane_boolet_script.h"
#include "minigames/aiming/plane/plane_game_controller.h"
#include "minigames/aiming/plane/plane_game_player.h"
#include "minigames/aiming/plane/plane_game_spawner.h"
#include "minigames/aiming/plane/plane_layers.h"
#include "minigames/aiming/plane/plane_tags.h"
#include "minigames/aiming/plane/storm_cloud.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/kit/water_hazards.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 60;  // seconds

// The sky in which the seats fly, in units: walled in, clear of the scores at the top and of the sea at the bottom.
constexpr Bounds kSky{{-8.4f, -3.7f}, {8.4f, 3.5f}};
constexpr float kWallThick = 1;
constexpr float kSeaLevel = -4.2f;
/// Half the width and height of the widest and tallest view, and a little more, beyond which nothing is seen.
constexpr Vec2 kOutOfSight{12.2f, 7.2f};

// The seats' planes.
constexpr float kHumanSpeed = 6.4f;  // units a second at full tilt
constexpr float kHumanTurn = 12;     ///< The part of the angle to the stick that is closed in a second.
// Well above BigPlaneScript::kDamageWait, so a lone seat's steady hits all count: the ten that
// bring a big plane down take about 1.8 seconds from first to last.
constexpr float kReloadTime = 0.2f;  // seconds
constexpr float kPlaneRadius = 0.42f;
constexpr Vec2 kMuzzle{0.72f, -0.04f};  ///< Ahead of the plane's own collider, so that a bullet leaves it.
constexpr Vec2 kCockpit{-0.12f, 0.08f};
constexpr float kPilotScale = 0.42f;
constexpr float kAimLength = 4.5f;  // units ahead of the muzzle
constexpr float kEngineVolume = 0.22f;
// Sky is kSky drawn in by 0.6 units on each side, more than the plane's radius of 0.42, so a bot's
// goal is a point it can reach without pressing against a wall.
constexpr PlaneBotFlight kBotFlight{.Speed = 5.2f,
                                    .Acceleration = 11,
                                    .TurnRate = 7,
                                    .LeadTime = 0.45f,
                                    .RethinkEvery = 1.1f,
                                    .Crowded = 5,
                                    .GonePast = 3,
                                    .LetGo = 2.5f,
                                    .Sky = {kSky.min + Vec2(0.6f), kSky.max - Vec2(0.6f)}};
// Where the seats start, all heading right, towards the big planes.
constexpr Vec2 kStartOffset{2.0f, 1.7f};
constexpr Vec2 kStartCentre{-4.8f, -0.2f};

// The bullets.
constexpr float kBulletSpeed = 13;  // units a second
// A bullet starts 0.72 units ahead of a plane of radius 0.42, which leaves about 0.2 units between
// the two colliders. Keep that gap when changing any of the three, or a shot stops on its own
// plane.
constexpr float kBulletRadius = 0.09f;
// The longest flight, from a corner of kSky to the opposite one of kOutOfSight, is some 23 units
// or 1.8 seconds. At five shots a second that is about nine bullets in the air for one seat.
constexpr int kBulletsInFlight = 90;  ///< Enough for every seat's shots to leave the sky before they are used again.

// The big planes.
constexpr Span kBigPlaneSpeed{2.5f, 3.5f};  // units a second
constexpr Span kBigPlaneSize{0.4f, 0.5f};
constexpr float kBigPlaneArt = 2.2f;  ///< The scale of its picture, over its own, so that it is drawn at its size.
constexpr Vec2 kBigPlaneBody{2.3f, 0.62f};  ///< The box that bullets meet, at a size of 1 over the art's.
// Health falls in tens and must be below this, so smoke starts at the sixth hit that counts, when
// 50 becomes 40.
constexpr float kSmokesBelow = 45;          // health
// Crossing from x = 13.2 to -13.2 takes 7.5 to 10.6 seconds, and a plane comes every 0.9 seconds
// on average, so about ten of all teams together are up at once if none is shot down.
constexpr int kBigPlanesOfATeam = 6;
constexpr Vec2 kPlanesFrom{13.2f, 0};
constexpr float kPlaneBand = 3.0f;      ///< Half the height of the band that they fly in, in units.
constexpr Span kPlaneWait{0.3f, 1.5f};  // seconds
constexpr int kExplosions = 4;

// The storm clouds.
constexpr Vec2 kCloudsFrom{-13.8f, 0};
constexpr float kCloudBand = 2.6f;
constexpr int kCloudsInAWave = 2;
constexpr float kFirstCloudWait = 5, kCloudWaveWait = 8;  // seconds
constexpr Span kCloudSpeed{2.5f, 3.5f};                   // units a second
constexpr Span kCloudSize{0.4f, 0.5f};
constexpr Span kCloudWait{0.3f, 1.5f};  // seconds
constexpr float kCloudArt = 2.4f;
constexpr Vec2 kCloudBody{2.6f, 1.1f};  ///< At a size of 1 over the art's.
// Even the slowest cloud covers 30 units in this time, from x = -13.8 to 16.2, so it is out of
// sight before its life ends.
constexpr float kCloudLife = 12;        // seconds

// The falling wrecks: how far each fall drops, turns and drifts, in units and degrees.
struct Fall {
  float drop, turn, drift;
};
constexpr Fall kFalls[] = {{4.2f, -160, -1.8f}, {3.4f, 220, -2.6f}, {5.2f, -90, -1.2f}, {4.6f, 320, -2.2f}};
// Entries pair by index with the clip names in BigPlaneDownScript, so a fall added on one side
// alone does not compile.
static_assert(std::size(kFalls) == BigPlaneDownScript::kFalls.size());

Clip Seated(std::string name, float bob) {
  using namespace Rig;
  constexpr float kBob = 0.5f;  // seconds
  return FigureClips::WithFace(std::move(name), kBob, Face::Joy)
      .Looping()
      .Y(kBody, Swing(0, bob, kBob))
      .Rotation(kHead, Swing(-3, 3, kBob))
      .Rotation(kFrontLeg, Hold(80))
      .Rotation(kFrontShin, Hold(-80))
      .Rotation(kBackLeg, Hold(70))
      .Rotation(kBackShin, Hold(-70))
      .Rotation(kFrontArm, Hold(70))
      .Rotation(kFrontForearm, Hold(20))
      .Rotation(kBackArm, Hold(60))
      .Rotation(kBackForearm, Hold(24));
}

// Suggests a spin by squashing the blade to its mirror image and back, one turn in the given
// seconds. The path is relative to the object that holds the Animator.
Clip Propeller(std::string_view path, float seconds) {
  return Clip("Spin", seconds).Looping().ScaleY(std::string(path), {{0, 1}, {seconds / 2, -1}, {seconds, 1}});
}

// The line is centred half its length ahead of the muzzle, so it runs from x = 0.72 to 5.22 in the
// plane's frame. It hangs on the plane and not on Look, so it turns with the heading but is not
// flipped by the roll.
void AddAimLine(Object& plane, Seat seat) {
  Object& aim = plane.AddChild("Aim", kMuzzle + Vec2(kAimLength / 2, 0)).SetOrder(Order::kDecals);
  aim.Add<TiledSprite>("plane/aim", Vec2(kAimLength, 0.16f)).Tint = ColorOf(seat).WithAlpha(0.75f);
}

// Puts together a seat's plane, human or bot. What must flip when the plane rolls over, namely
// pilot, body and propeller, goes under Look; the muzzle stays on the plane itself, so a roll does
// not shift where the bullets start.
PlaneGamePlayer& BuildPlane(Object& plane, Seat seat, bool isBot) {
  plane.SetLayer(PlaneLayers::kPlanes);
  plane.With<Body>(BodySettings{.gravityScale = 0, .freezeRotation = true}).Circle(kPlaneRadius);
  PlaneGamePlayer& player = plane.Add<PlaneGamePlayer>();
  player.MoveSpeed = kHumanSpeed;
  player.TurnRate = kHumanTurn;
  player.BooletTag = std::string(PlaneTags::TeamTagOf(seat));
  player.ReloadTime = kReloadTime;
  player.ShootSounds = {"plane/shot1", "plane/shot2"};
  player.Flight = kBotFlight;
  player.BooletTransform1 = plane.AddChild("BooletTransform1", kMuzzle);
  Object& flash = player.BooletTransform1->AddChild("Flash").SetOrder(Order::kEffects - 1).Sprite("plane/flash");
  player.MuzzleFlash = flash.SetActive(false);

  // The motor loops from the start. During the round only a human's OnFrame bends its pitch; a
  // bot's stays as it was set.
  AudioSource& engine = plane.Add<AudioSource>();
  engine.ClipName = "plane/motor";
  engine.Volume = kEngineVolume;
  engine.Loop = engine.PlayOnEnable = true;
  player.Source = engine;

  Object& look = plane.AddChild("Look");
  player.Look = look;
  Object& cockpit = look.AddChild("Cockpit", kCockpit).SetOrder(Order::kActors + 4);
  Figure& pilot = AddSeatFigure(cockpit, seat, Vec2(0), kPilotScale);
  pilot.LookAlong(plane);
  pilot.Anim().Add(Seated(std::string(FigureClips::kIdle), 0.015f));
  pilot.Anim().Play(FigureClips::kIdle);
  player.Pilot = pilot;
  look.AddChild("Body").SetOrder(Order::kActors + 5).Add<SpriteRenderer>("plane/plane").Paint = ColorOf(seat);
  Object& propeller = look.AddChild("Propeller", {0.62f, -0.04f}).SetOrder(Order::kActors + 6);
  propeller.AddChild("Blade").Sprite("plane/propeller");
  propeller.With<Animator>(Propeller("Blade", 0.09f));
  if (!isBot) AddAimLine(plane, seat);
  return player;
}

Builder Bullet() {
  return [](Object& bullet) {
    bullet.SetLayer(PlaneLayers::kBullets).SetOrder(Order::kEffects - 2);
    // As a trigger the bullet reports what it meets to OnTriggerEnter without pushing it.
    bullet.With<Body>(BodySettings{.gravityScale = 0, .freezeRotation = true}).CircleTrigger(kBulletRadius);
    // PlaneGamePlayer::Fire finds this child by its name to paint it in the shooter's colour, and
    // sets the team tag as well, so a reused bullet carries nothing over from its last seat.
    bullet.AddChild("Look").Add<SpriteRenderer>("plane/bullet");
    PlaneBooletScript& script = bullet.Add<PlaneBooletScript>();
    script.ForcePower = kBulletSpeed;
    script.Reach = kOutOfSight;
  };
}

/// Bursts in the air, or on the sea where a wreck has come down.
void Bang(Vec2 at, float size) {
  Effects::Explosion(at, size);
  Effects::Shards(at, {Color::Hex(0xd9dde8), Color::Hex(0x8a88a8), Color::Hex(0xffd84a)});
  PlaySound(RandomLook().Pick({"plane/boom1", "plane/boom2"}), 0.8f, RandomLook().Float(0.9f, 1.1f));
  ShakeCamera(0.25f);
}

void SplashDown(Vec2 at) {
  // A fall that ends under the surface is lifted to it, so y = -5 splashes at -4.2.
  const Vec2 sea{at.x, std::max(at.y, kSeaLevel)};
  Effects::Splash(sea, Color::Hex(0x59c6f2));
  Object& plume = Scene::Current().Add("Plume", sea).Sprite("plane/splash", Order::kEffects);
  // The plume goes just as its fade ends, after the delay of 0.4 seconds and the fade of 0.3.
  plume.SetScale({0.6f, 0.2f}).DestroyAfter(0.7f);
  Tween::Scale(plume, 1.1f, 0.35f).Eased(Ease::OutBack);
  Tween::Fade(plume, 0, 0.3f).Delay(0.4f);
  PlaySound("plane/splash", 0.6f);
}

Builder Wreck(Seat team) {
  return [team](Object& wreck) {
    wreck.SetOrder(Order::kItems + 2);
    // The clips move this child and not the wreck, whose own place stays where the plane was hit.
    // That is why the script's Base is the child: its position is where the fall has got to.
    Object& fall = wreck.AddChild("Fall");
    Object& look = fall.AddChild("Look").SetScale(kBigPlaneArt);
    look.Add<SpriteRenderer>("plane/wreck").Paint = ColorOf(team);
    look.AddChild("Smoke", {0.3f, 0.1f})
        .SetOrder(Order::kItems + 1)
        .With<Particles>(ParticleStyle{.picture = "fx/smoke",
                                       .colors = {Color::Hex(0x5d5a75), Color::Hex(0x8c89a3)},
                                       .rate = 26,
                                       .life = {0.6f, 0.9f},
                                       .speed = {0.2f, 0.5f},
                                       .size = {0.35f, 0.5f},
                                       .endSize = 2.2f,
                                       .rotation = {0, 360},
                                       .fadeOut = 0.5f});
    Animator& anim = wreck.Add<Animator>();
    // The clips last as long as the script waits before it bursts, so Base is at the end of its
    // fall by then; a longer clip would be cut short.
    const float length = BigPlaneDownScript::kFallTime;
    for (std::size_t i = 0; i < std::size(kFalls); ++i) {
      const Fall& way = kFalls[i];
      anim.Add(Clip(std::string(BigPlaneDownScript::kFalls[i]), length)
                   .Y("Fall", {{0, 0}, {0.25f, 0.15f, Ease::OutQuad}, {length, -way.drop, Ease::InQuad}})
                   .X("Fall", {{0, 0}, {length, way.drift, Ease::OutSine}})
                   .Rotation("Fall", {{0, 0}, {length, way.turn, Ease::InQuad}})
                   .Scale("Fall", {{0, 1}, {length, 0.75f}}));
    }
    BigPlaneDownScript& script = wreck.Add<BigPlaneDownScript>();
    script.DownSound = {"plane/down1", "plane/down2"};
    script.Anim = anim;
    script.Base = fall;
    script.Explosion = [](Vec2 at, float) { Bang(at, 0.9f); };
    script.Effect = [](Vec2 at, float) { SplashDown(at); };
  };
}

Builder BigPlane(Seat team) {
  return [team](Object& plane) {
    // The tag is more than a label: bullets compare it with their own to win or lose a point, and
    // bots find their quarry by it.
    plane.SetTag(PlaneTags::TeamTagOf(team)).SetLayer(PlaneLayers::kTargets).SetOrder(Order::kItems);
    // The box is 5.06 by 1.36 units before the plane's own scale; at sizes of 0.4 to 0.5 bullets
    // meet one about 2 to 2.5 units long.
    plane.With<Body>(BodySettings{.type = BodyType::Kinematic}).BoxTrigger(kBigPlaneBody * kBigPlaneArt);
    Object& look = plane.AddChild("Look").SetScale(kBigPlaneArt);
    look.Add<SpriteRenderer>("plane/bomber").Paint = ColorOf(team);
    // The plane flies along minus its right axis, so its nose, and with it the propeller, is at
    // negative x.
    Object& propeller = look.AddChild("Propeller", {-1.22f, 0.0f}).SetOrder(Order::kItems + 1);
    propeller.AddChild("Blade").Sprite("plane/bomber_prop");
    propeller.With<Animator>(Propeller("Blade", 0.12f));
    Object& white = look.AddChild("WhiteBody").SetOrder(Order::kItems + 2).Sprite("plane/bomber_white");
    white.SetActive(false);
    Object& smoke = look.AddChild("Smoke", {0.25f, 0.05f}).SetOrder(Order::kItems - 1);
    Particles& puffs = smoke.Add<Particles>(ParticleStyle{.picture = "fx/smoke",
                                                          .colors = {Color::Hex(0x6b6785), Color::Hex(0x9a96b0)},
                                                          .rate = 14,
                                                          .life = {0.6f, 1},
                                                          .speed = {0.2f, 0.4f},
                                                          .size = {0.3f, 0.45f},
                                                          .endSize = 2,
                                                          .rotation = {0, 360},
                                                          .fadeOut = 0.5f});
    puffs.Emitting = false;

    BigPlaneScript& script = plane.Add<BigPlaneScript>();
    script.SpeedRange = kBigPlaneSpeed;
    script.SizeRange = kBigPlaneSize;
    script.WhiteBody = white;
    script.Smoke = puffs;
    script.SmokesBelow = kSmokesBelow;
    script.BigplaneDown = Wreck(team);
    // Vanish is measured from the middle along the way it flies, so a plane that starts at x =
    // 13.2 is put away at -13.2.
    script.Vanish = kPlanesFrom.x;
    script.HitSounds = {"plane/hit1", "plane/hit2", "plane/hit3"};
  };
}

Builder StormCloudOf() {
  return [](Object& cloud) {
    // With this tag a bullet scores nothing and is stopped, and the cloud's Swallow is called for
    // it.
    cloud.SetTag(PlaneTags::kBall).SetLayer(PlaneLayers::kTargets).SetOrder(Order::kItems + 10);
    cloud.With<Body>(BodySettings{.type = BodyType::Kinematic}).BoxTrigger(kCloudBody * kCloudArt);
    // HazardSpawner sets the speed on this mover right after building the cloud, so each hazard
    // must have one.
    cloud.Add<WaterMover>(0).LifeTime = kCloudLife;
    cloud.Require<WaterMover>().IsHazard = true;
    // The spawner turns its clouds by 180 degrees, so the picture has to be kept upright or it
    // would hang upside down.
    Object& look = cloud.AddChild("Look").SetUpright().SetScale(kCloudArt).SetOpacity(0.92f);
    look.Sprite("plane/storm");
    Object& flash = look.AddChild("Flash").SetOrder(Order::kItems + 11).Sprite("plane/storm_flash");
    flash.SetActive(false);
    Animate(look, Motion::Float);
    cloud.Add<StormCloud>().Flash = flash;
  };
}

// The name of each pool is what callers ask for: Fire wants kBoolet, BringDown wants kExplosion,
// and PlaneGameSpawner wants a team's tag. A tag given to that spawner needs a pool of the same
// name here.
void AddPools(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools.push_back({std::string(PlaneTags::kBoolet), Bullet(), kBulletsInFlight});
  pool.pools.push_back({std::string(PlaneTags::kExplosion), PoolBurstOf([](Vec2 at) { Bang(at, 1.3f); }), kExplosions});
  for (Seat team : kSeats)
    pool.pools.push_back({std::string(PlaneTags::TeamTagOf(team)), BigPlane(team), kBigPlanesOfATeam});
}

void AddSpawners(Scene& scene) {
  PlaneGameSpawner& planes = scene.Add("PlaneGameSpawner", kPlanesFrom).Add<PlaneGameSpawner>();
  for (std::string_view team : PlaneTags::kTeams) planes.Tags.emplace_back(team);
  planes.spawnValues = {0, kPlaneBand};
  planes.WaitRange = kPlaneWait;

  // Turned about, as a cloud drifts backwards along its right axis: they come from the left, against the planes.
  HazardSpawner& clouds = scene.Add("HazardSpawner", kCloudsFrom).SetRotation(180).Add<HazardSpawner>();
  clouds.hazard = {StormCloudOf()};
  clouds.spawnValues = {0, kCloudBand};
  // With two clouds, each followed by a pause of 0.3 to 1.5 seconds, and then 8 seconds more,
  // waves start 8.6 to 11 seconds apart.
  clouds.hazardCount = kCloudsInAWave;
  clouds.startWait = kFirstCloudWait;
  clouds.waveWait = kCloudWaveWait;
  clouds.Speed = kCloudSpeed;
  clouds.Size = kCloudSize;
  clouds.WaitRange = kCloudWait;
}

// Sets four boxes with their inner faces on the edges of kSky. Top and bottom run one thickness
// past each side, 18.8 units for a sky of 16.8, which closes the corners. They hold only the
// seats' planes: bullets, big planes and clouds do not collide with their layer.
void AddWalls(Scene& scene) {
  Object& walls = scene.Add("Walls");
  const Vec2 size = kSky.max - kSky.min;
  const Vec2 centre = kSky.Centre();
  walls.AddChild("Top", {centre.x, kSky.max.y + kWallThick / 2}).Box({size.x + 2 * kWallThick, kWallThick});
  walls.AddChild("Bottom", {centre.x, kSky.min.y - kWallThick / 2}).Box({size.x + 2 * kWallThick, kWallThick});
  walls.AddChild("Left", {kSky.min.x - kWallThick / 2, centre.y}).Box({kWallThick, size.y});
  walls.AddChild("Right", {kSky.max.x + kWallThick / 2, centre.y}).Box({kWallThick, size.y});
}

using enum Motion;

constexpr Prop kSkyProps[] = {
    {"plane/sun", {-9.6f, 4.9f}, Spin, false, 0.9f},        {"plane/cloud", {-5.2f, 2.6f}, Float, false, 0.8f},
    {"plane/cloud", {3.9f, 3.2f}, Float, true, 0.7f},       {"plane/cloud", {8.6f, 0.9f}, Float, false, 0.6f},
    {"plane/cloud", {-9.8f, -0.6f}, Float, true, 0.7f},     {"plane/cloud", {0.4f, -1.6f}, Float, false, 0.55f},
    {"plane/balloon", {10.4f, -1.6f}, Float, false, 0.55f}, {"plane/balloon", {-10.8f, 2.4f}, Float, true, 0.5f},
};

/// What floats on the sea, in front of it: the nearer, the lower and bigger.
constexpr Prop kSeaProps[] = {
    {"plane/ship", {3.2f, -4.3f}, Float, false, 0.55f}, {"plane/island", {-8.6f, -4.55f}},
    {"plane/rocks", {10.2f, -4.6f}, Still, true},       {"plane/boat", {-2.6f, -5.3f}, Float},
    {"plane/buoy", {-5.6f, -6.1f}, Float, false, 0.9f}, {"plane/boat", {6.6f, -6.2f}, Float, true, 0.9f},
    {"plane/buoy", {1.4f, -6.5f}, Float, true, 0.8f},
};

void AddPlace(Scene& scene) {
  scene.Add("Sky").Sprite("plane/sky", Order::kBackdrop);
  AddScenery(scene, kSkyProps);
  // Five above the sea's order, so these float in front of the water, with the sparkles between
  // the two.
  AddScenery(scene, kSeaProps, Order::kBackdrop + 25);
  // A tile of the sea is clear below its water, so that it does not bleed into the crest above.
  Object& sea = scene.Add("Sea", {0, kSeaLevel - 2.6f}).SetOrder(Order::kBackdrop + 20);
  // At 5.19 units tall about y = -6.8, the strip has its top at about -4.2, which is kSeaLevel,
  // where wrecks splash.
  sea.Add<TiledSprite>("plane/sea", Vec2(30, 5.19f));
  // Swaying 0.3 units to either side, a strip 30 wide still reaches x = 14.7, well beyond
  // kOutOfSight, so its ends stay hidden.
  sea.With<Animator>(Clip("Lap", 4).Looping().X("", Swing(-0.3f, 0.3f, 4)));
  Object& bank = scene.Add("CloudBank", {0, 5.9f}).SetOrder(Order::kCanopy);
  bank.Add<TiledSprite>("plane/cloud_bank", Vec2(30, 3.2f));
  bank.With<Animator>(Clip("Drift", 6).Looping().X("", Swing(-0.2f, 0.2f, 6)));

  // clang-format off
  scene.Add("Gulls", {-13, 1.5f}).SetOrder(Order::kBackdrop + 10).With<Particles>(ParticleStyle{
      .picture = "plane/gull", .rate = 0.35f, .life = {11, 14}, .speed = {1.8f, 2.4f}, .direction = 0, .spread = 10,
      .area = {1, 6}, .size = {0.6f, 0.9f}, .fadeIn = 0.05f, .fadeOut = 0.05f, .prewarm = 10});
  scene.Add("Sparkles", {0, kSeaLevel - 1}).SetOrder(Order::kBackdrop + 21).With<Particles>(ParticleStyle{
      .picture = "fx/star", .colors = {kWhite.WithAlpha(0.8f)}, .rate = 4, .life = {0.6f, 1.1f}, .speed = {0},
      .area = {24, 1.4f}, .size = {0.25f, 0.4f}, .fadeIn = 0.3f, .fadeOut = 0.4f, .prewarm = 2});
  // clang-format on
}

void BuildSky(Scene& scene) {
  RoundKit kit(scene, {.game = "plane", .goal = "plane.goal", .music = "race", .ambience = "ambient/seaside"});
  // Added before the players, since building each plane asks the controller whether its seat is a
  // bot's.
  PlaneGameController& controller = kit.AddController<PlaneGameController>();
  controller.Clock.time = kRoundTime;
  // Without these rules bullets would also meet the walls and each other, and OnTriggerEnter would
  // count whatever has another tag as a hit worth a point.
  PlaneLayers::SetUp();

  const PerSeat<Vec2> places = DrawBotPlaces(CornerPlaces(kStartOffset, kStartCentre));
  kit.AddPlayers({places, PerSeat<float>{}, 1.1f}, [&controller](Object& plane, Seat seat) -> SeatPlayer& {
    return BuildPlane(plane, seat, controller.Seating().IsBot(seat));
  });

  AddPools(scene);
  AddSpawners(scene);
  AddWalls(scene);
  AddPlace(scene);
}

}  // namespace

std::vector<SceneEntry> PlaneScenes() { return {{"PlaneGame", BuildSky}}; }

}  // namespace tumbrelin
