/*
 * Builds the fishing round in code: BuildPond lays out the scene, and FishingScenes offers it by
 * name. Fish, Jelly and Pop return builders that the object pool runs, while BuildRod is called
 * for a seat by the round kit and fills in the links that FishingPlayer uses at run time. The
 * parts find one another by tag, layer, child name and clip name, so a string changed here has to
 * change in the scripts too. The exits must be in the spawner before the shy fish are added, as
 * they take their list from it.
 */
#include "minigames/aiming/fishing/fishing_scene.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/object_poller.h"
#include "core/minigame/props/paths.h"
#include "core/minigame/scrolling_water.h"
#include "core/minigame/sprite_copies.h"
#include "core/session/palette.h"
#include "core/session/seat_corners.h"
#include "minigames/aiming/fishing/fish.h"
#include "minigames/aiming/fishing/fish_spawner.h"
#include "minigames/aiming/fishing/fishing_game_controller.h"
#include "minigames/aiming/fishing/fishing_player.h"
#include "minigames/aiming/fishing/fishing_tags.h"
#include "minigames/aiming/fishing/hook.h"
#include "minigames/aiming/fishing/jelly_fish.h"
#include "minigames/aiming/fishing/shy_fish.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 60;  // seconds

// Layers, each meeting only what it must.
constexpr int kFishLayer = 12, kJellyLayer = 13, kHookLayer = 14, kHookTouchLayer = 15, kBoatLayer = 16,
              kExitLayer = 17, kShyFishLayer = 18;

// The boats, in units. Each rod turns about the fisher's hands, a little above the hull; the hands stand as far from
// the middle of the water, where the fish swim, in every corner, so that no boat's rod reaches more fish than
// another's.
constexpr Vec2 kWaterMiddle{0, -0.15f};
constexpr Vec2 kHandsAt{5.8f, 2.0f};  // from the middle of the water
constexpr float kHandHeight = 0.55f;
constexpr float kBoatReach = 1.3f;  ///< Of the circle in which a fish counts as in the boat, round the hands.
constexpr float kRodReach = 1.15f;
constexpr float kFisherScale = 0.95f;
constexpr Vec2 kSheenOffset{0.04f, -0.2f};  // units from a thing on the water to its sheen

// The cast.
constexpr float kFlightTime = 0.6f;  // seconds
constexpr float kHookRadius = 0.3f;  // units
// More than FishingPlayer::kBotFarthest, 10, so that a bot already turns towards a fish that is
// still too far off to charge for.
constexpr float kBotSight = 11;      // units

// The fish.
constexpr int kStartCount = 10;
// A fish calls its replacement before its own object is free again: at an exit within the same
// call, in a boat a second earlier, while it leaps and lies on the deck. The pool has to hold
// those as well as the ones swimming.
constexpr int kFishPool = 30;  ///< Well over the fish in the water, so that a fish in play is never taken back.
constexpr int kJellyPool = 3;  ///< A jellyfish calls the next before it goes.
constexpr int kPopPool = 6;
/// Fish that flee jellyfish and follow no hook, in the pond from the start.
constexpr Vec2 kShyFishAt[] = {{-2.2f, 1.6f}, {2.4f, -1.8f}};
constexpr float kShyDart = 2.5f;      ///< Units a second of a shy fish's flight, which keeps it in the pond.
constexpr float kFishRadius = 0.3f;   // units
constexpr float kFishSight = 1.6f;    ///< How far off a fish notices a hook.
// A fish that touches an exit leaves at once, even while it still wanders, and the jellyfish's
// exits count too. The circles meet at 0.45 + 0.3 = 0.75 units, so no place where fish appear may
// be nearer than that to an exit; the closest now is the waypoint (1.4, 2.6), 0.85 units from the
// exit at (1, 3.35).
constexpr float kExitRadius = 0.45f;  // units

// Where the fish swim, between the boats.
constexpr Vec2 kWaypoints[] = {
    {-4.2f, -2.9f}, {-1.4f, -2.9f}, {1.4f, -2.9f}, {4.2f, -2.9f}, {-4.2f, -1.0f}, {-1.4f, -1.0f},
    {1.4f, -1.0f},  {4.2f, -1.0f},  {-4.2f, 0.9f}, {-1.4f, 0.9f}, {1.4f, 0.9f},   {4.2f, 0.9f},
    {-4.2f, 2.6f},  {-1.4f, 2.6f},  {1.4f, 2.6f},  {4.2f, 2.6f},
};
// Lily pads that fish come out from under, midway between the boats above and below, and others under which they
// leave, one before each boat: so that every boat is as near to where fish come and go as every other.
constexpr Vec2 kFishComeAt[] = {{0, 3.1f}, {0, -3.4f}};
constexpr Vec2 kFishLeaveAt[] = {{-2.8f, 3.0f}, {2.8f, 3.0f}, {-2.8f, -3.3f}, {2.8f, -3.3f}};
// The jellyfish cross between the reed beds at the top and the bottom, each from a start to its own destination.
constexpr Vec2 kJellyFrom[] = {{-1.0f, 3.35f}, {1.0f, -3.75f}};
// Paired with kJellyFrom by index: the first jellyfish lane runs straight down at x = -1, the
// second straight up at x = 1. AddPaths puts an exit on each of these points.
constexpr Vec2 kJellyTo[] = {{-1.0f, -3.75f}, {1.0f, 3.35f}};

