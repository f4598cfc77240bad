/*
 * Builds the two sumo scenes, a pond and a factory, on one shared ring. `BuildRing` sets up the
 * controller, the wrestlers, the water, the ground's trigger and a far outline for the bots' rays,
 * and its arguments carry what differs between the scenes. `AddHazards` then sends drifting floes
 * or barrels across, and the factory adds a turning hub with three punching hands. Tags and child
 * names tie these objects to the scripts: `SumoPlayer` and `RimHop` look for the tags, and
 * `RimHop` and the punch clip for the names.
 */
#include "minigames/elimination/sumo/sumo_scene.h"

#include "core/minigame/scrolling_water.h"
#include "core/session/palette.h"
#include "minigames/elimination/sumo/center_script.h"
#include "minigames/elimination/sumo/rim_hop.h"
#include "minigames/elimination/sumo/sumo_game_controller.h"
#include "minigames/elimination/sumo/sumo_player.h"
#include "minigames/elimination/sumo/sumo_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/kit/water_hazards.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kRingRadius = 3.85f;
// Dividing `kRingRadius` by this scales the ring's picture so that its drawn edge falls on the
// radius used by the rules.
constexpr float kRingPictureRadius = 450 / kPixelsPerUnit;
// The ground's trigger is smaller than the ring by this much: 3.85 - 0.46 = 3.39. A body of this
// radius has left it once its middle is 3.39 + 0.46 = 3.85 out, just on the drawn edge.
constexpr float kWrestlerRadius = 0.46f;

// The wrestlers'.
constexpr float kSpinSpeed = 100;     // degrees a second
// Works against the drag in `BuildWrestler`: for a body of mass 1, 18 / 6 settles near 3 units a
// second, above the 2 that a shove requires. Lowering this or raising the drag could leave
// chargers too slow to shove.
constexpr float kChargeForce = 18;    // while charging
// Looks huge beside the charge because it acts for a single step, while the charging force is
// applied again at every step.
constexpr float kShoveForce = 600;    // for one step, on a slower wrestler
constexpr float kHazardBounce = 380;  // for one step, away from a hazard
// The direction is drawn at random when `CenterScript` starts, so this is a speed without a side.
constexpr float kHubSpeed = 30;       // degrees a second, of the turning centre piece

using enum Motion;

// All of these lie outside the ring's radius of 3.85, so the wrestling ground stays clear.
constexpr Prop kPond[] = {
    {"sumo/koi", {-6.6f, -2.7f}, Swim},
    {"sumo/koi", {5.8f, 2.6f}, Swim},
    {"sumo/koi", {-2.9f, 5.6f}, Swim},
    {"sumo/shore", {-8.1f, -0.1f}},
    {"sumo/shore", {-12.2f, -2.9f}},
    {"sumo/shore", {-11.9f, 3}},
    {"sumo/shore", {11.4f, 6.1f}, Still, true},
    {"sumo/shore", {11.6f, -6.4f}, Still, true},
    {"sumo/koi", {7.6f, -0.4f}, Swim},
    {"sumo/koi", {10.4f, 1}, Swim},
    {"sumo/lily2", {8, 1.5f}, Float},
    {"sumo/lily1", {10, -1.8f}, Float},
    {"sumo/lily1", {-5.7f, 4.3f}, Float},
    {"sumo/lily1", {5.9f, -2.9f}, Float},
    {"sumo/lily1", {2.6f, -6}, Float},
    {"sumo/lily2", {-5.9f, 2.9f}, Float},
    {"sumo/lily2", {5.7f, -4.5f}, Float},
    {"sumo/lily2", {-10.6f, -3.4f}, Float},
    {"sumo/lily2", {2.4f, 5.9f}, Float},
    {"sumo/rocks", {-5.9f, -4.3f}},
    {"sumo/rocks", {7, 6}, Still, true},
    {"sumo/rocks", {-2.6f, -6}},
    {"sumo/lantern", {5.8f, 3.85f}},
    {"sumo/reeds", {-6, -1.3f}, Sway},
    {"sumo/reeds", {4.4f, -4.5f}, Sway, true},
    {"sumo/reeds", {-7.4f, 5.9f}, Sway},
    {"sumo/duck", {-5.7f, 1.3f}, Float},
    {"sumo/duck", {3.9f, 4.1f}, Float, true},
};

