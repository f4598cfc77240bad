/*
 * Builds the two rocket arenas, a desert temple and a frozen lake, from shared parts. BuildTemple
 * and BuildLake each make a RoundKit and pass a Place through BuildArena and AddSpawners, which
 * add the controller, figures, walls and spawners; scenery, mummies and pillars follow. Rockets,
 * boxes, pick-ups and blasts are builder functions that run later, when one is spawned, so what
 * they capture must outlive the build. The lake lays its ice first, because its bots are given the
 * waypoints on it, and adds a navigation grid for their paths.
 */
#include "minigames/elimination/rocket/rocket_scene.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/props/rocket_teleporter.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "engine/nav/nav_grid.h"
#include "minigames/elimination/rocket/ammo_script.h"
#include "minigames/elimination/rocket/box_script.h"
#include "minigames/elimination/rocket/mummy_slip.h"
#include "minigames/elimination/rocket/rocket_game_controller.h"
#include "minigames/elimination/rocket/rocket_ice_platform_script.h"
#include "minigames/elimination/rocket/rocket_layers.h"
#include "minigames/elimination/rocket/rocket_player.h"
#include "minigames/elimination/rocket/rocket_prefab_script.h"
#include "minigames/elimination/rocket/rocket_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/knock_down.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

using namespace RocketLayers;

// The arena, in units: the inner faces of its walls, which have a doorway in the middle of each side.
constexpr Bounds kArena{{-7.6f, -3.95f}, {7.6f, 3.15f}};
// The arena lies lower than the origin: (-3.95 + 3.15) / 2 = -0.4. Spawn points, pillars and
// mummies are given as offsets from here, while the scenery outside uses plain scene positions.
constexpr Vec2 kCentre{0, (kArena.min.y + kArena.max.y) / 2};
constexpr float kWallThick = 0.55f;
constexpr float kSideDoor = 1.5f, kEndDoor = 1.7f;  ///< Across the doorways of the sides and of the top and bottom.
/// The tunnels behind the doorways reach past the edge of the widest and the tallest window, where rockets wrap.
constexpr float kTunnelOut = 13.6f, kTunnelUp = 8.4f;
constexpr float kTeleportOffset = 1;  // units outside the view

// Figures.
constexpr float kFigureRadius = 0.33f;
constexpr float kHumanSpeed = 3.6f;  // units a second
/// A bot roams at 0.7 of this and chases at 0.5 to 0.7 of it.
constexpr float kBotSpeed = 5;
constexpr float kIceBotSpeed = 3.1f;  // units a second, by path-finding
/// From a figure's middle to the rocket that it carries: clear of a figure that walks on as it fires.
constexpr float kRocketAhead = 0.75f;
// Both reach past the arena's diagonal of about 16.8 units, so distance alone hides nothing from a
// bot, even from corner to corner.
constexpr float kSeeFigures = 20, kSeePickUps = 30;  // units

// Rockets.
constexpr float kRocketSpeed = 8.5f;  // units a second: the launch impulse on a body of mass 1
constexpr float kRocketRadius = 0.16f;
// At the launch speed this is a flight of about 21 units, longer than the arena's 15.2 across, so
// a rocket that strikes nothing has time to bounce or to go out through a doorway and wrap.
constexpr float kRocketLife = 2.5f;  // seconds

// Blasts: their reach in units, and the seconds for which they burn.
constexpr float kStrikeReach = 0.45f, kFlightEndReach = 0.6f, kTntReach = 1.45f, kNitroReach = 1.15f;
constexpr float kBlastBurns = 0.2f;
// The hole needs to live only long enough to touch the ice, while the scorch is a separate object
// that stays for 6 seconds.
constexpr float kHoleReach = 0.3f, kHoleLasts = 0.3f, kScorchLasts = 6;

// Pick-ups and boxes.
constexpr float kPickUpRadius = 0.32f;
constexpr float kBoxSide = 0.78f;

// Mummies.
constexpr float kMummySpeed = 2.6f;  // units a second
constexpr float kMummyRadius = 0.42f, kWhirlRadius = 0.52f;
constexpr float kMummyMass = 50;

// The thin ice of the frozen lake: plates in a grid, and the open water where one has broken.
constexpr int kPlateColumns = 10, kPlateRows = 5;
// Ten columns make 15 units, 0.1 short of the walls at each side, and five rows make 7.5, which
// run 0.2 under the walls at the top and bottom.
constexpr float kPlate = 1.5f;
// The same point as kCentre; if the arena moves, the plates must move with it or bare gaps open
// along a wall.
constexpr Vec2 kPlatesCentre{0, -0.4f};
constexpr float kWaterSide = 0.9f;  ///< Of the drowning water: a figure walks in once it is well over the hole.
/// How far the bots' ways keep from open water, walls and boxes: past a figure's girth, so they do not graze a box.
constexpr float kWariness = 0.45f;

const Color kHealthGreen = Color::Hex(0x7cf08a);
const Color kFrost = Color::Hex(0xc8ecff);  ///< The lake's mummies have lain in the ice.

// What differs between the two arenas. The name goes into the picture paths, and isIce switches on
// the drowning, the bots' path-finding, the icy explosions and the check for open water under
// spawn points.
struct Place {
  std::string name;
  std::string goal;
  std::string music;
  std::string ambience;
  bool isIce;
};

// The builders for rockets and crates hold references to these and run during play, long after the
// scene functions return. A Place therefore needs static storage; a local one would leave them
// dangling.
const Place kTemple{"temple", "rocket.goal", "showdown", "ambient/desert", false};
const Place kLake{"lake", "rocket.goal2", "snowfall", "ambient/snow", true};

// For the temple, "box" becomes "rocket/temple_box", so a new place needs its own picture for each
// name asked for here.
std::string Art(const Place& place, std::string_view name) { return fmt::format("rocket/{}_{}", place.name, name); }