// The navigation grid covers this area too. The waypoints, starts and exits above all lie inside
// it, between y = -3.75 and y = 3.35; keep new ones within it.
constexpr Bounds kPond{{-10.4f, -4.3f}, {10.4f, 3.9f}};
constexpr float kPondCorner = 1.6f;

using enum Motion;

constexpr Prop kBanks[] = {
    {"hammer/tree", {-10.2f, 5.4f}, Sway},
    {"hammer/tree", {-6.6f, 5.6f}, Sway, true},
    {"hammer/tree", {6.8f, 5.5f}, Sway},
    {"hammer/tree", {10.4f, 5.3f}, Sway, true},
    {"hammer/bush", {-4.4f, 4.5f}, Sway},
    {"hammer/bush", {4.6f, 4.45f}, Sway, true},
    {"hammer/bush", {-8.6f, 4.35f}, Sway, true},
    {"hammer/bush", {8.7f, 4.4f}, Sway},
    {"hammer/tree", {-11.8f, 2.0f}, Sway},
    {"hammer/tree", {11.9f, -1.0f}, Sway, true},
    {"hammer/bush", {-11.6f, -2.4f}, Sway, true},
    {"hammer/bush", {11.7f, 2.3f}, Sway},
    {"hammer/bush", {-6.2f, -5.05f}, Sway},
    {"hammer/bush", {-3.2f, -5.2f}, Sway, true},
    {"hammer/bush", {3.4f, -5.15f}, Sway},
    {"hammer/bush", {6.4f, -5.05f}, Sway, true},
    {"hammer/tree", {-9.8f, -6.4f}, Sway},
    {"hammer/tree", {9.9f, -6.5f}, Sway, true},
    {"hammer/tree", {-1.6f, -6.8f}, Sway, true},
    {"hammer/tree", {2.2f, -6.9f}, Sway},
    {"hammer/flowers", {-7.6f, 4.6f}},
    {"hammer/flowers", {7.4f, -4.8f}, Still, true},
};

// Over the fish, under the boats.
constexpr Prop kPads[] = {
    {"fishing/lily", {-2.8f, 3.0f}, Float},
    {"fishing/lily", {2.8f, 3.0f}, Float, true},
    {"fishing/lily", {-2.8f, -3.3f}, Float, true},
    {"fishing/lily", {2.8f, -3.3f}, Float},
    {"fishing/lily", {0, 3.1f}, Float, true},
    {"fishing/lily", {0, -3.4f}, Float},
    {"fishing/lily_small", {-4.3f, 3.35f}, Float},
    {"fishing/lily_small", {4.2f, -3.7f}, Float, true},
    {"fishing/lily_small", {-0.1f, -1.6f}, Float},
    {"fishing/lily_small", {0.3f, 1.8f}, Float, true},
    {"fishing/reeds", {-1.0f, 3.45f}, Sway, false, 0.6f},
    {"fishing/reeds", {1.05f, 3.4f}, Sway, true, 0.6f},
    {"fishing/reeds", {-1.05f, -3.65f}, Sway, true, 0.6f},
    {"fishing/reeds", {1.0f, -3.7f}, Sway, false, 0.6f},
};

constexpr Prop kLife[] = {
    {"fishing/duck", {-5.2f, -3.5f}, Float},
    {"fishing/duck", {5.3f, 3.2f}, Float, true},
    {"fishing/dragonfly", {-3.6f, 1.6f}, Swim},
    {"fishing/dragonfly", {3.9f, -1.8f}, Swim},
};