// The nearest piece, the fishbone at (-3.4, 4.4), is about 5.6 units from the middle, well past
// the ring's edge.
constexpr Prop kFactory[] = {
    {"sumo/fishbone", {4.3f, -4.2f}, Float},
    {"sumo/fishbone", {-3.4f, 4.4f}, Float},
    {"sumo/fishbone", {1.5f, 6}, Float, true},
    {"sumo/gear", {-6.1f, 2.75f}, Spin},
    {"sumo/gear", {-4.85f, 3.4f}, Spin, true, 0.7f},
    {"sumo/gear", {6.15f, -3.3f}, Spin},
    {"sumo/gear", {7.5f, 2.3f}, Spin, true, 0.8f},
    {"sumo/gear", {6.1f, 2.75f}, Spin},
    {"sumo/quay", {-9, 4.55f}},
    {"sumo/quay", {9, 4.55f}, Still, true},
    {"sumo/quay", {-9, -4.7f}},
    {"sumo/quay", {9, -4.7f}, Still, true},
    {"sumo/tank", {-7.9f, -0.15f}},
    {"sumo/pipe", {7.1f, -0.2f}, Still, true},
    {"sumo/crate", {-4.6f, -4.1f}, Float},
    {"sumo/crate", {5.2f, 4.3f}, Float},
    {"sumo/crate", {-2, -6}, Float},
    {"sumo/buoy", {3.9f, 4}, Float},
    {"sumo/buoy", {-5.3f, -2.2f}, Float},
};

// Serves both as the kit's costume and for the wrestlers in the ring, so that the figure looks the
// same in both.
void WearBelt(Figure& figure, Seat seat) {
  figure.Joint(Rig::kCostume).AddChild("Belly").Add<SpriteRenderer>("sumo/belly").Paint = ColorOf(seat);
  // The belly would hide arms and legs that hang from the middle.
  for (const std::string& limb : {Rig::kBackArm, Rig::kFrontArm, Rig::kBackLeg, Rig::kFrontLeg}) {
    Object& joint = figure.Joint(limb);
    // Stretches only the sideways offset: a joint at (0.1, -0.2) goes to (0.4, -0.2). It
    // multiplies the present position, so a second call on the same figure would spread the limbs
    // sixteenfold.
    joint.SetLocalPosition(joint.LocalPosition() * Vec2(4, 1));
  }
}

SumoPlayer& BuildWrestler(Object& wrestler, Seat seat) {
  // Heavy drag: a charger that misses stops before the water, so standing still is no shelter; a shove still throws
  // far.
  wrestler.With<Body>(BodySettings{.drag = 6, .freezeRotation = true});
  // Without friction a glancing touch does not drag the other wrestler along sideways, and the
  // bounce drives the two apart after a hit.
  wrestler.Add<Collider>(ColliderShape::Circle(kWrestlerRadius)).SetFriction(0).SetBounciness(0.6f);
  SumoPlayer& player = wrestler.Add<SumoPlayer>();
  player.Speed = kSpinSpeed;
  player.Movespeed = kChargeForce;
  player.force = kShoveForce;
  player.IceForce = kHazardBounce;
  // A child of the wrestler, so it turns with the body and shows where a charge would go;
  // `SumoPlayer` hides it at a fall and at the end of the round.
  player.Pointer = wrestler.AddChild("Pointer").SetOrder(Order::kShadows);
  player.Pointer->Sprite("sumo/stance", ColorOf(seat));
  player.Pointer->AddChild("Arrow").SetOrder(Order::kEffects).Add<SpriteRenderer>("sumo/pointer").Paint = ColorOf(seat);
  player.Look = AddSeatFigure(wrestler, seat);
  WearBelt(*player.Look, seat);
  return player;
}