/// A blast that burns what its layer meets for a moment; the rest is its look.
Builder Blast(int layer, float reach, float size, std::string_view sound, bool icy = false) {
  // Copies its arguments, but sound is only a view: its text must outlive the builder, as the
  // string literals passed by the callers do.
  return [=](Object& blast) {
    blast.SetName("Explosion").SetTag(RocketTags::kFinish).SetLayer(layer);
    blast.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(reach);
    blast.DestroyAfter(kBlastBurns);
    const Vec2 at = blast.Position();
    Effects::Explosion(at, size);
    if (icy) Effects::Shards(at, {Color::Hex(0xe6f7ff), Color::Hex(0xa9dcf5), kWhite});
    PlaySound(sound, 0.7f, RandomLook().Float(0.9f, 1.1f));
    // The shake grows with the picture's size, not the reach: a rocket's 0.8 gives 0.064, a TNT's
    // 1.305 about 0.104.
    ShakeCamera(0.08f * size);
  };
}

void AddScorch(Vec2 at, float size) {
  Scene::Current().Spawn(
      [size](Object& scorch) {
        scorch.SetName("Scorch").SetOrder(Order::kDecals).Sprite("fx/scorch").SetScale(size);
        // The fade waits 5 seconds and takes the sixth, so it ends just as the object is
        // destroyed; kScorchLasts must stay above 1.
        Tween::Fade(scorch, 0, 1).Delay(kScorchLasts - 1);
        scorch.DestroyAfter(kScorchLasts);
      },
      at);
}

/// What a rocket leaves where its flight ends: a scorch on the ground and, for a moment, a hole that breaks thin ice.
void BuildHole(Object& hole) {
  hole.SetName("Hole").SetTag(RocketTags::kRespawn).SetLayer(kHoles);
  // The trigger spans 0.6 units, so a hole over the joint of several plates touches and breaks
  // each of them, up to four at a corner.
  hole.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(kHoleReach);
  hole.DestroyAfter(kHoleLasts);
  // Made as an object of its own, since the hole is destroyed after 0.3 seconds and would take a
  // child mark with it.
  AddScorch(hole.Position(), 0.7f);
}

void BuildRocket(Object& rocket, const Place& place) {
  rocket.SetLayer(kRockets).SetOrder(Order::kEffects - 1);
  // RocketPrefabScript requires this Body for its launch impulse. Rotation is frozen because
  // Reflect turns the rocket itself, and the lack of friction keeps a glancing wall from dragging
  // on it.
  rocket.With<Body>(BodySettings{.freezeRotation = true, .fast = true})
      .Add<Collider>(ColliderShape::Circle(kRocketRadius))
      .SetFriction(0);
  rocket.AddChild("Shadow", {0.1f, -0.3f}).SetUpright().Sprite("fx/shadow").SetScale({0.5f, 0.25f});
  rocket.AddChild("Picture").Sprite("rocket/rocket");
  rocket.With<Trail>(TrailStyle{.time = 0.25f, .width = 0.2f, .colors = {Color::Hex(0xffd36b), kClear}});
  RocketPrefabScript& script = rocket.Add<RocketPrefabScript>();
  script.ForcePower = kRocketSpeed;
  script.LifeTime = kRocketLife;
  // Neither burns more than the figures nearby: what the rocket struck has had its strike.
  script.ExplosionPrefab = Blast(kStrikes, kStrikeReach, 0.8f, "rocket/boom");
  script.ExplosionPrefab2 = Blast(kStrikes, kFlightEndReach, 0.9f, "rocket/boom_ice", true);
  script.Islevel2 = place.isIce;
  script.HolePrefab = BuildHole;
}

Builder PickUp(bool isRocket) {
  return [isRocket](Object& item) {
    item.SetName(isRocket ? "Ammo" : "HealthPack").SetLayer(isRocket ? kPickUps : kHealth).SetOrder(Order::kItems);
    item.SetTag(isRocket ? RocketTags::kRocket : RocketTags::kPlane);
    // A rocket pick-up is solid and is taken in RocketPlayer's OnContactEnter, whereas health is a
    // trigger and is taken in OnTriggerEnter. Changing either shape would leave its tag waiting in
    // the wrong handler.
    isRocket ? item.Circle(kPickUpRadius) : item.CircleTrigger(kPickUpRadius);
    item.AddChild("Glow").Sprite("ui/glow", isRocket ? Color::Hex(0xffd36b) : kHealthGreen).SetScale(0.7f);
    Animate(item.AddChild("Picture").Sprite(isRocket ? "rocket/pickup" : "rocket/health"), Motion::Float);
    item.Add<BirdSizeScript>().NeedSize = 1;
    AmmoScript& script = item.Add<AmmoScript>();
    script.IsRocket = isRocket;
    script.DestroyEffect = [isRocket](Vec2 at) {
      Effects::Poof(at, isRocket ? Color::Hex(0xffe7a8) : Color::Hex(0xd7ffd9), 0.6f);
    };
  };
}

enum class BoxKind { Plain, Tnt, Nitro };

