#include "minigames/timed/basket/basket_scene.h"

#include <numbers>

#include "core/session/keys.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/street_cars.h"
#include "minigames/timed/basket/alarm_achieve.h"
#include "minigames/timed/basket/ball_prefab_script.h"
#include "minigames/timed/basket/basket_ball_game_controller.h"
#include "minigames/timed/basket/basket_tags.h"
#include "minigames/timed/basket/basketball_player.h"
#include "minigames/timed/basket/car_alarm_script.h"
#include "minigames/timed/basket/car_random_color.h"
#include "minigames/timed/basket/point_layer_activator.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 85;  // seconds

// Layers. A ball in the air meets the hoop, the fences, the cars and other balls in the air, but nobody's hands; a
// ball on the ground meets the players, the fences, the cars and other balls on the ground, but not the hoop.
constexpr int kLooseLayer = 2, kFlyingLayer = 13;
constexpr int kFigureLayer = 0, kFenceLayer = 9, kHoopLayer = 10, kZoneLayer = 11, kCarriedLayer = 12;
constexpr int kCarLayer = 14, kHullLayer = 15;

// The court, in units.
constexpr Bounds kCourt{{-7.7f, -3.9f}, {7.7f, 3.3f}};
constexpr float kCourtCorner = 0.6f;
constexpr Vec2 kHoop{0, 2.45f};
constexpr float kHoopRadius = 0.5f;
constexpr Vec2 kBackboard{0, 3.05f};
/// Where a ball that went in drops, in front of the hoop: nobody stands under the ring, where any throw would go in.
constexpr Vec2 kUnderTheNet{0, -1.0f};  // units from the hoop
/// The first court's lines round the hoop: inside the first a basket is worth one point, outside the second three.
constexpr float kInnerLine = 2.5f, kOuterLine = 4.7f;  // units from the hoop
constexpr int kArcPieces = 14;

// The players.
constexpr float kWalkSpeed = 3.6f;         // units a second
constexpr float kPush = 40;                // of a player off another it bumps into
constexpr float kBotSight = 20;            // units: the whole court
constexpr Vec2 kThrownFrom{0.12f, 0.03f};  ///< Units ahead of a player's middle: inside its body, never beyond a fence.
constexpr Vec2 kCarriedAt{0.4f, -0.08f};
constexpr float kCarriedRadius = 0.2f;
constexpr float kCarriedSmall = 0.5f, kCarriedBig = 0.66f;  // of the ball's picture, on the ground and at the hand
constexpr PerSeat<Vec2> kStarts{{Vec2(-3.6f, 0.6f), Vec2(3.6f, 0.6f), Vec2(-3.6f, -2.6f), Vec2(3.6f, -2.6f)}};

// The balls.
constexpr float kBallRadius = 0.2f;             // units
constexpr float kThrowImpulse = 9;              ///< With a mass of one, the speed of a throw in units a second.
constexpr float kStrike = -1.5f;                ///< The impulse off what a flying ball strikes, away from it.
constexpr float kRollingDrag = 2.2f;            // of a ball on the ground
constexpr float kLying = 0.55f, kInTheAir = 1;  // of the picture
constexpr int kBallsOfAKind = 2;                ///< No kind ever has more than one ball in play.
constexpr Vec2 kFirstBalls[] = {{0, -0.4f}, {-2.2f, -1.4f}, {2.2f, -1.4f}};

// The street below the court.
constexpr float kStreetY = -5.15f;
constexpr float kLane = 0.38f;                  // units from the middle of the street
constexpr float kTrafficSpeed = 4.5f;           // units a second
constexpr float kTrafficHorn = 0.5f;            // units round a car within which it honks
constexpr float kTrafficWait[] = {1.6f, 3.4f};  // seconds between cars in a lane
constexpr float kTrafficFrom = 13.5f;           // units from the middle, beyond the widest view
constexpr int kTrafficOfAKind = 4;

// The parked cars, against the side fences.
struct Parked {
  Vec2 at;
  float heading;  // degrees
};
constexpr Parked kParked[] = {
    {{-7.18f, 1.15f}, 90}, {{-7.18f, -1.75f}, -90}, {{7.18f, 1.15f}, 90}, {{7.18f, -1.75f}, -90}};
constexpr Vec2 kCarSize{1.62f, 0.92f};  // units along and across

// The second court's zones: a pair of spots each, left and right of the hoop, nearer for fewer points.
constexpr float kSpotRadius = 1.05f;  // units
constexpr Vec2 kSpots[3][2] = {
    {{-1.7f, 0.9f}, {1.7f, 0.9f}}, {{-3.6f, -0.6f}, {3.6f, -0.6f}}, {{-5.2f, -2.6f}, {5.2f, -2.6f}}};

