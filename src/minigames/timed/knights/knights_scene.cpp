/*
 * Builds the jousting scene: the knights and their clips, the pooled balloons, smoke and score
 * texts, and the fairground around them. `BuildLists` is the entry point; it puts the balloons'
 * controller on the camera object, where knights and balloons look for it, then hands
 * `BuildKnight` to the kit and fills the pool with builders. The parts find each other by names,
 * tags and layers from `KnightsTags`, so those must agree with what the scripts ask for.
 */
#include "minigames/timed/knights/knights_scene.h"

#include "core/minigame/seat_painters.h"
#include "core/session/palette.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/knights/ballon_script.h"
#include "minigames/timed/knights/ballons_controller.h"
#include "minigames/timed/knights/knights_game_controller.h"
#include "minigames/timed/knights/knights_player.h"
#include "minigames/timed/knights/knights_tags.h"
#include "minigames/timed/knights/knights_text.h"

namespace tumbrelin {
namespace {

using namespace Rig;
using enum Motion;

constexpr float kRoundTime = 65;  // seconds

// Units.
constexpr float kLanceHeight = 0.62f;  ///< Of the hands, and so of the balloons and the lance tips.
// With the trigger's radius of 0.35, a thrust covers from 0.6 to 1.3 units ahead of the knight's
// middle.
constexpr float kLanceReach = 0.95f;   ///< From a knight's middle to its lance's trigger.
constexpr float kLanceRadius = 0.35f;
// A lance meets a balloon once their middles are within 0.35 + 0.3 = 0.65 units on the ground.
constexpr float kBalloonRadius = 0.3f;
constexpr Bounds kSpawnArea{{-6.3f, -3.1f}, {6.3f, 2.3f}};
constexpr int kSpawnColumns = 5, kSpawnRows = 3;
constexpr float kBotSight = 9;

// Units a second.
constexpr float kWalkSpeed = 4.2f;
/// Faster than a human, since a bot rides at its balloon at only part of it.
constexpr float kBotWalkSpeed = 6.6f;
constexpr float kBalloonSpeed = 1.1f, kRainbowSpeed = 1.6f;
/// The part of the angle to its balloon that a bot closes in a second: slow enough that it must line up its lance.
constexpr float kBotTurnRate = 8;

/// A balloon is light, so that it barely shoves a knight.
constexpr float kBalloonMass = 0.05f;

// Copies in each ring of the pool. A popped balloon comes back as itself, so the colours need only the first three.
constexpr int kBalloonCopies = BallonsController::kBalloonsOfAColour, kRainbowCopies = 2, kSmokeCopies = 6,
              kTextCopies = 8;

// Indexed by seat. `BallonsController::FirstSpawn` asks the pool for these same names.
constexpr PerSeat<std::string_view> kBalloonPools{
    {KnightsTags::kBalloonRed, KnightsTags::kBalloonBlue, KnightsTags::kBalloonGreen, KnightsTags::kBalloonYellow}};
// Must match the table in the balloon's script, since a bot's sight mask is built from this one.
// During a bonus the colour balloons move to the bonus seat's layer, so that seat's bot sees them
// all and the other bots lose them.
constexpr PerSeat<int> kSeatLayers{
    {KnightsTags::kRedLayer, KnightsTags::kBlueLayer, KnightsTags::kGreenLayer, KnightsTags::kYellowLayer}};

// Later ones are drawn on top: the back rows first. The rows nearest the fence are all that a wide window shows.
constexpr Prop kFair[] = {
    {"knights/tower", {-10.6f, 5.6f}},
    {"knights/tower", {10.6f, 5.6f}, Still, true},
    {"knights/tent", {-7.4f, 5.2f}},
    {"knights/tent_blue", {-3.7f, 5.3f}, Still, true},
    {"knights/tent_green", {0, 5.35f}},
    {"knights/tent_blue", {3.7f, 5.3f}},
    {"knights/tent", {7.4f, 5.2f}, Still, true},
    {"knights/tree", {-12.2f, 3.6f}, Sway},
    {"knights/tree", {12.2f, 3.4f}, Sway, true},
    {"knights/tent_green", {-9.3f, 3.75f}, Still, false, 0.6f},
    {"knights/hay", {-7.6f, 3.5f}, Still, false, 0.75f},
    {"knights/pennant", {-6.4f, 3.45f}, Sway, false, 0.8f},
    {"knights/tent", {-5.2f, 3.55f}, Still, true, 0.55f},
    {"knights/barrel", {-3.9f, 3.45f}, Still, false, 0.7f},
    {"knights/pennant", {-2.6f, 3.45f}, Sway, true, 0.8f},
    {"knights/pennant", {2.6f, 3.45f}, Sway, false, 0.8f},
    {"knights/barrel", {3.9f, 3.45f}, Still, true, 0.7f},
    {"knights/tent_blue", {5.2f, 3.55f}, Still, false, 0.55f},
    {"knights/pennant", {6.4f, 3.45f}, Sway, true, 0.8f},
    {"knights/hay", {7.6f, 3.5f}, Still, true, 0.75f},
    {"knights/tent", {9.3f, 3.75f}, Still, true, 0.6f},
    {"knights/tree", {-10.3f, 1.4f}, Sway, true, 0.95f},
    {"knights/tree", {10.3f, 1.2f}, Sway, false, 0.95f},
    {"knights/pennant", {-8.45f, 1.6f}, Sway, true, 0.85f},
    {"knights/pennant", {8.45f, 1.4f}, Sway, false, 0.85f},
    {"knights/barrel", {-8.55f, -0.6f}, Still, false, 0.7f},
    {"knights/hay", {8.6f, -0.9f}, Still, true, 0.65f},
    {"knights/tree", {-10.6f, -1.6f}, Sway, false, 0.9f},
    {"knights/tree", {10.6f, -1.9f}, Sway, true, 0.9f},
    {"knights/pennant", {-8.6f, -2.6f}, Sway, true, 0.85f},
    {"knights/pennant", {8.6f, -2.8f}, Sway, false, 0.85f},
    {"knights/tree", {-10.4f, -4.6f}, Sway},
    {"knights/tree", {10.4f, -4.7f}, Sway, true},
    {"knights/hay", {-7.3f, -4.75f}, Still, true, 0.7f},
    {"knights/barrel", {-5.1f, -4.8f}, Still, false, 0.65f},
    {"knights/hay", {-1.2f, -4.75f}, Still, false, 0.65f},
    {"knights/barrel", {1.5f, -4.8f}, Still, true, 0.65f},
    {"knights/barrel", {5.1f, -4.8f}, Still, true, 0.65f},
    {"knights/hay", {7.3f, -4.75f}, Still, false, 0.7f},
    // Seen only in taller windows.
    {"knights/tree", {-8.4f, -6.5f}, Sway},
    {"knights/tent_blue", {-5.3f, -6.3f}, Still, false, 0.7f},
    {"knights/tree", {-2.3f, -6.7f}, Sway, true},
    {"knights/tent", {1.1f, -6.3f}, Still, true, 0.7f},
    {"knights/tree", {4.4f, -6.6f}, Sway},
    {"knights/tent_green", {7.4f, -6.3f}, Still, false, 0.7f},
    {"knights/tree", {10.6f, -6.8f}, Sway, true},
};

// Apart from the fair because they are drawn on the canopy order, not just above the ground.
constexpr Prop kBirds[] = {
    {"knights/bird", {-5.4f, 5.9f}, Swim},
    {"knights/bird", {3.4f, 6.1f}, Swim},
    {"knights/bird", {9.6f, 2.9f}, Swim},
    {"knights/bird", {-9.8f, -5.9f}, Swim},
};

// The lance's grip is pinned to the hand, so the small swing of the arm also stirs the lance while
// its tip stays put.
Clip StandClip() {
  return FigureClips::Idle()
      .Named(std::string(KnightsTags::kStop))
      .Rotation(kFrontArm, Swing(78, 84, 1.4f))
      .Rotation(kFrontForearm, Hold(12));
}

// The arm is held still while the legs run: the lance is stretched from the hand to its tip, so a
// swinging arm would tilt and stretch it at every stride.
Clip RideClip() {
  return FigureClips::Run()
      .Named(std::string(KnightsTags::kMove))
      .Rotation(kFrontArm, Hold(82))
      .Rotation(kFrontForearm, Hold(10));
}

/// A lunge onto the front foot with the lance arm driven home, and back.
Clip ThrustClip() {
  // Out by 0.08 seconds, held until 0.22 and back by 0.4. The trigger is on for the first 0.2
  // seconds, so the pose is still held when it goes off.
  const auto lunge = [](float rest, float thrust) {
    return Curve{{0, rest}, {0.08f, thrust, Ease::OutQuad}, {0.22f, thrust}, {0.4f, rest}};
  };
  // The lance arm rests at 80 and its forearm at 12, within the standing clip's own range, so the
  // change back to it barely shows.
  return FigureClips::WithFace(std::string(KnightsTags::kHit), 0.4f, Face::Fierce)
      .Then(std::string(KnightsTags::kStop))
      .Rotation(kHips, lunge(0, -16))
      .Rotation(kFrontLeg, lunge(22, 55))
      .Rotation(kFrontShin, lunge(-16, -30))
      .Rotation(kBackLeg, lunge(-20, -45))
      .Rotation(kBackShin, lunge(12, 20))
      .Rotation(kFrontArm, lunge(80, 100))
      .Rotation(kFrontForearm, lunge(12, -4))
      .Rotation(kBackArm, lunge(-55, -80));
}

// Hung from the forearm joint, so it follows the arm in whatever clip plays. Shared by the knights
// in play and the winner displays.
void AddShield(Figure& figure, Seat seat) {
  Object& shield = figure.Joint(kBackForearm).AddChild("Shield", {0.02f, -0.12f}).Sprite("knights/shield");
  PaintDrawable(shield.Require<SpriteRenderer>(), ColorOf(seat));
}

/// For the winner displays: the lance held up, and the shield.
void DressKnight(Figure& figure, Seat seat) {
  // Here the lance simply follows the hand joint; a knight in play has its lance placed anew each
  // frame by `PoseLance`.
  Object& lance = figure.Joint(kHand).AddChild("Lance").SetLocalRotation(-90).Sprite("knights/lance");
  PaintDrawable(lance.Require<SpriteRenderer>(), ColorOf(seat));
  AddShield(figure, seat);
}

// `KnightsPlayer::OnCreated` reads `Look`, `MyCol` and `Lance`, so they must be set by the time it
// runs.
KnightsPlayer& BuildKnight(Object& object, Seat seat) {
  KnightsPlayer& knight = AddWalker<KnightsPlayer>(object, seat);
  // A bot rides at its balloon at 0.5 to 0.7 of this, 3.3 to 4.62 units a second, against a
  // human's 4.2.
  knight.MoveSpeed = Lineup::Current().IsBot(seat) ? kBotWalkSpeed : kWalkSpeed;
  knight.BotTurnRate = kBotTurnRate;
  knight.LanceHeight = kLanceHeight;
  // Each bot looks only for its own colour and the rainbow balloon.
  knight.SightLayers = MaskOf(kSeatLayers[seat], KnightsTags::kBonusLayer);
  knight.SightRadius = kBotSight;
  // These must be names of clips added to the figure below.
  knight.IdleClip = KnightsTags::kStop;
  knight.RunClip = KnightsTags::kMove;
  knight.Look->Anim().Add(StandClip()).Add(RideClip()).Add(ThrustClip());
  AddShield(*knight.Look, seat);

  // A collider of its own, so that `OnTriggerEnter` can tell what the lance met from what the
  // knight's body met.
  knight.MyCol = object.AddChild("LanceTip", {kLanceReach, 0}).CircleTrigger(kLanceRadius).Require<Collider>();
  // Upright, because `PoseLance` turns the shaft to the heading itself; a turn inherited from the
  // knight would be added to that. `OnCreated` finds the shaft by its name.
  Object& lance = object.AddChild("Lance").SetUpright();
  Object& shaft = lance.AddChild("Shaft").Sprite("knights/lance");
  PaintDrawable(shaft.Require<SpriteRenderer>(), ColorOf(seat));
  knight.Lance = lance;
  return knight;
}

// Grows from a tenth of full size, swelling slightly past it before settling. At the paces that
// `OnObjectSpawn` draws, 0.4 to 2, this takes from 0.875 down to 0.175 seconds. Only the picture
// grows: the collider has its full size from the start.
Clip BalloonStart() {
  return Clip(std::string(KnightsTags::kBalloonStart), 0.35f)
      .Then("BalloonFloat")
      .Scale("Picture", {{0, 0.1f}, {0.35f, 1, Ease::OutBack}});
}

// The shadow shares the picture's period, so it is smallest when the balloon is highest. The bob
// moves only the picture, never the collider, so it doesn't change what a lance can reach.
Clip BalloonFloat() {
  constexpr float kBob = 1.8f;  // seconds
  return Clip("BalloonFloat", kBob)
      .Looping()
      .Y("Picture", Swing(0, 0.09f, kBob))
      .Rotation("Picture", Swing(-5, 5, kBob))
      .Scale("Shadow", Swing(1, 0.85f, kBob));
}

// The pool runs the builder after this function has returned, so the seat and the kind are
// captured by value.
Builder Balloon(Seat seat, bool rainbow) {
  return [seat, rainbow](Object& balloon) {
    // By this tag a lance knows what to pop, and other balloons know what to bounce off.
    balloon.SetTag(KnightsTags::kBox).SetOrder(Order::kActors);
    balloon.Add<Body>(BodySettings{.mass = kBalloonMass, .freezeRotation = true, .fast = true});
    balloon.Circle(kBalloonRadius).Require<Collider>().SetFriction(0);
    balloon.AddChild("Shadow").SetUpright().Sprite("fx/shadow").SetScale(0.5f);
    // The object itself stays at the ground point, where its collider and shadow are. The picture
    // is upright because each spawn turns the balloon at random.
    Object& picture = balloon.AddChild("Picture", {0, kLanceHeight}).SetUpright();
    Object& look = picture.AddChild("Look").Sprite(rainbow ? "knights/balloon_rainbow" : "knights/balloon");

    BallonScript& script = balloon.Add<BallonScript>();
    script.PlayerNum = seat;
    script.IsRainbow = rainbow;
    script.Speed = rainbow ? kRainbowSpeed : kBalloonSpeed;
    // Drawn in by the radius, so that the balloon's rim, not its middle, stops at the edge of the
    // walking field.
    script.Field = {kWalkingField.min + Vec2(kBalloonRadius), kWalkingField.max - Vec2(kBalloonRadius)};
    script.MySprite = look.Require<SpriteRenderer>();
    script.Anim = balloon.Add<Animator>().Add(BalloonStart()).Add(BalloonFloat());
  };
}

void BuildText(Object& text) {
  constexpr float kAboveHead = 1.55f;  // units
  text.SetOrder(Order::kLabels);
  // Starts empty; a knight's pop fills it through `Show` with "+1" or "-1".
  Text& label = AddPixelSpace(text, "Label", {0, kAboveHead}).Add<Text>("", TextStyle{.size = 64});
  KnightsText& script = text.Add<KnightsText>();
  script.MyText = label;
  CandyTextColor& color = text.Add<CandyTextColor>();
  color.MyText = label;
  script.TextColor = color;
}

void AddPool(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  for (Seat seat : kSeats)
    pool.pools.push_back({std::string(kBalloonPools[seat]), Balloon(seat, false), kBalloonCopies});
  // The seat is only a filler: a rainbow balloon returns early wherever its script would take a
  // seat's colour.
  pool.pools.push_back({std::string(KnightsTags::kBalloonBonus), Balloon(Seat::Red, true), kRainbowCopies});
  pool.pools.push_back({std::string(KnightsTags::kSmoke), PoolBurstOf([](Vec2 at) {
                          // A pop spawns the smoke at the balloon's ground point, so it is raised
                          // to where the balloon was seen.
                          const Vec2 balloon = at + Vec2(0, kLanceHeight);
                          Effects::Poof(balloon, kWhite, 0.6f);
                          Effects::Ring(balloon, 0.6f);
                        }),
                        kSmokeCopies});
  pool.pools.push_back({std::string(KnightsTags::kText), BuildText, kTextCopies});
}

void BuildLists(Scene& scene) {
  RoundKit kit(scene, {.game = "knights",
                       .goal = "knights.goal",
                       .music = "march",
                       .ambience = "ambient/meadow",
                       .costume = DressKnight});
  KnightsGameController& controller = kit.AddController<KnightsGameController>();
  controller.Clock.time = kRoundTime;
  // Knights and balloons require this component on the main camera's object when they are created,
  // so it goes in before either.
  BallonsController& balloons = kit.CameraObject().Add<BallonsController>();
  balloons.SpawnPos = StaggeredPlaces(kSpawnArea, kSpawnColumns, kSpawnRows);
  // Needed before play starts, when the controller calls straight through it to send the balloons
  // out.
  controller.Balloons = balloons;
  kit.AddPlayers({CornerPlaces({5.6f, 2.2f}, {0, -0.45f})}, BuildKnight);

  scene.Add("Meadow").SetOrder(Order::kBackdrop).With<TiledSprite>("knights/meadow");
  scene.Add("Lists", {0, -0.4f}).Sprite("knights/lists", Order::kGround);
  // Balloons turn back only from things with a known tag; without this one they would keep pushing
  // against the fence.
  AddArenaWalls(scene).SetTag(KnightsTags::kTrack1);
  AddScenery(scene, kFair, Order::kGround + 1);
  AddScenery(scene, kBirds, Order::kCanopy);
  AddPool(scene);
}

}  // namespace

// Passes the builder on without calling it, so nothing is built here.
std::vector<SceneEntry> KnightsScenes() { return {{"KnightsGame", BuildLists}}; }

}  // namespace tumbrelin