// Switches off every pair that involves one of the pond's layers, then switches on the five that
// matter. The order counts, as the first loop would wipe out pairs set before it. Fish and hook
// are not among the five, because a fish finds the hook through its sensor's layer mask. The shy
// fish's layer is in no pair, so neither boats nor exits take them.
void SetLayers() {
  constexpr int kLayers[] = {kFishLayer, kJellyLayer, kHookLayer,   kHookTouchLayer,
                             kBoatLayer, kExitLayer,  kShyFishLayer};
  for (int a : kLayers) {
    for (int b = 0; b < 32; ++b) Physics::SetLayersCollide(a, b, false);
  }
  for (const auto& [a, b] :
       {std::pair{kFishLayer, kBoatLayer}, std::pair{kFishLayer, kExitLayer}, std::pair{kJellyLayer, kExitLayer},
        std::pair{kJellyLayer, kHookLayer}, std::pair{kHookTouchLayer, kBoatLayer}}) {
    Physics::SetLayersCollide(a, b, true);
  }
}

// The components that both kinds of fish wire into their own scripts.
struct FishParts {
  Ref<PathAgent> agent;
  Ref<Animator> anim;
  Ref<SpriteRenderer> look;
};

// Gives a pooled or a shy fish its body, picture, shadow and path agent. moveFishScript looks up
// "Shade" and plays the swimming clip by name, so both names must stay as they are there.
FishParts AddFishParts(Object& fish, int layer) {
  fish.SetLayer(layer).SetOrder(Order::kItems);
  fish.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(kFishRadius);
  fish.AddChild("Shade", {0.12f, -0.16f}).SetOrder(Order::kItems - 5).Sprite("fishing/fish_shade");
  Object& look = fish.AddChild("Look");
  Animator& anim = fish.Add<Animator>();
  // The wag turns the "Look" child and not the fish itself, whose own rotation is set by its
  // steering and by the leap into the boat.
  anim.Add(Clip("fishingFishMoveAnimation", 0.5f)
               .Looping()
               .Rotation("Look", Swing(-7, 7, 0.5f))
               .ScaleX("Look", Swing(1, 0.92f, 0.25f)));
  PathAgent& agent = fish.Add<PathAgent>();
  // The picture's head points up, which is why moveFishScript also takes 90 off an angle when it
  // steers by itself: a fish heading right, at angle 0, is turned to -90.
  agent.Forward = 90;
  agent.TurnSpeed = 300;
  agent.Acceleration = 8;
  return {agent, anim, look.Add<SpriteRenderer>("fishing/f1")};
}

// What is the same for each life of a pooled fish is wired here. The spawner, the controller and
// the exits are handed over by FishSpawner::SpawnFishAt at each spawn, and the waypoints are
// gathered in moveFishScript::OnCreated.
Builder Fish() {
  return [](Object& fish) {
    const FishParts parts = AddFishParts(fish, kFishLayer);
    GameObjectSens& sensor = fish.Add<GameObjectSens>();
    sensor.checkRadius = kFishSight;
    // The hook's small "Touch" circle is on a layer of its own and so stays out of this search;
    // the fish follows the hook object itself.
    sensor.CheckLayers = MaskOf(kHookLayer);
    moveFishScript& script = fish.Add<moveFishScript>();
    script.MyCol = fish.Require<Collider>();
    script.PathScript = parts.agent;
    script.Anim = parts.anim;
    script.Look = parts.look;
    script.HookObject = sensor;
  };
}

// These fish are placed directly and not drawn from the pool, so no replacement is counted for
// them. Bots ignore them as well, since neither their sight nor their ray includes this layer. The
// spawner's EndPosition must be filled before this runs.
void AddShyFish(Scene& scene, FishSpawner& spawner) {
  for (Vec2 at : kShyFishAt) {
    Object& fish = scene.Add("ShyFish", at);
    const FishParts parts = AddFishParts(fish, kShyFishLayer);
    FishTestScript& script = fish.Add<FishTestScript>();
    script.PathScript = parts.agent;
    script.Anim = parts.anim;
    script.Look = parts.look;
    script.speed = kShyDart;
    script.Spawner = spawner;
    script.EndPosition = spawner.EndPosition;
  }
}