Builder Crate(BoxKind kind, const Place& place) {
  return [kind, &place](Object& box) {
    box.SetName(kind == BoxKind::Plain ? "Box" : kind == BoxKind::Tnt ? "TNT" : "Nitro");
    // The three kinds share this tag. A rocket's strike and a figure's touch both use it to find
    // the BoxScript, and bots search by it for a lit TNT to flee.
    box.SetTag(RocketTags::kButton).SetLayer(kBoxes).SetOrder(Order::kItems);
    box.Box(Vec2(kBoxSide));
    box.AddChild("Shadow", {0.05f, -0.32f}).SetUpright().Sprite("fx/shadow").SetScale({0.9f, 0.4f});
    Object& look = box.AddChild("Look");
    look.Sprite(kind == BoxKind::Plain ? Art(place, "box") : kind == BoxKind::Tnt ? "rocket/tnt" : "rocket/nitro");
    box.Add<BirdSizeScript>().NeedSize = 1;
    BoxScript& script = box.Add<BoxScript>();
    script.IsTNT = kind == BoxKind::Tnt;
    if (script.IsTNT) {
      // Only a TNT gets an animator. The pulses swell from 1.12 to 1.35 as the fuse runs, and the
      // clip finds its targets by the child names "Look" and "Look/Spark", which must match the
      // names given here.
      script.Anim = box.Add<Animator>().Add(
          Clip(BoxScript::kFuseClip, BoxScript::kFuse)
              .Scale("Look", {{0, 1},         {0.15f, 1.12f}, {0.3f, 1},      {0.45f, 1.12f}, {0.6f, 1},
                              {0.75f, 1.15f}, {0.9f, 1},      {1.05f, 1.15f}, {1.2f, 1},      {1.35f, 1.18f},
                              {1.5f, 1},      {1.65f, 1.2f},  {1.8f, 1},      {1.95f, 1.22f}, {2.1f, 1},
                              {2.25f, 1.25f}, {2.4f, 1},      {2.55f, 1.3f},  {2.7f, 1},      {2.9f, 1.35f}})
              .Opacity("Look/Spark", {{0, 1}, {2.9f, 1}}));
      // Starts invisible, and the fuse clip raises its opacity to 1 once it plays.
      look.AddChild("Spark", {0.22f, 0.42f}).SetOpacity(0).Sprite("fx/spark", Color::Hex(0xffd36b));
    }
    const bool bursts = kind != BoxKind::Plain;
    // Bots read this flag to hold their fire near such a box and to walk round it; a plain box
    // does not stop them.
    script.Bursts = bursts;
    // A plain box is given the nitro's reach as well, but its DestroyEffect returns before using
    // it.
    const float reach = kind == BoxKind::Tnt ? kTntReach : kNitroReach;
    const Builder blast = Blast(kBlasts, reach, reach * 0.9f, kind == BoxKind::Tnt ? "rocket/tnt" : "rocket/nitro");
    const std::vector<Color> splinters = place.isIce ? std::vector{Color::Hex(0xdff4ff), Color::Hex(0x9fd3f0), kWhite}
                                                     : std::vector{Color::Hex(0xd9a35e), Color::Hex(0x9a6737), kWhite};
    // Everything is captured by value, as the effect runs long after this builder has returned.
    // The blast goes on kBlasts, which meets figures, boxes and mummies, so one burst can reach a
    // neighbouring box too.
    script.DestroyEffect = [bursts, blast, splinters, reach](Vec2 at) {
      Effects::Shards(at, splinters);
      if (!bursts) {
        Effects::Dust(at, kWhite.WithAlpha(0.8f));
        PlaySound("rocket/crate", 0.6f, RandomLook().Float(0.9f, 1.1f));
        return;
      }
      Scene::Current().Spawn(blast, at);
      AddScorch(at, reach);
    };
  };
}

void AddSpawners(Scene& scene, RocketGameController& controller, const Place& place, std::vector<Vec2> ammoPlaces,
                 std::vector<Vec2> boxPlaces) {
  // Both spawners are made inactive and handed to the controller, because pick-ups and boxes are
  // to appear only once play has started, not during the lesson.
  AmmoSpawner& ammo = scene.Add("AmmoSpawner").SetActive(false).Add<AmmoSpawner>();
  ammo.Points = SpawnPoints(std::move(ammoPlaces));
  ammo.Rocket = PickUp(true);
  ammo.Health = PickUp(false);
  controller.AmmoSpawner = ammo.Self();

  BoxSpawner& boxes = scene.Add("BoxSpawner").SetActive(false).Add<BoxSpawner>();
  boxes.Points = SpawnPoints(std::move(boxPlaces));
  boxes.Box = Crate(BoxKind::Plain, place);
  boxes.TNT = Crate(BoxKind::Tnt, place);
  boxes.Nitro = Crate(BoxKind::Nitro, place);
  controller.BoxSpawner = boxes.Self();

  // The temple's floor cannot open, so its spawners keep their default test.
  if (!place.isIce) return;
  // A point counts as open ground when no active obstacle trigger lies within 0.32 units of it.
  // Obstacles stay on over broken plates, so nothing new is placed over water. It captures
  // nothing, so both spawners can keep a copy.
  const auto isOpenAt = [](Vec2 at) {
    return Physics::OverlapCircle(at, kPickUpRadius, {.layers = MaskOf(kNavOnly)}).empty();
  };
  ammo.IsOpenAt = isOpenAt;
  boxes.IsOpenAt = isOpenAt;
}