// `isOxide` picks the music and ambience here and, through the player, the sounds, the hazards'
// break-up and the fall that is counted.
void BuildRing(Scene& scene, std::string_view water, std::string_view ring, bool isOxide, Color liquid) {
  RoundKit kit(scene, {.game = "sumo",
                       .controls = Controls::Button,
                       .buttonIcon = "sumo/charge",
                       .goal = "sumo.goal",
                       .music = isOxide ? "showdown" : "dojo",
                       .ambience = isOxide ? "ambient/acid" : "ambient/pond",
                       .costume = WearBelt});
  kit.AddController<SumoGameController>();
  // Captures copies, so the builder does not depend on this function's arguments still being there
  // when it runs.
  kit.AddPlayers({DrawBotPlaces(CornerPlaces({1.7f, 1.7f}))}, [=](Object& wrestler, Seat seat) -> SeatPlayer& {
    SumoPlayer& player = BuildWrestler(wrestler, seat);
    player.IsOxide = isOxide;
    player.Liquid = liquid;
    return player;
  });

  scene.Add("Water").SetOrder(Order::kBackdrop).With<TiledSprite>(water).With<Water2DScript>(Vec2(0.02f, 0.008f));
  scene.Add("Ring").Sprite(ring, Order::kGround).SetScale(kRingRadius / kRingPictureRadius);
  // A wrestler is out when its middle is over the edge.
  scene.Add("Ground").SetTag(SumoTags::kGround).CircleTrigger(kRingRadius - kWrestlerRadius);
  // A charging bot stops only when it sees something else, so it must always see something.
  scene.Add("Horizon").With<Collider>(ColliderShape::Line(EllipseOutline(Vec2(0), Vec2(20), 8), true), true);
}

/// Hazards that come from the right and cross the ring. Without them two bots could circle each other for good.
WaterSpawner& AddHazards(Scene& scene, std::string_view picture, Motion motion, float speed) {
  constexpr float kOffScreen = 12.5f;
  WaterSpawner& spawner = scene.Add("WaterSpawner", {kOffScreen, 0}).SetRotation(90).Add<WaterSpawner>();
  // The copied `picture` is only a view of its text, which must outlive the spawner; the callers
  // pass literals, which do.
  spawner.hazard = [=](Object& hazard) {
    hazard.SetName("Hazard").SetTag(SumoTags::kHazard).SetOrder(Order::kItems).With<RimHop>();
    // A kinematic body keeps its course when wrestlers run into it, and its circle is a solid
    // collider, so the meeting reaches `SumoPlayer` as a contact.
    hazard.With<Body>(BodySettings{.type = BodyType::Kinematic}).Circle(0.45f);
    // Long enough to cross from 12.5 on the right to 12.5 on the left: 25 / 1.7 is about 14.7
    // seconds for a floe, 25 / 2 is 12.5 for a barrel.
    hazard.Add<WaterMover>(speed).LifeTime = 2 * kOffScreen / speed;
    // Two nested objects, so that the hop that `RimHop` plays on `Picture` and the motion on
    // `Moving` do not overwrite each other.
    Animate(hazard.AddChild("Picture").SetUpright().SetScale(0.85f).AddChild("Moving").Sprite(picture), motion);
  };
  spawner.spawnValues = {0, 3.2f};
  spawner.hazardCount = 3;
  spawner.spawnWait = 2.2f;
  spawner.waveWait = 2;
  return spawner;
}