Builder Jelly() {
  return [](Object& jelly) {
    jelly.SetTag(FishingTags::kBox).SetLayer(kJellyLayer).SetOrder(Order::kItems + 8);
    // With the hook's 0.3 this makes contact at 0.75 units between the two middles, and only while
    // the hook's own collider is on, during the reel-in.
    jelly.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(0.45f);
    jelly.AddChild("Glow").SetOrder(Order::kItems + 7).Sprite("fishing/jelly_glow");
    jelly.AddChild("Look").Sprite("fishing/jelly");
    Animator& anim = jelly.Add<Animator>();
    // One stroke, not a loop. Width and height change against each other, so that the bell seems
    // to keep its volume: 1.14 by 0.86 at 0.7 seconds, 0.86 by 1.16 at 0.9, and back to 1 by 1 at
    // the end.
    anim.Add(Clip("JellyFishAnimation", 1.15f)
                 .ScaleX("Look", {{0, 1}, {0.7f, 1.14f}, {0.9f, 0.86f}, {1.15f, 1}})
                 .ScaleY("Look", {{0, 1}, {0.7f, 0.86f}, {0.9f, 1.16f}, {1.15f, 1}})
                 .Opacity("Glow", {{0, 0.5f}, {0.8f, 1}, {1.15f, 0.5f}}));
    // clang-format off
    Particles& bubbles = jelly.AddChild("Bubbles", {0, -0.4f}).SetOrder(Order::kItems + 6).Add<Particles>(ParticleStyle{
        .picture = "fishing/bubble", .colors = {kWhite.WithAlpha(0.8f)}, .burst = 5, .rate = 7, .life = {0.6f, 1.1f},
        .speed = {0.3f, 0.8f}, .direction = -90, .spread = 70, .radius = 0.2f, .size = {0.4f, 0.8f},
        .fadeOut = 0.5f});
    // clang-format on
    bubbles.Emitting = false;
    PathAgent& agent = jelly.Add<PathAgent>();
    agent.Forward = 90;
    // No turning at all: the jellyfish stays upright, with its bubbles below it, whether its lane
    // leads up or down.
    agent.TurnSpeed = 0;
    agent.Acceleration = 12;
    JellyFishScript& script = jelly.Add<JellyFishScript>();
    script.Anim = anim;
    script.PathScript = agent;
    script.Bubles = bubbles;
    script.MoveSound = {"fishing/jelly1", "fishing/jelly2"};
  };
}

// The burst of bubbles that moveFishScript::EnterBoat takes from the pool where a fish leaves the
// water. It is drawn above the swimming fish.
Builder Pop() {
  return [](Object& pop) {
    pop.SetOrder(Order::kItems + 9);
    // clang-format off
    Particles& bubbles = pop.Add<Particles>(ParticleStyle{
        .picture = "fishing/bubble", .colors = {kWhite.WithAlpha(0.9f), Color::Hex(0xd8f4ff)}, .burst = 12,
        .life = {0.4f, 0.9f}, .speed = {0.6f, 1.8f}, .radius = 0.25f, .size = {0.4f, 1}, .drag = 2,
        .fadeOut = 0.5f});
    // clang-format on
    bubbles.Emitting = false;
    pop.Add<BubblePopScript>().Popsound = {"fishing/pop1", "fishing/pop2"};
  };
}

/// Holds the rod out in front, and bobs with the boat.
void HoldRod(Figure& figure) {
  using namespace Rig;
  // FishingPlayer starts "Cast", "Stung" and "Catch" by these names. Each of them leads back to
  // the idle clip, which loops.
  Animator& anim = figure.Anim();
  anim.Add(Clip(FigureClips::kIdle, 1.6f)
               .Looping()
               .Rotation(kFrontArm, Swing(78, 84, 1.6f))
               .Rotation(kBackArm, Swing(66, 72, 1.6f))
               .Y(kBody, Swing(0, -0.03f, 1.6f)));
  // The last keys, 80 and 70 degrees, lie within the idle swings of 78 to 84 and 66 to 72, so that
  // the arms do not jump when the idle clip takes over.
  anim.Add(FigureClips::WithFace("Cast", 0.45f, Face::Fierce)
               .Then(FigureClips::kIdle)
               .Rotation(kFrontArm, {{0, 130}, {0.12f, 60}, {0.45f, 80}})
               .Rotation(kBackArm, {{0, 120}, {0.12f, 50}, {0.45f, 70}})
               .Rotation(kHips, {{0, -8}, {0.12f, 10}, {0.45f, 0}}));
  // As long as FishingPlayer::kStingFreeze, 1.5 seconds, so that the fisher recovers just as the
  // rod can move again. The shaking itself is over after a quarter of a second; the arms stay up
  // to the end.
  anim.Add(
      FigureClips::WithFace("Stung", 1.5f, Face::Shock)
          .Then(FigureClips::kIdle)
          .X(kBody, {{0, 0}, {0.05f, 0.05f}, {0.1f, -0.05f}, {0.15f, 0.05f}, {0.2f, -0.05f}, {0.25f, 0}, {1.5f, 0}})
          .Rotation(kFrontArm, Hold(150))
          .Rotation(kBackArm, Hold(140)));
  anim.Add(FigureClips::WithFace("Catch", 0.5f, Face::Joy)
               .Then(FigureClips::kIdle)
               .Y(kBody, {{0, 0}, {0.15f, 0.18f, Ease::OutQuad}, {0.35f, 0, Ease::InQuad}})
               .Rotation(kBackArm, {{0, 70}, {0.15f, 160}, {0.5f, 70}}));
}