/// The walls of the arena with their doorways, the bars across these and the tunnels behind, all tagged for rockets
/// to bounce off. A wall is a row of blocks.
void AddWalls(Scene& scene, const Place& place) {
  const std::string block = Art(place, "block");
  constexpr float kBlock = 0.6f;
  const auto wall = [&](Vec2 from, Vec2 to) {
    // Adding the thickness on both axes gives a flat line its depth and also lengthens the box by
    // 0.275 at each end, which closes the corners.
    const Vec2 middle = (from + to) / 2.f, size = glm::abs(to - from) + Vec2(kWallThick);
    scene.Add("Wall", middle).SetTag(RocketTags::kGround).Box(size);
    // A top piece 6.75 long gives 6.75 / 0.6 = 11.25, so 11 steps and 12 blocks about 0.61 apart.
    // The least of 1 keeps a very short wall from dividing by zero in the loop.
    const int blocks = std::max(1, static_cast<int>(std::round(Length(to - from) / kBlock)));
    for (int i = 0; i <= blocks; ++i) {
      scene.Add("Block", Lerp(from, to, static_cast<float>(i) / blocks)).Sprite(block, Order::kGround + 4);
    }
  };
  // The middle lines of the walls: half a thickness outside the arena, so that their inner faces
  // lie exactly on kArena.
  const Vec2 lo = kArena.min - kWallThick / 2, hi = kArena.max + kWallThick / 2;
  // Each piece stops half a thickness short because its box reaches that much further. At the
  // sides, 0.75 + 0.275 = 1.025, and the box comes back to 0.75, leaving the full 1.5 open.
  const float sideGap = kSideDoor / 2 + kWallThick / 2, endGap = kEndDoor / 2 + kWallThick / 2;
  // The four sides, each in two pieces either side of its doorway.
  wall({lo.x, hi.y}, {-endGap, hi.y});
  wall({endGap, hi.y}, {hi.x, hi.y});
  wall({lo.x, lo.y}, {-endGap, lo.y});
  wall({endGap, lo.y}, {hi.x, lo.y});
  wall({lo.x, lo.y}, {lo.x, kCentre.y - sideGap});
  wall({lo.x, kCentre.y + sideGap}, {lo.x, hi.y});
  wall({hi.x, lo.y}, {hi.x, kCentre.y - sideGap});
  wall({hi.x, kCentre.y + sideGap}, {hi.x, hi.y});

  // The tunnels: unseen walls along them, and a dark floor. They lie symmetric about the origin, where rockets wrap.
  for (const float side : {-1.f, 1.f}) {
    for (const float edge : {-1.f, 1.f}) {
      // The same offset as the doorway's pieces, so the tunnel walls at y 0.625 and -1.425 carry
      // on from the door's edges without a step for a rocket to catch on.
      const float y = kCentre.y + edge * (kSideDoor / 2 + kWallThick / 2);
      scene.Add("Tunnel", {side * (hi.x + kTunnelOut) / 2, y})
          .SetTag(RocketTags::kGround)
          .Box({kTunnelOut - hi.x, kWallThick});
      const float x = edge * (kEndDoor / 2 + kWallThick / 2);
      // The arena is not centred on the origin in height, so the two tunnels differ: the upper
      // runs from 3.425 to 8.4, 4.975 long, and the lower from -4.225 to -8.4, 4.175 long.
      const float from = side > 0 ? hi.y : lo.y;
      scene.Add("Tunnel", {x, (from + side * kTunnelUp) / 2})
          .SetTag(RocketTags::kGround)
          .Box({kWallThick, kTunnelUp - std::abs(from)});
    }
    scene.Add("TunnelFloor", {side * (hi.x + kTunnelOut) / 2, kCentre.y})
        .SetOrder(Order::kGround + 1)
        .Sprite(Art(place, "tunnel"))
        .SetScale({(kTunnelOut - hi.x) / 2, kSideDoor / 2});
    // Turned by 90 degrees, so the first scale is still the tunnel's length and the second its
    // width.
    scene.Add("TunnelFloor", {0, ((side > 0 ? hi.y : lo.y) + side * kTunnelUp) / 2})
        .SetOrder(Order::kGround + 1)
        .SetRotation(90)
        .Sprite(Art(place, "tunnel"))
        .SetScale({(kTunnelUp - std::abs(side > 0 ? hi.y : lo.y)) / 2, kEndDoor / 2});
  }

  // The bars across the doorways hold the figures in and let rockets through.
  const struct {
    Vec2 at;
    float rotation;
    float across;
  } gates[] = {{{0, hi.y}, 0, kEndDoor},
               {{0, lo.y}, 0, kEndDoor},
               {{lo.x, kCentre.y}, 90, kSideDoor},
               {{hi.x, kCentre.y}, 90, kSideDoor}};
  for (const auto& gate : gates) {
    // The bars are 0.1 wider than the doorway and so run 0.05 into the wall at each side, leaving
    // no slit. The kGates layer meets only figures, which is why rockets pass.
    Object& bars = scene.Add("Gate", gate.at).SetLayer(kGates).Box({gate.across + 0.1f, kWallThick * 0.6f});
    bars.SetRotation(gate.rotation);
    bars.AddChild("Bars").SetOrder(Order::kGround + 5).Sprite("rocket/gate").SetScale({gate.across / 1.6f, 1});
  }

  RocketTeleporter& wrap = scene.Add("RocketTeleporter").Add<RocketTeleporter>();
  wrap.offset = kTeleportOffset;
  // RocketPlayer names each fired rocket "Rocket" followed by the figure's own name, so this word
  // and that one have to change together.
  wrap.rocketName = "Rocket";
}

