#include "minigames/timed/magnet/magnet_scene.h"

#include "core/session/palette.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/magnet/magnet_ball.h"
#include "minigames/timed/magnet/magnet_game_controller.h"
#include "minigames/timed/magnet/magnet_goal.h"
#include "minigames/timed/magnet/magnet_player.h"
#include "minigames/timed/magnet/magnet_tags.h"
#include "minigames/timed/magnet/magnete_sence.h"

namespace tumbrelin {
namespace {

using namespace Rig;
using enum Motion;
using namespace MagnetTags;

constexpr float kRoundTime = 50;  // seconds

// Units.
constexpr Vec2 kFieldCentre{0, -0.4f};
constexpr Vec2 kGoalCorner{6.75f, 1.25f};  ///< From the field's middle to each goal's, clear of the controls.
constexpr Vec2 kStartCorner{4.8f, 1.5f};   ///< The same to where each robot starts.
constexpr float kGoalRadius = 0.62f, kGateRadius = 0.85f;
constexpr Vec2 kLampOffset{-1.3f, 0.95f};  ///< From a goal along the fence, clear of the controls in the corner.
/// The points lie clear of the goals, and of the fence when a refill shifts them down and to the left by a unit.
/// The first is the middle, which the first spawn leaves out; the others lie alike round every seat's corner.
constexpr float kSpawnColumns[] = {-5, -3, -1, 1, 3, 5};
constexpr float kSpawnRows[] = {1.5f, -0.4f, -2.3f};
constexpr float kPieceRadius = 0.26f;
constexpr float kMagnetReach = 0.6f, kMagnetRadius = 0.3f;
constexpr float kHeldLift = 0.42f;
constexpr float kBotSight = 8;

constexpr float kHumanSpeed = 3.4f;  // units a second

// A piece rolls a little when it is pushed, and soon lies still.
constexpr float kPieceMass = 0.3f, kPieceDrag = 3, kPieceBounce = 0.4f;

// Copies in each ring of the pool, which hands out its oldest copy even if that is still on the field: far more than
// a round ever has out of a kind, so that a piece left lying from the first spawn is never taken from under a robot.
constexpr int kBallCopies = 64, kGoldCopies = 28, kBombCopies = 28, kLightCopies = 12, kExplosionCopies = 4;

using enum Seat;

constexpr Prop kWorkshop[] = {
    {"magnet/crate", {-10.2f, 5.2f}},
    {"magnet/coil", {-7.6f, 4.9f}},
    {"magnet/drum", {-5.6f, 4.3f}, Still, false, 0.9f},
    {"magnet/crate", {-4.4f, 4.6f}, Still, true, 0.8f},
    {"magnet/gear", {-2.6f, 4.35f}, Spin, false, 0.8f},
    {"magnet/toolbox", {2.7f, 4.1f}, Still, false, 0.9f},
    {"magnet/gear", {4.5f, 4.4f}, Spin, true, 0.7f},
    {"magnet/drum", {5.7f, 4.3f}, Still, true, 0.9f},
    {"magnet/coil", {7.6f, 4.9f}, Still, true},
    {"magnet/crate", {10.2f, 5.2f}, Still, true},
    {"magnet/gear", {-9.6f, 1.5f}, Spin, false, 1.1f},
    {"magnet/drum", {-8.7f, -0.3f}, Still, false, 0.85f},
    {"magnet/toolbox", {-9.9f, -2.3f}, Still, true},
    {"magnet/gear", {9.6f, 1.4f}, Spin, true, 1.1f},
    {"magnet/crate", {8.95f, -0.6f}, Still, false, 0.75f},
    {"magnet/drum", {10.1f, -2.6f}, Still, true},
    {"magnet/crate", {-6.4f, -5.0f}, Still, false, 0.75f},
    {"magnet/gear", {-3.6f, -5.1f}, Spin, true, 0.75f},
    {"magnet/drum", {3.6f, -4.9f}, Still, false, 0.8f},
    {"magnet/toolbox", {6.3f, -5.0f}, Still, true, 0.85f},
    {"magnet/coil", {-10.3f, -4.9f}, Still, false, 0.9f},
    {"magnet/coil", {10.3f, -4.9f}, Still, true, 0.9f},
    // Seen only in taller windows.
    {"magnet/crate", {-7.8f, -6.6f}},
    {"magnet/gear", {-4.2f, -6.7f}, Spin, false, 1.2f},
    {"magnet/drum", {0.4f, -6.5f}},
    {"magnet/gear", {4.4f, -6.7f}, Spin, true, 1.2f},
    {"magnet/crate", {8.1f, -6.6f}, Still, true},
};

/// Places at the same offset in each seat's corner.
PerSeat<Vec2> InCorners(const PerSeat<Vec2>& corners, Vec2 offset) {
  PerSeat<Vec2> places;
  for (Seat seat : kSeats) places[seat] = kFieldCentre + corners[seat] * offset;
  return places;
}

Clip RunWithMagnet() {
  return FigureClips::Run()
      .Named(std::string(kMove))
      .Rotation(kHips, Hold(-4))
      .Rotation(kFrontArm, Hold(84))
      .Rotation(kFrontForearm, Hold(8))
      .Rotation(kBackArm, Swing(-70, -110, 0.5f))
      .Rotation(kBackForearm, Hold(80));
}

Builder Piece(std::string_view picture, bool gold, bool bomb) {
  return [picture, gold, bomb](Object& piece) {
    piece.SetLayer(kFreeLayer).SetName(std::string(kBall));
    piece.Add<Body>(BodySettings{.mass = kPieceMass, .drag = kPieceDrag, .freezeRotation = true});
    piece.Circle(kPieceRadius).Require<Collider>().SetFriction(0).SetBounciness(kPieceBounce);
    Object& shadow = piece.AddChild("Shadow", {0, -0.12f}).SetUpright().Sprite("fx/shadow").SetScale(0.45f);
    Object& look = piece.AddChild("Picture").SetUpright();
    look.AddChild("Look").Sprite(picture);
    if (bomb) {
      look.AddChild("Spark", {0.16f, 0.3f})
          .SetOrder(Order::kEffects)
          .With<Particles>(ParticleStyle{.picture = "fx/spark",
                                         .colors = {Color::Hex(0xffd84a), Color::Hex(0xff8a3d)},
                                         .rate = 24,
                                         .life = {0.2f, 0.35f},
                                         .speed = {0.5f, 1.2f},
                                         .direction = 90,
                                         .spread = 80,
                                         .size = {0.25f, 0.4f},
                                         .fadeOut = 0.5f});
    }
    MagnetBall& ball = piece.Add<MagnetBall>();
    ball.Picture = look;
    ball.ShadowSprite = shadow;
    ball.HeldLift = kHeldLift;
    ball.IsGold = gold;
    ball.IsBomb = bomb;
  };
}

void AddPool(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {
      {std::string(kMagnetBall1), Piece("magnet/ball", false, false), kBallCopies},
      {std::string(kMagnetBall2), Piece("magnet/gold", true, false), kGoldCopies},
      {std::string(kMagnetBomb), Piece("magnet/bomb", false, true), kBombCopies},
      {std::string(kMagnetLight), PoolBurstOf([](Vec2 at) {
         Effects::Ring(at, 0.55f, Color::Hex(0x9fe8ff));
         Effects::Sparkle(at, Color::Hex(0x7fd8ff));
       }),
       kLightCopies},
      {std::string(kExplosion), PoolBurstOf([](Vec2 at) {
         Effects::Explosion(at, 1.1f);
         PlaySound("fx/explosion", 0.8f);
       }),
       kExplosionCopies},
  };
}

MagnetPlayer& BuildRobot(Object& object, Seat seat) {
  MagnetPlayer& robot = AddWalker<MagnetPlayer>(object, seat);
  robot.MoveSpeed = kHumanSpeed;
  robot.SightLayers = MaskOf(kFreeLayer);
  robot.SightRadius = kBotSight;
  robot.RunClip = kMove;
  robot.Look->Anim().Add(RunWithMagnet());

  Object& area = object.AddChild("Magnet" + NameOf(seat), {kMagnetReach, 0})
                     .SetTag(kFinish)
                     .SetLayer(kMagnetLayer)
                     .CircleTrigger(kMagnetRadius);
  area.Add<MagneteSence>().Owner = robot;
  robot.MagnetArea = area;

  Object& magnet = object.AddChild("MagnetPicture").SetUpright();
  magnet.AddChild("Body").Sprite("magnet/magnet");
  magnet.AddChild("Glow").Sprite("magnet/magnet_glow");
  robot.Glow = magnet.AddChild("Sparks", {0.3f, 0})
                   .SetOrder(Order::kEffects)
                   .Add<Particles>(ParticleStyle{.picture = "fx/spark",
                                                 .colors = {Color::Hex(0x9fe8ff), kWhite},
                                                 .rate = 10,
                                                 .life = {0.2f, 0.35f},
                                                 .speed = {0.4f, 0.9f},
                                                 .spread = 180,
                                                 .size = {0.2f, 0.35f},
                                                 .fadeOut = 0.5f});
  robot.Magnet = magnet;
  return robot;
}

/// For the winner displays: the magnet held up.
void HoldMagnet(Figure& figure, Seat) {
  figure.Joint(kHand).AddChild("Magnet").SetLocalRotation(-90).Sprite("magnet/magnet");
}

Clip LampFlash() {
  return Clip(std::string(kGoalLamp), 0.6f)
      .Scale("Light", {{0, 1}, {0.1f, 1.5f, Ease::OutQuad}, {0.6f, 1, Ease::OutBounce}})
      .Opacity("Light/Halo", {{0, 0}, {0.08f, 1}, {0.6f, 0}});
}

/// A seat's goal in its corner, with its lamp, its gate and the pop-up of what it scores.
struct Goal {
  Ref<Object> root;
  Ref<Object> gate, light;
};

Goal AddGoal(Scene& scene, Seat seat, Vec2 place) {
  const Vec2 outward{place.x < 0 ? -1.f : 1.f, place.y > kFieldCentre.y ? 1.f : -1.f};
  Object& root = scene.Add("Goal" + NameOf(seat), place);
  Object& goal = root.AddChild("Mouth").SetTag(kRocket).SetLayer(kGoalLayer).CircleTrigger(kGoalRadius);
  goal.AddChild("Bin").Sprite("magnet/goal", Order::kGround + 2);
  PaintDrawable(goal.At("Bin").Require<SpriteRenderer>(), ColorOf(seat));

  Object& lamp = root.AddChild("Lamp", kLampOffset * outward).SetOrder(Order::kItems + 1).Sprite("magnet/lamp");
  Object& light = lamp.AddChild("Light", {0, 0.28f}).SetActive(false).Sprite("magnet/lamp_light");
  PaintDrawable(light.Require<SpriteRenderer>(), ColorOf(seat));
  light.AddChild("Halo").SetOpacity(0).Sprite("magnet/halo", ColorOf(seat));

  Object& gate =
      root.AddChild("Gate").SetLayer(kGateLayer).SetOrder(Order::kGround + 3).Circle(kGateRadius).Sprite("magnet/gate");

  Object& popUp = root.AddChild("PopUp").SetOrder(Order::kLabels).SetActive(false);
  Text& text = AddPixelSpace(popUp, "Label", {0, 0.6f}).Add<Text>("", TextStyle{.size = 60});
  MagnetGoal& scorer = goal.Add<MagnetGoal>();
  scorer.MyCount = seat;
  scorer.Anim = lamp.Add<Animator>().Add(LampFlash());
  CandyTextColor& color = goal.Add<CandyTextColor>();
  color.MyText = text;
  scorer.TextColor = color;
  scorer.PopUpText = text;
  scorer.PopUp = popUp;
  return {root, gate, light};
}

void SetLayerMatrix() {
  const auto only = [](int layer, std::initializer_list<int> meets) {
    for (int other = 0; other < 32; ++other) Physics::SetLayersCollide(layer, other, std::ranges::count(meets, other));
  };
  // A held or scored piece passes through everything but gates, and still feels magnets and goals.
  only(kHeldLayer, {kGateLayer, kGoalLayer, kMagnetLayer});
  only(kGoalLayer, {kFreeLayer, kHeldLayer});
  only(kMagnetLayer, {kFreeLayer, kHeldLayer});
}

void BuildWorkshop(Scene& scene) {
  RoundKit kit(scene, {.game = "magnet",
                       .goal = "magnet.goal",
                       .music = "workshop",
                       .ambience = "ambient/station",
                       .costume = HoldMagnet});
  MagnetGameController& controller = kit.AddController<MagnetGameController>();
  controller.Clock.time = kRoundTime;
  controller.SpawnPos = {kFieldCentre};
  for (float y : kSpawnRows) {
    for (float x : kSpawnColumns) controller.SpawnPos.emplace_back(x, y);
  }
  SetLayerMatrix();
  // The bots draw their corners afresh each round, since the one beside an idle human's is worth the most.
  const PerSeat<Vec2> corners = DrawBotPlaces(CornerPlaces({1, 1}));
  kit.AddPlayers({InCorners(corners, kStartCorner)}, BuildRobot);

  const PerSeat<Vec2> goalPlaces = InCorners(corners, kGoalCorner);
  PerSeat<Ref<Object>> goals;
  for (Seat seat : kSeats) {
    const Goal goal = AddGoal(scene, seat, goalPlaces[seat]);
    goals[seat] = goal.root;
    controller.CloseDoors[seat] = goal.gate;
    controller.PlayerLights[seat] = goal.light;
  }
  for (Seat seat : kSeats) {
    MagnetPlayer& robot = controller.Player[seat]->Self().Require<MagnetPlayer>();
    robot.HomeObject = goals[seat]->At("Mouth");
    for (Seat other : kSeats) {
      if (other != seat) robot.OtherHomes.push_back(goals[other]->At("Mouth"));
    }
  }
  kit.SwitchWithSeats(goals);

  scene.Add("Floor").SetOrder(Order::kBackdrop).With<TiledSprite>("magnet/floor");
  scene.Add("Arena", kFieldCentre).Sprite("magnet/arena", Order::kGround);
  AddArenaWalls(scene);
  AddScenery(scene, kWorkshop, Order::kGround + 5);
  AddPool(scene);
}

}  // namespace

std::vector<SceneEntry> MagnetScenes() { return {{"MagnetGame", BuildWorkshop}}; }

}  // namespace tumbrelin