using enum Motion;

constexpr Prop kStreetSide[] = {
    {"basket/roof", {-9.3f, 5.15f}},
    {"basket/roof", {-3.6f, 5.5f}, Still, true},
    {"basket/roof", {3.9f, 5.3f}},
    {"basket/roof", {9.6f, 5.45f}, Still, true},
    {"hammer/tree", {-6.4f, 4.3f}, Sway},
    {"hammer/tree", {6.6f, 4.4f}, Sway, true},
    {"hammer/tree", {-0.2f, 4.55f}, Sway, true, 0.9f},
    {"hammer/bush", {-9.0f, 3.6f}, Sway},
    {"hammer/bush", {9.1f, 3.5f}, Sway, true},
    {"hammer/tree", {-10.4f, 1.6f}, Sway},
    {"hammer/tree", {10.5f, 1.2f}, Sway, true},
    {"hammer/bush", {-9.0f, 0.1f}, Sway, false, 0.9f},
    {"hammer/bush", {9.05f, -0.3f}, Sway, true, 0.9f},
    {"hammer/tree", {-10.6f, -2.2f}, Sway, true},
    {"hammer/tree", {10.4f, -2.6f}, Sway},
    {"basket/bench", {-9.0f, -1.7f}},
    {"basket/bench", {9.0f, 2.0f}, Still, true},
    {"hammer/bush", {-8.9f, -3.6f}, Sway, true, 0.95f},
    {"hammer/bush", {9.0f, -3.7f}, Sway, false, 0.95f},
    {"basket/lamp", {-8.35f, 2.6f}},
    {"basket/lamp", {8.35f, 2.6f}, Still, true},
    {"basket/lamp", {-8.35f, -2.7f}},
    {"basket/lamp", {8.35f, -2.7f}, Still, true},
};

/// The zones and picture of one court.
struct Court {
  std::string_view ground, surface;
  bool isLevel2 = false;
  Color light = kWhite;  ///< Of the place round the court: night falls on the second.
  bool lampsLit = false;
};

/// Where the street lamps shine, beside the court.
constexpr Vec2 kLampLight[] = {{-7.7f, 1.9f}, {7.7f, 1.9f}, {-7.7f, -3.4f}, {7.7f, -3.4f}};