RocketPlayer& BuildFigure(Object& object, Seat seat, const Place& place, const Ref<Object>& healthBar,
                          const Ref<Object>& healthLine, const std::vector<Ref<Object>>& waypoints) {
  RocketPlayer& player = AddWalker<RocketPlayer>(object, seat, kFigureRadius);
  const bool isBot = Lineup::Current().IsBot(seat);
  object.SetLayer(kFigures);
  // A bot's 5 is only a base that its pace is scaled from: roaming at 0.7 makes 3.5 units a
  // second, close to the human's 3.6.
  player.MoveSpeed = isBot ? kBotSpeed : kHumanSpeed;
  player.IsLevelice = place.isIce;
  player.HealthBar = healthBar;
  player.HealthLine = healthLine;
  // Runs at each shot. It refers to place instead of copying it, which holds because both places
  // are static.
  player.RocketPrefab = [&place](Object& rocket) { BuildRocket(rocket, place); };
  player.DeathPrefab = [](Object& blast) {
    // Has no collider or damaging tag, so a figure's end hurts nobody nearby; the object lives
    // just long enough to start the effects.
    blast.SetName("Remains");
    Effects::Explosion(blast.Position(), 1.1f);
    PlaySound("rocket/boom", 0.8f);
    AddScorch(blast.Position(), 1);
    blast.DestroyAfter(0.1f);
  };
  player.HitControllerObject = AddKnockDown(object, seat);
  // Hidden until a pick-up is taken. The fired rocket spawns at this child's position and
  // rotation, and 0.75 less the radii 0.33 and 0.16 leaves 0.26 units between it and its owner.
  player.MyRocket = object.AddChild("MyRocket", {kRocketAhead, 0}).SetActive(false).SetOrder(Order::kActors);
  player.MyRocket->Sprite("rocket/rocket");
  if (place.isIce) player.DustColor = kWhite.WithAlpha(0.9f);
  // A human gets no sensors, so CheckRocket and CheckPlayer stay empty for one and their users
  // must test them first.
  if (isBot) {
    GameObjectSens& figures = object.Add<GameObjectSens>();
    figures.CheckLayers = MaskOf(kFigures);
    figures.checkRadius = kSeeFigures;
    // The bot is itself on kFigures, and without this it could sense its own body as the nearest
    // target.
    figures.IgnoreOwnBody = true;
    player.CheckPlayer = figures;
    GameObjectSens& pickUps = object.Add<GameObjectSens>();
    // Only a starting value: RocketPlayer::OnFrame sets it anew each frame from RocketLayers,
    // adding HealthLayers once health is 50 or less.
    pickUps.CheckLayers = MaskOf(kPickUps);
    player.RocketLayers = MaskOf(kPickUps);
    player.HealthLayers = MaskOf(kHealth);
    pickUps.checkRadius = kSeePickUps;
    player.CheckRocket = pickUps;
  }
  // IsLevelice and PathScript go together for a bot: on the ice its thinking uses the agent
  // without testing for one. Temple bots have none and move directly.
  if (isBot && place.isIce) {
    PathAgent& agent = object.Add<PathAgent>();
    agent.MaxSpeed = kIceBotSpeed;
    agent.TurnSpeed = 0;  // The figure turns itself: along its way, or to aim.
    // Stays off until the bot's SmartSensor gives it a target and enables it; StopAgent turns it
    // off again whenever the bot may not move.
    agent.SetEnabled(false);
    player.PathScript = agent;
    // Each bot has its own copy of the list. When a plate breaks, its waypoint is destroyed, and
    // the bot's OnFrame drops the empty references from its working list.
    player.WayPoints = waypoints;
  }
  if (place.isIce) {
    IceGameWaterSplash& water = object.Add<IceGameWaterSplash>();
    // With IsPlayer set, touching the water first calls WaterDeath, which puts the figure out of
    // the round, and then the figure shrinks and is destroyed with a splash.
    water.IsPlayer = true;
    water.RP = player;
    water.WaterSplash = [](Vec2 at) {
      Effects::Splash(at, Color::Hex(0x8fd3f4));
      PlaySound("fx/splash", 0.9f);
    };
  }
  return player;
}

/// Each seat's health, in a row at the top: the plates, and the bars in them.
std::pair<PerSeat<Ref<Object>>, PerSeat<Ref<Object>>> AddHealthLines(RoundKit& kit) {
  Object& row = AddRect(kit.Hud(), "HealthLines", {{0, -60}, {1200, 96}, Anchor::kTop}).With<RowLayout>(16);
  PerSeat<Ref<Object>> plates, bars;
  for (Seat seat : kSeats) {
    // The position is left empty because the row's layout places the plates side by side.
    Object& plate = AddImage(row, "HealthLine" + NameOf(seat), {{}, {262, 90}}, "ui/pill", Theme::kNight).Self();
    Image& head = AddImage(plate, "Head", {{-88, 2}, Vec2(70)}, "figure/head");
    head.Paint = ColorOf(seat);
    AddImage(head.Self(), "Face", {{4, -2}, Vec2(46)}, "figure/face_fierce");
    bars[seat] = AddBar(plate, "Bar", {{34, 0}, {160, 34}}, ColorOf(seat)).Self();
    plates[seat] = plate;
    kit.ShowWithSeat(seat, plate);
  }
  kit.AddTopBar(row);
  // Plates come first and bars second. Both have the same type, so swapping them would still
  // compile, but the wrong object would then be filled and punched on a hit.
  return {plates, bars};
}

RocketGameController& BuildArena(Scene& scene, RoundKit& kit, const Place& place,
                                 const std::vector<Ref<Object>>& waypoints) {
  RocketGameController& controller = kit.AddController<RocketGameController>();
  kit.AddTutorial(Keys::kRocketTutorial, LessonPage({
                                             {"rocket/lesson_pick", "rocket.lesson.pick"},
                                             {"rocket/lesson_fire", "rocket.lesson.fire"},
                                             {"rocket/lesson_boxes", "rocket.lesson.boxes"},
                                         }));
  RocketLayers::SetUp();
  const auto [plates, bars] = AddHealthLines(kit);
  const PerSeat<Vec2> places = DrawBotPlaces(CornerPlaces({6.2f, 2.55f}, kCentre));
  // Captures locals such as bars and plates by reference, so it may be called only while
  // BuildArena is still running.
  kit.AddPlayers({places}, [&](Object& object, Seat seat) -> SeatPlayer& {
    return BuildFigure(object, seat, place, bars[seat], plates[seat], waypoints);
  });
  AddWalls(scene, place);
  scene.Add("Outside").SetOrder(Order::kBackdrop).With<TiledSprite>(Art(place, "outside"));
  // On the lake the plates of thin ice are the floor.
  if (!place.isIce) scene.Add("Floor", kCentre).Sprite(Art(place, "floor"), Order::kGround);
  return controller;
}