// Makes the seat's hook as an object of the scene, not a child of the rod, so that it does not
// swing with the rod once it is cast. It starts inactive, and FishingPlayer::OnEnabled shows it.
Object& AddHook(Scene& scene, FishingPlayer& rod, Seat seat) {
  Object& hook = scene.Add("Hook" + NameOf(seat)).SetActive(false).SetOrder(FishingPlayer::kOrderFlying);
  hook.SetLayer(kHookLayer).With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(kHookRadius);
  // A second, smaller circle that meets boats only. It is apart from the hook's main collider,
  // which is off during the flight, so a hook can still run into another boat in mid-air.
  hook.AddChild("Touch").SetLayer(kHookTouchLayer).CircleTrigger(0.12f);
  SpriteRenderer& look = hook.AddChild("Look").SetUpright().Add<SpriteRenderer>("fishing/bobber");
  look.Paint = ColorOf(seat);
  // The bobber's sheen on the water is placed anew each time it is cast.
  ReflectionScript& sheen = look.Self().Add<ReflectionScript>();
  sheen.IsFishing = true;
  sheen.offset = kSheenOffset;
  hook.AddChild("Eye", {0, 0.12f});
  // clang-format off
  Particles& rings = hook.AddChild("Rings").SetOrder(Order::kItems - 4).Add<Particles>(ParticleStyle{
      .picture = "fishing/ring", .colors = {kWhite.WithAlpha(0.7f)}, .rate = 2.5f, .life = {1.1f},
      .speed = {0}, .size = {0.35f}, .endSize = 2.4f, .fadeIn = 0.1f, .fadeOut = 0.7f});
  // clang-format on
  rings.Emitting = false;
  Animator& anim = hook.Add<Animator>();
  anim.Add(Clip("HiJellyAnimation", 0.6f)
               .X("Look", {{0, 0}, {0.05f, 0.1f}, {0.1f, -0.1f}, {0.15f, 0.1f}, {0.2f, -0.1f}, {0.3f, 0}})
               .Scale("Look", {{0, 1}, {0.1f, 1.4f}, {0.6f, 1}}));
  MyHookScript& script = hook.Add<MyHookScript>();
  script.Rod = rod;
  script.Anim = anim;
  rod.MyHook = hook;
  rod.HookCollider = hook.Require<Collider>();
  // Off until FishingPlayer::MoveBack switches it on for the reel-in; until then neither fish nor
  // jellyfish may notice the hook.
  rod.HookCollider->SetEnabled(false);
  rod.HookSprite = look;
  rod.ps = rings;
  // The line ends at the bobber's eye, a little above its middle; the other end is the rod's tip,
  // set in BuildRod.
  rod.LineTransforms[1] = hook.At("Eye");
  return hook;
}

void AddAim(Object& object, FishingPlayer& rod, Seat seat) {
  // Enough dots for the longest cast. Charging adds 0.2 as long as the speed is below 10, so it
  // can end near 10.2, hence the 1.02. That flies 10.2 * 0.6 = 6.12 units, and 6.12 / 0.42 is
  // 14.57, which gives 14 + 1 = 15 dots.
  const int dots = static_cast<int>(FishingPlayer::kFullCharge * 1.02f * kFlightTime / FishingPlayer::kDotSpacing) + 1;
  Object& line = object.AddChild("AimLine", {kRodReach, 0}).SetOrder(Order::kEffects - 10);
  // ShowAim works out a dot's distance from its index among the children, so the dots must be
  // added in order, from the tip outwards, and nothing else may be put under this object.
  for (int i = 1; i <= dots; ++i) {
    line.AddChild("Dot", {FishingPlayer::kDotSpacing * static_cast<float>(i), 0})
        .Sprite("fishing/aim_dot", ColorOf(seat));
  }
  // ShowAim moves it to the landing point in the scene while the rod charges; upright, it does not
  // turn with the rod.
  Object& mark = object.AddChild("AimMark").SetUpright().SetOrder(Order::kEffects - 9);
  mark.Add<SpriteRenderer>("fishing/aim_ring").Paint = ColorOf(seat);
  mark.With<Animator>(Clip("Pulse", 0.6f).Looping().Scale("", Swing(1, 1.15f, 0.6f)));
  rod.AimLine = line;
  rod.AimMark = mark;
}