void BuildPond(Scene& scene) {
  BuildRing(scene, "sumo/pond", "sumo/ring", false, Color::Hex(0x8fe3ff));
  AddScenery(scene, kPond);

  // Only the first wait is set here: the pond leaves 7 seconds before its slower floes, the
  // factory 4 before its barrels.
  AddHazards(scene, "sumo/floe", Float, 1.7f).startWait = 7;

  // clang-format off
  scene.Add("Petals").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "sumo/petal", .rate = 3, .life = {6, 8}, .speed = {0.5f, 0.9f}, .direction = -30, .spread = 30,
      .area = {24, 14}, .size = {0.7f, 1.1f}, .rotation = {0, 360}, .spin = {-90, 90}, .fadeIn = 0.1f, .fadeOut = 0.15f,
      .prewarm = 6});
  // clang-format on
}

// Builds a glove on a spring that points outwards at the given angle. The glove sits at the
// spring's resting length, and both are driven by one curve shape so that they stay joined.
Animator& AddBoxHand(Object& centre, float degrees) {
  constexpr float kRest = 0.62f, kReach = 1.35f;  // units
  Object& hand = centre.AddChild("BoxHand").SetLocalRotation(degrees);
  hand.AddChild("Spring").Sprite("sumo/spring").SetScale({1, kRest});
  hand.AddChild("Glove", {0, kRest}).Sprite("sumo/glove").Circle(0.33f);
  const auto punch = [](float rest, float drawn, float out) {
    // Drawn back by 0.35 seconds, fully out at 0.55, held until 0.9 and home at 1.4. That is
    // shorter than the 2.2 seconds between punches, so a hand is at rest again before it can be
    // picked anew.
    return Curve{{0, rest}, {0.35f, drawn}, {0.55f, out, Ease::OutQuad}, {0.9f, out}, {1.4f, rest}};
  };
  // `CenterScript` restarts the clip by this name. At full reach the spring is stretched 1 + 1.35
  // / 0.62, about 3.2 times, to 1.97 units, which is where the glove is then: 0.62 + 1.35.
  return hand.Add<Animator>().Add(Clip("BoxHandAnimation", 1.4f)
                                      .Y("Glove", punch(0, -0.15f, kReach))
                                      .ScaleY("Spring", punch(1, 0.8f, 1 + kReach / kRest))
                                      .At(0.35f, [](Object&) { PlaySound("fx/boing", 0.6f); }));
}

void BuildFactory(Scene& scene) {
  BuildRing(scene, "sumo/acid", "sumo/platform", true, Color::Hex(0xc6ff4a));
  AddScenery(scene, kFactory);

  Object& hub = scene.Add("Center").SetOrder(Order::kItems).With<Body>(BodySettings{.type = BodyType::Kinematic});
  // The script sits on the hub with the body, so contacts of the gloves, which are its children,
  // are meant to reach it along with those of the hub's own circle.
  CenterScript& centre = hub.Circle(0.57f).Add<CenterScript>();
  centre.Speed = kHubSpeed;
  // Started from the outset, so the first punch comes 2.2 seconds into the scene, before the first
  // hazards.
  centre.IsStart = true;
  for (float degrees : {0, 120, 240}) centre.BoxHand.push_back(AddBoxHand(hub, degrees));
  hub.AddChild("Cap").Sprite("sumo/hub_steel");

  AddHazards(scene, "sumo/barrel", Spin, 2).startWait = 4;

  // clang-format off
  scene.Add("Bubbles").SetOrder(Order::kBackdrop).With<Particles>(ParticleStyle{
      .picture = "fx/bubble", .colors = {Color::Hex(0xeaff9a)}, .rate = 14, .life = {0.8f, 1.5f}, .speed = {0},
      .area = {24, 14}, .size = {0.15f, 0.3f}, .endSize = 2.4f, .fadeOut = 0.1f, .prewarm = 1});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> SumoScenes() { return {{"Sumo", BuildPond}, {"Sumo2", BuildFactory}}; }

}  // namespace tumbrelin