// The spawn points, mirrored through the middle so that no corner is better off.
std::vector<Vec2> Mirrored(std::initializer_list<Vec2> half) {
  std::vector<Vec2> places;
  // Offsets are taken from the middle, and each gives two places: (-2.4, 2.5) becomes (-2.4, 2.1)
  // and (2.4, -2.9).
  for (Vec2 place : half) {
    places.push_back(kCentre + place);
    places.push_back(kCentre - place);
  }
  return places;
}

// Seven offsets make 14 places for pick-ups, and the six in the list of boxes make 12. The same
// counts hold for the lake.
const std::vector<Vec2> kTempleAmmo =
    Mirrored({{-2.4f, 2.5f}, {2.4f, 2.5f}, {-6.2f, 0.2f}, {-4.2f, -0.9f}, {-0.6f, 1.7f}, {-3, 0.4f}, {1.2f, 0.9f}});
const std::vector<Vec2> kTempleBoxes =
    Mirrored({{-4.6f, 2.4f}, {-5.2f, -1.2f}, {-1.2f, 2.6f}, {-2.2f, -0.5f}, {0.4f, -1.5f}, {4.2f, 1.5f}});
const std::vector<Vec2> kLakeAmmo =
    Mirrored({{-2.4f, 2.5f}, {2.4f, 2.5f}, {-6.3f, 0.3f}, {-4.2f, -0.8f}, {-0.7f, 1.2f}, {-2.6f, 0.4f}, {1.4f, 0.7f}});
const std::vector<Vec2> kLakeBoxes =
    Mirrored({{-4.8f, 2.4f}, {-6.3f, 0}, {-1.3f, 2.5f}, {-3.3f, -1.6f}, {0.6f, -1.4f}, {4.4f, 1.4f}});

/// A mummy by its tomb, with its path round the courtyard; the last node is beside the tomb.
void AddMummy(Scene& scene, const Place& place, Vec2 home, std::initializer_list<Vec2> path) {
  scene.Add("Tomb", home + Vec2(0, 0.1f)).Sprite(Art(place, "tomb"), Order::kGround + 3);
  Object& nodes = scene.Add("MummyPath");
  for (Vec2 node : path) nodes.AddChild("Node", node);
  // Added after the others, so that the round closes at the tomb where the mummy set out.
  nodes.AddChild("Node", home);

  Object& mummy = scene.Add("Mummy", home).SetOrder(Order::kActors).SetLayer(kMummies);
  // Frozen in place from the start, so that figures pushing against a sleeping mummy cannot shift
  // it from its tomb.
  mummy.With<Body>(BodySettings{.mass = kMummyMass, .freezeRotation = true}).Require<Body>().SetFreezePosition(true);
  MummyParentScript& script = mummy.Add<MummyParentScript>();
  script.speed = kMummySpeed;
  script.Path = nodes;
  // The solid part that rockets strike. The tag tells RocketPrefabScript to look up through the
  // parents for the MummyParentScript and wake it, so the collider must stay beneath the mummy.
  Object& slip = mummy.AddChild("MummySlip").SetTag(RocketTags::kLine1).SetLayer(kMummies).Circle(kMummyRadius);
  slip.Add<MummySlip>().MummyParent = script;
  // The order is that of the MummyState array, which kWaking_ and kWhirling index below; moving a
  // picture means moving those too.
  const char* states[] = {"rocket/mummy_asleep", "rocket/mummy_waking", "rocket/mummy_whirl", "rocket/mummy_rest"};
  for (int i = 0; i < 4; ++i) {
    Object& state = mummy.AddChild(fmt::format("MummyState{}", i)).SetUpright();
    state.AddChild("Shadow", {0, -0.45f}).Sprite("fx/shadow").SetScale({1, 0.4f});
    state.AddChild("Picture").Sprite(states[i], place.isIce ? kFrost : kWhite);
    script.MummyState[i] = state;
  }
  Object& whirl = *script.MummyState[MummyParentScript::kWhirling];
  // The whirl has a layer of its own because it meets figures and boxes but not rockets, which fly
  // through it. Its radius of 0.52 also reaches past the 0.42 of the solid body.
  whirl.SetLayer(kWhirls).Circle(kWhirlRadius);
  whirl.Add<ActiveMummyScript>().IsSpin = true;
  // Only the picture turns, at two and a half turns a second, so the shadow and the collider's
  // object stay as they are.
  whirl.At("Picture").With<Animator>(Clip("Whirl", 0.4f).Looping().Rotation("", {{0, 0}, {0.4f, 360}}));
  whirl.AddChild("Dust")
      .SetOrder(Order::kDecals)
      .With<Particles>(ParticleStyle{.picture = "fx/puff",
                                     .colors = {Color::Hex(0xe8d2a0)},
                                     .rate = 10,
                                     .life = {0.4f, 0.6f},
                                     .speed = {0.3f, 0.8f},
                                     .radius = 0.4f,
                                     .size = {0.4f, 0.7f},
                                     .endSize = 1.6f,
                                     .fadeOut = 0.6f});
  Object& waking = *script.MummyState[MummyParentScript::kWaking_];
  // Rocks between -6 and 6 degrees, five times a second, as the sign that the whirl is about to
  // begin.
  waking.At("Picture").With<Animator>(Clip("Shake", 0.2f).Looping().Rotation("", {{0, -6}, {0.1f, 6}, {0.2f, -6}}));
}