// Builds one boat round an object whose origin is the fisher's hands and whose +x axis is the rod.
// What should turn with the aim hangs straight from the object; what should stay level is made
// upright; what moves on its own, such as the hook, the line and the splash, is added to the
// scene.
SeatPlayer& BuildRod(Scene& scene, Object& object, Seat seat) {
  object.With<Body>(BodySettings{.type = BodyType::Kinematic});
  FishingPlayer& rod = object.Add<FishingPlayer>();
  // Has to agree with the starting heading in BuildPond, which uses the same test. For a left-hand
  // seat, without the side switch, the aim is held between -165 and -25 degrees, which with the 90
  // added is a heading from -75 to 65, out over the water.
  rod.PlayerSide = kSeatCorners[seat].x < 0 ? 0 : 1;
  rod.TimerCount = kFlightTime;
  rod.RodReach = kRodReach;
  rod.StartColor = kWhite;
  rod.WaterColor = Color::Hex(0x9fd8ee);
  // The ray starts at the hands, inside the boat's own circle, so the boat layer has to stay out.
  // Jellyfish are in: one in front of a fish is what the bot then measures its distance to.
  rod.RayLayers = MaskOf(kFishLayer, kJellyLayer);
  rod.PoleSound = {"fishing/reel1", "fishing/reel2"};

  // moveFishScript compares this name with the seats' boat names to learn who made the catch, and
  // then looks for the FishingPlayer among the parents. The circle must therefore stay below the
  // rod's object.
  object.AddChild(std::string(FishingTags::kBoats[seat]))
      .SetTag(FishingTags::kGround)
      .SetLayer(kBoatLayer)
      .CircleTrigger(kBoatReach);
  // Upright, so that the boat stays level while the object turns with the rod. The hull hangs
  // lower by the height of the hands.
  Object& look = object.AddChild("Look").SetUpright();
  look.AddChild("Ripple", {0, -kHandHeight - 0.25f}).SetOrder(Order::kItems + 15).Sprite("fishing/boat_ripple");
  Animate(look.At("Ripple"), Float);
  Object& hull = look.AddChild("Hull", {0, -kHandHeight}).SetOrder(Order::kActors + 2);
  hull.Add<SpriteRenderer>("fishing/hull").Paint = ColorOf(seat);
  // The hull's sheen rocks with it.
  hull.Add<ReflectionScript>().offset = kSheenOffset;
  Animate(hull, Float);
  // Fish leap to this object's position, and it is jolted when they land. Without a hull a fish
  // would just fade out, as it does at a bank.
  rod.Hull = hull;
  Figure& fisher = AddSeatFigure(object, seat, {0, -kHandHeight - 0.05f}, kFisherScale);
  HoldRod(fisher);
  rod.Fisher = fisher;

  Object& pole = object.AddChild("Rod").SetOrder(Order::kActors + 3);
  pole.AddChild("Picture").Sprite("fishing/rod");
  // Beside the rod and not below it, since the clips stretch "Rod" along x. The tip thus keeps the
  // distance of kRodReach that FishingPlayer::TipPosition reckons with, and the line stays joined
  // to the hook.
  Object& tip = object.AddChild("Tip", {kRodReach, 0}).SetOrder(Order::kActors + 4);
  rod.BigHook = tip.AddChild("BigHook").SetUpright().Sprite("fishing/hook_hang");
  rod.LineTransforms[0] = tip;
  Animator& anim = object.Add<Animator>();
  anim.Add(Clip("HookPreShoot", 0.3f).ScaleX("Rod", {{0, 1}, {0.3f, 0.9f}}).Y("Rod", {{0, 0}, {0.3f, 0.05f}}));
  // Starts at 0.9, where the charging clip ends, and overshoots to 1.12 before it settles.
  anim.Add(Clip("HookShooting", 0.35f).ScaleX("Rod", {{0, 0.9f}, {0.08f, 1.12f}, {0.35f, 1}}));
  rod.Anim = anim;

  // ShowLine places it midway between tip and hook and sets its x scale to the distance, so it
  // must not inherit the rod's turning.
  Object& handLine = scene.Add("Line" + NameOf(seat)).SetOrder(Order::kActors + 5);
  handLine.AddChild("Picture").Sprite("fishing/line", ColorOf(seat).WithAlpha(0.9f));
  rod.HandLine = handLine;
  Object& splash = scene.Add("Splash" + NameOf(seat)).SetActive(false).SetOrder(Order::kItems + 14);
  splash.AddChild("Ring").Sprite("fishing/splash_ring");
  // The ring has faded out after 1 second, while FishingPlayer hides the splash 0.3 + 1 = 1.3
  // seconds after the hook lands, or sooner if the pose is reset. The ring is therefore not cut
  // off in an ordinary cast.
  splash.With<Animator>(
      Clip("Spread", 1).Scale("Ring", {{0, 0.4f}, {1, 1.6f, Ease::OutQuad}}).Opacity("Ring", {{0, 1}, {1, 0}}));
  rod.WaterSplash = splash;
  Object& zap = object.AddChild("Zap").SetUpright().SetOrder(Order::kEffects).SetActive(false);
  zap.AddChild("Bolts", {0, 0.1f}).Sprite("fishing/zap").SetScale(1.5f);
  // Linear keys from 0 to 360 degrees join up without a hitch when the clip starts again.
  zap.With<Animator>(Clip("Crackle", 0.2f)
                         .Looping()
                         .Rotation("Bolts", {{0, 0}, {0.1f, 180, Ease::Linear}, {0.2f, 360, Ease::Linear}})
                         .Opacity("Bolts", {{0, 1}, {0.1f, 0.4f}, {0.2f, 1}}));
  rod.ElectroEffect = zap;
  AudioSource& reel = object.AddChild("Reel").Add<AudioSource>();
  // The sound runs on until FishingPlayer stops it, when the hook is back or stung. MoveBack picks
  // one of the reel sounds for each reel-in.
  reel.Loop = true;
  reel.Volume = 0.45f;
  rod.PoleSource = reel;

  // FishingPlayer uses the hook, both ends of the line and the aim without checking them, so all
  // must be set before the rod is enabled and runs its first frame.
  AddHook(scene, rod, seat);
  AddAim(object, rod, seat);
  // Only a bot reads CheckTarget, so a human's rod goes without. The sight takes in fish alone: a
  // bot never turns towards a jellyfish, though its ray may meet one.
  if (Lineup::Current().IsBot(seat)) {
    GameObjectSens& sight = object.AddChild("Sight").Add<GameObjectSens>();
    sight.checkRadius = kBotSight;
    sight.CheckLayers = MaskOf(kFishLayer);
    rod.CheckTarget = sight;
  }
  return rod;
}