std::vector<Vec2> Arc(float radius, float from, float to) {
  std::vector<Vec2> points;
  for (int i = 0; i <= kArcPieces; ++i) {
    const float angle = from + (to - from) * static_cast<float>(i) / kArcPieces;
    points.push_back(kHoop + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

/// The angle, in radians from +x, at which a circle round the hoop meets the court's far fence on the right.
float FenceAngle(float radius) { return std::asin(std::min(1.f, (kCourt.max.y - kHoop.y) / radius)); }

/// The first court's three zones, which share their edges and together cover the court, so that a player is always
/// in exactly one of them.
std::array<std::vector<Vec2>, 3> ZoneOutlines() {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float inner = FenceAngle(kInnerLine), outer = FenceAngle(kOuterLine);
  std::vector<Vec2> near = Arc(kInnerLine, inner, -kPi - inner);
  std::vector<Vec2> middle = Arc(kOuterLine, outer, -kPi - outer);
  for (Vec2 point : Arc(kInnerLine, -kPi - inner, inner)) middle.push_back(point);
  std::vector<Vec2> far{kCourt.max, {kCourt.max.x, kCourt.min.y}, kCourt.min, {kCourt.min.x, kCourt.max.y}};
  for (Vec2 point : Arc(kOuterLine, -kPi - outer, outer)) far.push_back(point);
  return {near, middle, far};
}

void SetUpLayers() {
  for (int layer = 0; layer < 32; ++layer) {
    Physics::SetLayersCollide(
        kFlyingLayer, layer,
        layer == kFlyingLayer || layer == kFenceLayer || layer == kHoopLayer || layer == kCarLayer);
    Physics::SetLayersCollide(kHoopLayer, layer, layer == kFlyingLayer);
    Physics::SetLayersCollide(kZoneLayer, layer, layer == kFigureLayer);
    Physics::SetLayersCollide(kCarLayer, layer, layer == kFlyingLayer || layer == kLooseLayer);
    Physics::SetLayersCollide(kHullLayer, layer, layer == kFigureLayer || layer == kLooseLayer);
  }
  Physics::SetLayersCollide(kLooseLayer, kCarriedLayer, false);
}

Builder Ball(int kind) {
  return [kind](Object& ball) {
    constexpr std::string_view kTags[] = {BasketTags::kTrack1, BasketTags::kTrack2, BasketTags::kTrack3};
    ball.SetName("Ball").SetTag(std::string(kTags[kind - 1])).SetLayer(kLooseLayer);
    ball.With<Body>(BodySettings{.drag = kRollingDrag, .fast = true});
    ball.Add<Collider>(ColliderShape::Circle(kBallRadius)).SetBounciness(0.55f).SetFriction(0);
    Object& picture = ball.AddChild("Picture").SetUpright();
    Object& shadow = picture.AddChild("Shadow", {0.05f, -0.12f}).Sprite("fx/shadow", Order::kItems).SetScale(0.6f);
    Object& image = picture.AddChild("Image").Sprite("basket/ball" + std::to_string(kind), Order::kItems + 1);
    BallPrefabScript& script = ball.Add<BallPrefabScript>();
    script.ForcePower = kThrowImpulse;
    script.force = kStrike;
    script.FlyingLayer = kFlyingLayer;
    script.LooseLayer = kLooseLayer;
    script.LooseDrag = kRollingDrag;
    script.Court = kCourt;
    script.BigSize = Vec2(kInTheAir);
    script.NormalSize = Vec2(kLying);
    script.Picture = picture;
    script.Image = image.Require<SpriteRenderer>();
    script.Shadow = shadow.Require<SpriteRenderer>();
    script.ScoreClip = "basket/hoop";
    script.Score1 = "basket/swish1";
    script.Score2 = "basket/swish2";
    script.ShootSound = "basket/throw";
    script.Hit1 = "basket/bounce1";
    script.Hit2 = "basket/bounce2";
    script.FenceHit1 = "basket/fence1";
    script.FenceHit2 = "basket/fence2";
  };
}

Builder Thrown(int kind, bool level2) {
  return [kind, level2](Object& ball) {
    Ball(kind)(ball);
    ball.Require<BallPrefabScript>().IsLevel2 = level2;
  };
}

BasketballPlayer& BuildShooter(Object& object, Seat seat, const Court& court) {
  BasketballPlayer& player = AddWalker<BasketballPlayer>(object, seat);
  player.MoveSpeed = kWalkSpeed;
  player.force = kPush;
  player.SightLayers = MaskOf(kLooseLayer) | MaskOf(kCarriedLayer);
  player.SightRadius = kBotSight;
  player.IsLevel2 = court.isLevel2;
  player.HoopTransform = kHoop;
  player.BallLooks = {"basket/ball1", "basket/ball2", "basket/ball3"};
  for (int zone = 0; zone < 3; ++zone) {
    std::vector<Vec2>& points = zone == 0   ? player.TransformPoints1
                                : zone == 1 ? player.TransformPoints2
                                            : player.TransformPoints3;
    points.assign(std::begin(kSpots[zone]), std::end(kSpots[zone]));
  }
  player.BallPrefabTransform = object.AddChild("BallPrefabTransform", kThrownFrom);
  Object& carried =
      object.AddChild("MyBall", kCarriedAt).SetTag(std::string(BasketTags::kFinish)).SetLayer(kCarriedLayer);
  player.MyBallCollider = carried.Add<Collider>(ColliderShape::Circle(kCarriedRadius)).SetFriction(0);
  Object& picture = carried.AddChild("Picture").SetUpright().SetOrder(Order::kActors + 1);
  picture.AddChild("Shadow", {0.04f, -0.1f}).Sprite("fx/shadow").SetScale(0.3f);
  Object& image = picture.AddChild("Image").Sprite("basket/ball1");
  MyBallScript& dribble = carried.Add<MyBallScript>();
  dribble.Col = *player.MyBallCollider;
  dribble.BallImg = image;
  dribble.SmallScale = Vec2(kCarriedSmall);
  dribble.BigScale = Vec2(kCarriedBig);
  dribble.Ball1 = "basket/dribble1";
  dribble.Ball2 = "basket/dribble2";
  player.MyBall = carried;
  return player;
}

void CarryBall(Figure& figure, Seat) {
  figure.Joint(Rig::kHand).AddChild("Ball", {0, 0.12f}).SetScale(0.6f).Sprite("basket/ball1");
}

void AddHoop(Scene& scene) {
  scene.Add("Backboard", kBackboard).Sprite("basket/backboard", Order::kActors + 3);
  Object& hoop = scene.Add("Hoop", kHoop).SetTag(std::string(BasketTags::kFinishLine)).SetLayer(kHoopLayer);
  hoop.CircleTrigger(kHoopRadius);
  hoop.AddChild("Net").Sprite("basket/hoop", Order::kEffects - 2);
  hoop.AddChild("Centre", kUnderTheNet).SetTag(std::string(BasketTags::kChikken));
  scene.Add("UnderTheHoop", kHoop).SetLayer(kHullLayer).Circle(kHoopRadius);
  hoop.Add<AudioSource>().Volume = 0.7f;
}

void AddFence(Scene& scene) {
  Object& fence = scene.Add("Fence").SetTag(std::string(BasketTags::kGround)).SetLayer(kFenceLayer);
  fence.Add<Collider>(ColliderShape::Line(RoundedOutline(kCourt, kCourtCorner), true)).SetFriction(0);
  fence.Add<AudioSource>().Volume = 0.5f;
}

void AddZones(Scene& scene, const Court& court, PointLayerActivator* activator) {
  constexpr std::string_view kTags[] = {BasketTags::kLine1, BasketTags::kLine2, BasketTags::kLine3};
  if (!court.isLevel2) {
    const auto outlines = ZoneOutlines();
    for (int zone = 0; zone < 3; ++zone) {
      scene.Add(std::string(kTags[zone]))
          .SetTag(std::string(kTags[zone]))
          .SetLayer(kZoneLayer)
          .Add<Collider>(ColliderShape::Polygon(outlines[zone]), true);
    }
    return;
  }
  for (int zone = 0; zone < 3; ++zone) {
    Object& layer = scene.Add("PointLayer" + std::to_string(zone + 1)).SetActive(false);
    for (Vec2 at : kSpots[zone]) {
      Object& spot = layer.AddChild(std::string(kTags[zone]), at).SetTag(std::string(kTags[zone])).SetLayer(kZoneLayer);
      spot.CircleTrigger(kSpotRadius);
      spot.AddChild("Glow").Sprite("basket/spot", Order::kDecals + 2);
      spot.AddChild("Number", {0, 0}).Sprite("basket/zone" + std::to_string(zone + 1), Order::kDecals + 3);
    }
    activator->PointLayer.push_back(layer);
  }
}

void AddParkedCars(Scene& scene, AlarmAchieve& achieve) {
  constexpr std::string_view kAlarms[] = {"basket/alarm1", "basket/alarm2", "basket/alarm3"};
  for (const auto& [at, heading] : kParked) {
    Object& car =
        scene.Add("ParkedCar", at).SetRotation(heading).SetTag(std::string(BasketTags::kCar)).SetLayer(kCarLayer);
    car.With<Body>(BodySettings{.type = BodyType::Static});
    car.Add<Collider>(ColliderShape::Box(kCarSize), true);
    car.AddChild("Hull").SetLayer(kHullLayer).Box(kCarSize - Vec2(0.1f));
    Object& picture = car.AddChild("Picture");
    Object& paint = picture.AddChild("Paint").Sprite("basket/car_body", Order::kActors + 2);
    picture.AddChild("Top").Sprite("basket/car_top", Order::kActors + 2);
    Object& lights = picture.AddChild("Lights").Sprite("basket/car_lights", Order::kActors + 2);
    CarRandomColor& tint = car.Add<CarRandomColor>();
    tint.SR = paint.Require<SpriteRenderer>();
    CarAlarmScript& alarm = car.Add<CarAlarmScript>();
    alarm.AlarmAchieve = achieve;
    alarm.AlarmSound.assign(std::begin(kAlarms), std::end(kAlarms));
    alarm.Source = car.Add<AudioSource>();
    alarm.Source->Volume = 0.55f;
    alarm.Lights = lights;
    alarm.Picture = picture;
  }
}

void AddStreet(Scene& scene) {
  TiledSprite& road = scene.Add("Street", {0, kStreetY})
                          .SetOrder(Order::kGround + 1)
                          .Add<TiledSprite>("chicken/road", Vec2(2 * kTrafficFrom, 1.9f));
  road.Offset = {0, 0.5f};
  for (float lane : {kLane, -kLane}) {
    const float towards = lane > 0 ? -1.f : 1.f;
    CarSpawner& spawner = scene.Add("CarSpawner", {-towards * kTrafficFrom, kStreetY + lane})
                              .SetRotation(towards > 0 ? -90.f : 90.f)
                              .Add<CarSpawner>();
    spawner.MinValue = kTrafficWait[0];
    spawner.MaxValue = kTrafficWait[1];
  }
}

void BuildCourt(Scene& scene, const Court& court) {
  RoundKit kit(scene, {.game = "basket",
                       .goal = court.isLevel2 ? "basket.goal2" : "basket.goal",
                       .music = "stadium",
                       .ambience = "ambient/stadium",
                       .costume = CarryBall});
  BasketBallGameController& controller = kit.AddController<BasketBallGameController>();
  controller.Clock.time = kRoundTime;
  if (court.isLevel2) {
    kit.AddTutorial(Keys::kBasketTutorial2, LessonPage({
                                                {"basket/lesson_take", "basket.lesson.take"},
                                                {"basket/lesson_spot", "basket.lesson.spot"},
                                                {"basket/lesson_moves", "basket.lesson.moves"},
                                            }));
  } else {
    kit.AddTutorial(Keys::kBasketTutorial, LessonPage({
                                               {"basket/lesson_take", "basket.lesson.take"},
                                               {"basket/lesson_throw", "basket.lesson.throw"},
                                               {"basket/lesson_zones", "basket.lesson.zones"},
                                           }));
  }
  SetUpLayers();

  PointLayerActivator* activator = nullptr;
  if (court.isLevel2) activator = &scene.Add("PointLayerActivator").Add<PointLayerActivator>();
  // The places nearer the first balls go to different bots from round to round.
  kit.AddPlayers({DrawBotPlaces(kStarts)}, [&](Object& object, Seat seat) -> SeatPlayer& {
    BasketballPlayer& player = BuildShooter(object, seat, court);
    if (activator) activator->PlayerScript.push_back(player);
    return player;
  });

  scene.Add("Asphalt").SetOrder(Order::kBackdrop).With<TiledSprite>(std::string(court.ground));
  scene.Add("Court", kCourt.Centre()).Sprite(court.surface, Order::kGround);
  Object& rim = AddScenery(scene, kStreetSide, Order::kGround + 3);
  AddStreet(scene);
  for (SpriteRenderer* sprite : rim.GetAllInChildren<SpriteRenderer>()) sprite->Tint = court.light;
  scene.Find("Street")->Require<TiledSprite>().Tint = court.light;
  if (court.lampsLit) {
    for (Vec2 at : kLampLight) scene.Add("LampLight", at).Sprite("basket/glow", Order::kGround + 2);
  }
  AddFence(scene);
  AddHoop(scene);
  AddZones(scene, court, activator);
  AlarmAchieve& achieve = scene.Add("AlarmAchieve").Add<AlarmAchieve>();
  AddParkedCars(scene, achieve);

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {
      {std::string(BasketTags::kBall1), Thrown(1, court.isLevel2), kBallsOfAKind},
      {std::string(BasketTags::kBall2), Thrown(2, court.isLevel2), kBallsOfAKind},
      {std::string(BasketTags::kBall3), Thrown(3, court.isLevel2), kBallsOfAKind},
      {"Car1", StreetCar(TownCar("chicken/car_hatch", kTrafficSpeed, 2 * kTrafficFrom, kTrafficHorn)), kTrafficOfAKind},
      {"Car2", StreetCar(TownCar("chicken/car_pickup", kTrafficSpeed, 2 * kTrafficFrom, kTrafficHorn)),
       kTrafficOfAKind},
      {"Car3", StreetCar(TownCar("basket/car_van", kTrafficSpeed, 2 * kTrafficFrom, kTrafficHorn)), kTrafficOfAKind},
      {std::string(BasketTags::kHitEffect), PoolBurstOf([](Vec2 at) { Effects::Dust(at, kWhite.WithAlpha(0.8f)); }), 4},
  };
  for (int kind = 1; kind <= 3; ++kind) Ball(kind)(scene.Add("Ball", kFirstBalls[kind - 1]));

  if (court.isLevel2) {
    // Every zone, faintly, until the first is drawn.
    Object& hint = scene.Add("ZoneHint");
    for (const auto& pair : kSpots) {
      for (Vec2 at : pair) hint.AddChild("Spot", at).Sprite("basket/spot", Order::kDecals + 2).SetScale(0.8f);
    }
    activator->AnimObjects.push_back(hint);
  }
}

}  // namespace

std::vector<SceneEntry> BasketScenes() {
  return {
      {"BasketBall", [](Scene& scene) { BuildCourt(scene, {.ground = "basket/asphalt", .surface = "basket/court"}); }},
      {"BasketBall2",
       [](Scene& scene) {
         BuildCourt(scene, {.ground = "basket/asphalt_night",
                            .surface = "basket/court2",
                            .isLevel2 = true,
                            .light = Color::Hex(0x8f8fc4),
                            .lampsLit = true});
       }},
  };
}

}  // namespace tumbrelin