/// Two mummies, each of which sweeps a corner on its round: nowhere is safe for long once one is awake.
void AddMummies(Scene& scene, const Place& place) {
  AddMummy(scene, place, kCentre + Vec2(-3.6f, 2.3f),
           {kCentre + Vec2(-5.6f, 0.7f), kCentre + Vec2(-5.7f, -2.2f), kCentre + Vec2(-3, -2.3f),
            kCentre + Vec2(-1.2f, 1.2f)});
  // The first mummy's home and path with both signs turned, so that the two rounds mirror each
  // other through the middle. A node changed in one needs the same change in the other.
  AddMummy(
      scene, place, kCentre + Vec2(3.6f, -2.3f),
      {kCentre + Vec2(5.6f, -0.7f), kCentre + Vec2(5.7f, 2.2f), kCentre + Vec2(3, 2.3f), kCentre + Vec2(1.2f, -1.2f)});
}

using enum Motion;

// Every piece stands beyond the walls, so the scenery never blocks a figure or a rocket within the
// arena.
constexpr Prop kDesert[] = {
    {"rocket/temple_dune", {-9.6f, 5.4f}},
    {"rocket/temple_dune", {9.4f, 5.6f}, Still, true},
    {"rocket/temple_pyramid", {-5.6f, 5.3f}},
    {"rocket/temple_pyramid", {6.1f, 5.5f}, Still, true, 0.8f},
    {"rocket/temple_palm", {-9.1f, 3.6f}, Sway},
    {"rocket/temple_palm", {9.3f, 3.1f}, Sway, true},
    {"rocket/temple_statue", {-3.2f, 4.4f}},
    {"rocket/temple_statue", {3.2f, 4.4f}, Still, true},
    {"rocket/temple_palm", {-10.6f, -1.6f}, Sway, true, 0.9f},
    {"rocket/temple_palm", {10.7f, 1.3f}, Sway, false, 0.95f},
    {"rocket/temple_cactus", {-9.4f, -4.3f}},
    {"rocket/temple_cactus", {9.6f, -3.9f}, Still, true},
    {"rocket/temple_dune", {-4.6f, -5.7f}, Still, true},
    {"rocket/temple_dune", {5.2f, -5.8f}},
    {"rocket/temple_cactus", {-11.2f, 4.9f}, Still, false, 0.8f},
    {"rocket/temple_cactus", {11.3f, -5.5f}, Still, true, 0.85f},
    {"rocket/temple_pot", {-2.5f, -5.2f}},
    {"rocket/temple_pot", {2.7f, -5.3f}, Still, true},
};

void BuildTemple(Scene& scene) {
  RoundKit kit(scene, {.game = "rocket", .goal = kTemple.goal, .music = kTemple.music, .ambience = kTemple.ambience});
  // No waypoints here: the temple's bots steer by their sensors alone and do not use a path.
  RocketGameController& controller = BuildArena(scene, kit, kTemple, {});
  AddSpawners(scene, controller, kTemple, kTempleAmmo, kTempleBoxes);
  AddScenery(scene, kDesert, Order::kGround + 6);

  // Two obelisks stop rockets with a bang.
  for (const float side : {-1.f, 1.f}) {
    // The tag makes a rocket burst here instead of bouncing as it does on a wall. With no layer
    // set, the pillar is on plain layer 0, which both figures and rockets meet.
    Object& obelisk = scene.Add("Obelisk", kCentre + Vec2(side * 1.7f, 0.45f * side)).SetTag(RocketTags::kLine2);
    obelisk.Circle(0.36f);
    obelisk.AddChild("Look").SetOrder(Order::kActors).Sprite("rocket/temple_obelisk");
  }
  AddMummies(scene, kTemple);

  for (const float side : {-1.f, 1.f}) {
    Object& torch = scene.Add("Torch", {side * 8.4f, 2.8f}).Sprite("rocket/temple_torch", Order::kGround + 6);
    torch.AddChild("Fire", {0, 0.55f})
        .SetOrder(Order::kGround + 7)
        .With<Particles>(ParticleStyle{.picture = "fx/flame",
                                       .colors = {Color::Hex(0xffc94a), Color::Hex(0xff7a3c)},
                                       .rate = 14,
                                       .life = {0.3f, 0.5f},
                                       .speed = {0.6f, 1.1f},
                                       .direction = 90,
                                       .spread = 25,
                                       .size = {0.35f, 0.55f},
                                       .endSize = 0.2f,
                                       .fadeOut = 0.5f,
                                       .additive = true,
                                       .prewarm = 1});
  }
  // clang-format off
  scene.Add("Sand").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xf3d9a4).WithAlpha(0.7f)}, .rate = 6, .life = {3, 5},
      .speed = {1.5f, 2.5f}, .direction = -5, .spread = 15, .area = {26, 14}, .size = {0.15f, 0.3f},
      .fadeIn = 0.2f, .fadeOut = 0.3f, .prewarm = 5});
  // clang-format on
}