void AddWater(Scene& scene) {
  scene.Add("Grass").SetOrder(Order::kBackdrop).With<TiledSprite>("hammer/grass");
  Shapes& pond = scene.Add("Pond").SetOrder(Order::kGround).Add<Shapes>();
  pond.IsStill = true;
  const Bounds bank{kPond.min - Vec2(0.35f), kPond.max + Vec2(0.35f)};
  // The sandy rim is 0.35 wider on each side, and its corner radius grows by the same 0.35, which
  // keeps the rim equally wide round the corners.
  pond.Fill(RoundedOutline(bank, kPondCorner + 0.35f), Color::Hex(0xe9c98a));
  pond.Fill(RoundedOutline(kPond, kPondCorner), Color::Hex(0x4fb6d9));
  pond.Fill(RoundedOutline({kPond.min + Vec2(1.2f), kPond.max - Vec2(1.2f)}, kPondCorner), Color::Hex(0x45a9cf));
  const Bounds inner{kPond.min + Vec2(0.7f), kPond.max - Vec2(0.7f)};
  scene.Add("Ripples", inner.Centre())
      .SetOrder(Order::kItems + 12)
      .With<TiledSprite>("fishing/ripples", inner.Size())
      .With<Water2DScript>(Vec2(0.04f, 0.015f));
  for (Seat seat : kSeats) {
    // The middle of the hull, below the hands. For a corner of (1, 1) it is (5.8, 1.3), and the
    // jetty stands outward of it at (8.4, 0.95); on the left the negative x both moves and mirrors
    // the picture.
    const Vec2 at = kWaterMiddle + kHandsAt * kSeatCorners[seat] - Vec2(0, kHandHeight);
    const float side = kSeatCorners[seat].x;
    scene.Add("Jetty", {at.x + side * 2.6f, at.y - 0.35f})
        .SetOrder(Order::kGround + 3)
        .Sprite("fishing/jetty")
        .SetScale({side, 1});
  }
  // clang-format off
  scene.Add("Glints").SetOrder(Order::kItems + 13).With<Particles>(ParticleStyle{
      .picture = "fishing/glint", .colors = {kWhite.WithAlpha(0.8f)}, .rate = 3, .life = {1.2f, 2},
      .speed = {0}, .area = inner.Size(), .size = {0.5f, 1}, .fadeIn = 0.4f, .fadeOut = 0.5f, .prewarm = 2});
  // clang-format on
}

/// A dragonfly darts round the pond near where it started, and round again.
void AddDragonflyLoop(Scene& scene, Object& dragonfly) {
  // Offsets from where the dragonfly stands. With the way back to the first point a round is about
  // 7.5 units, a little over five seconds at this speed.
  constexpr Vec2 kLoop[] = {{0, 0}, {1.6f, 0.7f}, {2.4f, -0.4f}, {0.9f, -1.1f}, {-0.8f, -0.5f}};  // units
  constexpr float kSpeed = 1.4f;                                                                  // units a second
  MoveOnPath& flight = dragonfly.Add<MoveOnPath>();
  flight.PathToFollow = AddPath(scene.Add("DragonflyPath", dragonfly.Position()), {std::begin(kLoop), std::end(kLoop)});
  flight.speed = kSpeed;
  flight.ReachDistance = 0.2f;
}