/// The whole lake is thin ice: plates that break where a rocket comes down, each with a bots' waypoint that goes with
/// it.
std::vector<Ref<Object>> AddThinIce(Scene& scene) {
  std::vector<Ref<Object>> waypoints;
  for (int row = 0; row < kPlateRows; ++row) {
    for (int column = 0; column < kPlateColumns; ++column) {
      // Centres the grid: column 0 and row 0 give (0 - 4.5) * 1.5 = -6.75 and (0 - 2) * 1.5 = -3,
      // so the first plate is at (-6.75, -3.4) and the last at (6.75, 2.6).
      const Vec2 at =
          kPlatesCentre + Vec2((column - (kPlateColumns - 1) / 2.f) * kPlate, (row - (kPlateRows - 1) / 2.f) * kPlate);
      // At 0.96 of its size the trigger is 1.44 across and leaves 0.06 between neighbours, so a
      // hole well inside one plate does not touch the next.
      Object& plate = scene.Add("IcePlatform", at).SetLayer(kIce).BoxTrigger(Vec2(kPlate * 0.96f));
      Object& look = plate.AddChild("Look").Sprite("rocket/lake_plate", Order::kGround + 2);
      // Quarter turns that step along rows and columns, so that neighbours do not show the same
      // picture the same way up.
      look.SetRotation(90.f * ((row + column) % 4));
      // The tag is what IceGameWaterSplash waits for. It starts inactive, or figures would drown
      // on whole ice.
      Object& water = plate.AddChild("Water").SetActive(false).SetTag(RocketTags::kBall).SetLayer(kWater);
      water.BoxTrigger(Vec2(kWaterSide));
      water.AddChild("Look").Sprite("rocket/lake_hole", Order::kGround + 1);
      // The bots' ways keep clear of more than the whole plate.
      Object& obstacle = plate.AddChild("Obstacle").SetLayer(kNavOnly).BoxTrigger(Vec2(kPlate + 0.2f));
      // It reaches 0.1 beyond the plate on each side. The script turns it off soon after the start
      // and on again when the ice breaks, so whole plates can be walked on.
      obstacle.Add<NavObstacle>();

      RocketIcePlatformScript& script = plate.Add<RocketIcePlatformScript>();
      // Only this trigger is switched off at a break, not the plate itself, which must stay active
      // for its script and for the water and obstacle beneath it.
      script.ActiveCollider = plate.Require<Collider>();
      script.MyImage = look;
      script.EmptyCollider = water;
      script.ObstacleObject = obstacle;
      script.BreakSound = {"rocket/ice1", "rocket/ice2"};
      script.DestroyEffect = [](Vec2 where) {
        Effects::Shards(where, {Color::Hex(0xe6f7ff), Color::Hex(0xa9dcf5), kWhite});
        Effects::Splash(where, Color::Hex(0x8fd3f4));
      };
      // Made in the scene instead of under the plate, and destroyed by the plate's script when the
      // ice goes.
      Object& waypoint = scene.Add("WayPoint", at);
      script.WayPoint = waypoint;
      waypoints.emplace_back(waypoint);
    }
  }
  return waypoints;
}

// Like the desert's pieces, these stand outside the walls and take no part in play.
constexpr Prop kShore[] = {
    {"rocket/lake_bank", {-9.4f, 5.5f}},
    {"rocket/lake_bank", {-3.4f, 5.7f}, Still, true},
    {"rocket/lake_bank", {3.1f, 5.5f}},
    {"rocket/lake_bank", {9.2f, 5.7f}, Still, true},
    {"rocket/lake_pine", {-10.4f, 4.6f}, Sway},
    {"rocket/lake_pine", {-6.8f, 5.2f}, Sway, true, 0.85f},
    {"rocket/lake_pine", {6.6f, 5}, Sway, false, 0.9f},
    {"rocket/lake_pine", {10.5f, 4.4f}, Sway, true},
    {"rocket/lake_igloo", {-4.6f, 4.5f}},
    {"rocket/lake_snowman", {4.4f, 4.4f}, Sway},
    {"rocket/lake_pine", {-10.8f, -1.5f}, Sway, true, 0.9f},
    {"rocket/lake_pine", {10.9f, 1.2f}, Sway, false, 0.95f},
    {"rocket/lake_bank", {-7.4f, -5.6f}, Still, true},
    {"rocket/lake_bank", {7.2f, -5.7f}},
    {"rocket/lake_pine", {-10.2f, -4.6f}, Sway},
    {"rocket/lake_pine", {10.1f, -4.3f}, Sway, true, 0.9f},
    {"rocket/lake_penguin", {-2.6f, -5.3f}, Sway},
    {"rocket/lake_penguin", {2.8f, -5.4f}, Sway, true},
};

void BuildLake(Scene& scene) {
  RoundKit kit(
      scene, {.game = "rocket", .goal = kLake.goal, .music = kLake.music, .ambience = kLake.ambience, .wintry = true});
  // Must come before BuildArena, which gives the waypoints to the bots as it builds them.
  const std::vector<Ref<Object>> waypoints = AddThinIce(scene);
  RocketGameController& controller = BuildArena(scene, kit, kLake, waypoints);
  AddSpawners(scene, controller, kLake, kLakeAmmo, kLakeBoxes);
  AddScenery(scene, kShore, Order::kGround + 6);
  AddMummies(scene, kLake);
  // Walls and pillars on layer 0, boxes, gates and the obstacles over broken ice block a way.
  // Figures and mummies are not listed, so paths do not bend round them.
  constexpr LayerMask kNavLayers = MaskOf(0, kBoxes, kGates, kNavOnly);
  scene.Add("NavGrid").Add<NavGrid>(
      NavSettings{.area = kArena, .clearance = kWariness, .cell = 0.15f, .layers = kNavLayers});
  for (const float side : {-1.f, 1.f}) {
    // Stands where the temple has its obelisks and stops rockets in the same manner. Being on
    // layer 0, it is also in the navigation mask, so bots walk round it.
    Object& snowman = scene.Add("Snowman", kCentre + Vec2(side * 1.7f, 0.45f * side)).SetTag(RocketTags::kLine2);
    snowman.Circle(0.36f);
    snowman.AddChild("Look").SetOrder(Order::kActors).Sprite("rocket/lake_snowman");
  }
  // clang-format off
  scene.Add("Snowfall", {0, 7.5f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "snowball/flake", .rate = 8, .life = {7, 10}, .speed = {0.5f, 0.9f}, .direction = -100, .spread = 25,
      .area = {26, 0.5f}, .size = {0.5f, 1.0f}, .rotation = {0, 360}, .spin = {-60, 60}, .drift = {0.25f, 0},
      .fadeIn = 0.05f, .fadeOut = 0.2f, .prewarm = 9});
  // clang-format on
}

}  // namespace

// Ties each scene's name to the function that fills it; both run with the same controller and
// rules.
std::vector<SceneEntry> RocketScenes() { return {{"RocketGame", BuildTemple}, {"RocketGame2", BuildLake}}; }

}  // namespace tumbrelin