void AddPaths(Scene& scene) {
  // Open water: nothing stands in a fish's way, so a coarse grid that sees no collider at all will do.
  scene.Add("NavGrid").Add<NavGrid>(NavSettings{.area = kPond, .clearance = 0.3f, .cell = 0.5f, .layers = 0});
  // moveFishScript collects this object's own position along with its children's, so anything
  // added below it becomes a place to swim to.
  Object& root = scene.Add("Waypoints").SetTag(FishingTags::kBall);
  for (Vec2 point : kWaypoints) root.AddChild("Point", point);
  // The tag is what makes a fish leave here. The layer meets both fish and jellyfish.
  const auto exit = [&scene](Vec2 at) {
    scene.Add("Exit", at).SetTag(FishingTags::kFinish).SetLayer(kExitLayer).CircleTrigger(kExitRadius);
  };
  for (Vec2 at : kFishLeaveAt) exit(at);
  for (Vec2 at : kJellyTo) exit(at);
}

void BuildPond(Scene& scene) {
  RoundKit kit(scene, {.game = "fishing", .goal = "fishing.goal", .music = "voyage", .ambience = "ambient/pond"});
  FishingGameController& controller = kit.AddController<FishingGameController>();
  controller.Clock.time = kRoundTime;
  SetLayers();

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  // The tags serve as the pool's keys: the spawner and the fish ask for objects by these same
  // constants.
  pool.pools = {{std::string(FishingTags::kFish), Fish(), kFishPool},
                {std::string(FishingTags::kJelly), Jelly(), kJellyPool},
                {std::string(FishingTags::kPop), Pop(), kPopPool}};

  PerSeat<Vec2> places;
  PerSeat<float> headings;
  for (Seat seat : kSeats) {
    // For a corner of (1, 1) the hands are at (5.8, 1.85), and for (-1, -1) at (-5.8, -2.15):
    // equally far from the middle of the water, which lies 0.15 below the origin.
    places[seat] = kWaterMiddle + kHandsAt * kSeatCorners[seat];
    headings[seat] = kSeatCorners[seat].x < 0 ? 0 : 180;
  }
  kit.AddPlayers({places, headings, 1.6f},
                 [&scene](Object& object, Seat seat) -> SeatPlayer& { return BuildRod(scene, object, seat); });

  AddPaths(scene);
  FishSpawner& spawner = scene.Add("FishSpawner").Add<FishSpawner>();
  // While this is off, fish that leave are not replaced and no jellyfish comes; the controller
  // clears it at game over.
  spawner.IsMove = true;
  spawner.Controller = controller;
  spawner.StartCount = kStartCount;
  spawner.StartTransform.assign(std::begin(kWaypoints), std::end(kWaypoints));
  spawner.FPoints.assign(std::begin(kFishComeAt), std::end(kFishComeAt));
  spawner.EndPosition.assign(std::begin(kFishLeaveAt), std::end(kFishLeaveAt));
  spawner.JPoints.assign(std::begin(kJellyFrom), std::end(kJellyFrom));
  spawner.JellyFinishTransform.assign(std::begin(kJellyTo), std::end(kJellyTo));
  // The link is needed in both directions: catches go to the controller, and its OnGameOver uses
  // the spawner without a check.
  controller.Spawner = spawner;
  AddShyFish(scene, spawner);

  AddWater(scene);
  AddScenery(scene, kBanks, Order::kGround + 4);
  Object& pads = AddScenery(scene, kPads, Order::kItems + 20);
  // The reeds stand upside down in the water too, paler.
  for (Object* prop : pads.Children()) {
    // Picked by name, so reeds added to kPads get a reflection without further work. The mirror
    // sits on the part that sways.
    if (prop->Name() != "reeds") continue;
    WaterReflectableScript& mirror = prop->At("Moving").Add<WaterReflectableScript>();
    mirror.localPosition = Vec2(0);
    mirror.sprite = Picture("fishing/reeds_reflection");
  }
  Object& life = AddScenery(scene, kLife, Order::kCanopy);
  for (Object* prop : life.Children()) {
    // The ducks in the same list stay where they are and only float.
    if (prop->Name() == "dragonfly") AddDragonflyLoop(scene, *prop);
  }
}

}  // namespace

std::vector<SceneEntry> FishingScenes() { return {{"FishingGame", BuildPond}}; }

}  // namespace tumbrelin
