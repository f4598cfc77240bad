#include "minigames/timed/chicken/chicken_scene.h"

#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "core/widgets/theme.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/knock_down.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/street_cars.h"
#include "minigames/timed/chicken/chicken_game_controller.h"
#include "minigames/timed/chicken/chicken_tags.h"
#include "minigames/timed/chicken/chikken_creator.h"
#include "minigames/timed/chicken/chikken_player.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 60;  // seconds
constexpr int kChickLayer = 14;

// The figures' pace and the bots' temper.
constexpr float kWalkSpeed = 2.8f;  // units a second
constexpr float kPush = 40;         // of a figure off another it bumps into
constexpr ChikkenPlayer::Temper kBotTemper{.lookTime = 0.45f,
                                           .fetchLeast = 0.6f,
                                           .fetchMost = 0.75f,
                                           .homeLeast = 0.6f,
                                           .homeMost = 0.75f,
                                           .waitsWhenBlocked = false,
                                           .kerbLook = 7,
                                           .kerbStep = 0.9f};
constexpr Vec2 kCarRayStart{0.1f, 0};
constexpr float kCarRaySide = 0.2f, kCarRayLength = 0.35f;  // units
constexpr float kBotSight = 24;                             // units: the whole yard

// Two roads down the yard with a strip of grass between them, where the chicks are: every pen lies beyond a road from
// all of them, so that each chick is fetched across the traffic and carried back across it.
constexpr float kRoadWidth = 1.9f;          // units
constexpr float kRoadsApart = 1.95f;        // units from the middle of the strip to the middle of a road
constexpr float kLane = 0.45f;              // units from the middle of a road
constexpr float kCarSpeed = 5.2f;           // units a second
constexpr float kCarHorn = 1.2f;            // units round a car within which it honks
constexpr float kCarWait[] = {1.8f, 3.6f};  // seconds between cars in a lane
constexpr float kCarsFrom = 13;             // units from the middle, beyond the widest view
constexpr int kCarsOfAKind = 12;

// Units.
constexpr Vec2 kPenApart{5.2f, 2.45f};
constexpr Vec2 kPenSize{2.3f, 1.7f};
constexpr Vec2 kStartApart{3.55f, 2.3f};
constexpr Vec2 kCarried{0, 1.62f};  // over a figure's raised hands
constexpr float kChickRadius = 0.22f;

// On the strip, in two staggered files, below the scores.
constexpr Vec2 kChicks[ChickenGameController::kAllChicks] = {
    {-0.35f, 3.1f},  {-0.3f, 2.38f},   {-0.36f, 1.66f},  {-0.31f, 0.94f},  {-0.35f, 0.22f},
    {-0.3f, -0.5f},  {-0.36f, -1.22f}, {-0.32f, -1.94f}, {-0.35f, -2.66f}, {-0.3f, -3.38f},
    {0.33f, 2.74f},  {0.37f, 2.02f},   {0.31f, 1.3f},    {0.36f, 0.58f},   {0.32f, -0.14f},
    {0.37f, -0.86f}, {0.31f, -1.58f},  {0.36f, -2.3f},   {0.32f, -3.02f},  {0.35f, -3.74f},
};

using enum Motion;

constexpr Prop kFarm[] = {
    {"chicken/barn", {-9.9f, 3.3f}},
    {"chicken/silo", {10.2f, 3.6f}},
    {"chicken/haystack", {-10.6f, -2.9f}},
    {"chicken/haystack", {10.4f, -3.1f}, Still, true},
    {"hammer/tree", {-8.4f, 5.4f}, Sway},
    {"hammer/tree", {8.3f, 5.6f}, Sway, true},
    {"hammer/tree", {-3.6f, 5.9f}, Sway, true},
    {"hammer/tree", {4.1f, 5.8f}, Sway},
    {"hammer/bush", {-6.1f, 4.6f}, Sway},
    {"hammer/bush", {6.4f, 4.5f}, Sway, true},
    {"hammer/bush", {-1.2f, 4.9f}, Sway},
    {"hammer/bush", {1.5f, 5.0f}, Sway, true},
    {"chicken/fence", {-4.5f, -4.7f}},
    {"chicken/fence", {4.5f, -4.7f}},
    {"hammer/bush", {-8.2f, -5.4f}, Sway, true},
    {"hammer/bush", {8.1f, -5.5f}, Sway},
    {"hammer/tree", {-11.4f, 0.9f}, Sway},
    {"hammer/tree", {11.3f, 1.0f}, Sway, true},
};

constexpr Prop kFlowers[] = {
    {"hammer/flowers", {-7.2f, -0.1f}},
    {"hammer/flowers", {7.4f, 0.1f}, Still, true},
    {"hammer/flowers", {-6.8f, 3.9f}, Still, true},
    {"hammer/flowers", {6.9f, -3.9f}},
};

Builder Chick(bool loose) {
  return [loose](Object& chick) {
    chick.SetName("Chikken").SetOrder(Order::kItems);
    Object& picture = chick.AddChild("Picture").SetUpright();
    picture.AddChild("Shadow", {0, -0.02f}).Sprite("fx/shadow").SetScale(0.4f);
    Object& bird = picture.AddChild("Chick").Sprite("chicken/chick");
    if (RandomLook().Chance(0.5f)) bird.SetScale({-1, 1});
    // Those in the pens sit still.
    if (!loose) return;
    Animate(bird, Sway);
    chick.SetTag(std::string(ChickenTags::kChikken)).SetLayer(kChickLayer).Circle(kChickRadius);
  };
}

/// The chick over a figure's head, whose trigger at its feet a pen takes in.
void CarriedChick(Object& load) {
  load.SetUpright().SetOrder(Order::kEffects - 1);
  load.AddChild("Chick").Sprite("chicken/chick_held");
  load.CircleTrigger(0.3f, -kCarried);
  load.Add<MyChikkenScript>();
  Animate(load.At("Chick"), Sway);
}

ChikkenPlayer& BuildFarmhand(Object& object, Seat seat, Object& home) {
  ChikkenPlayer& player = AddWalker<ChikkenPlayer>(object, seat);
  player.MoveSpeed = kWalkSpeed;
  player.force = kPush;
  player.Bot = kBotTemper;
  player.frontSensorPos = kCarRayStart;
  player.FrontSideSensorPosition = kCarRaySide;
  player.SensorLenght = kCarRayLength;
  player.SightLayers = MaskOf(kChickLayer);
  player.SightRadius = kBotSight;
  player.HomeTransform = home;
  player.ChikkenTransform = object.AddChild("ChikkenTransform").SetUpright().AddChild("Hold", kCarried);
  player.ChikkenObject = CarriedChick;
  player.HitController = AddKnockDown(object, seat);
  return player;
}

Object& AddPen(Scene& scene, Seat seat, Vec2 at, ChickenGameController& controller) {
  const bool left = at.x < 0;
  Object& pen = scene.Add("Home" + NameOf(seat), at).SetTag(std::string(ChickenTags::kFinish));
  pen.BoxTrigger(kPenSize);
  pen.AddChild("Straw").SetOrder(Order::kGround + 2).Sprite("chicken/straw");
  Object& fence = pen.AddChild("Fence").SetOrder(Order::kActors + 2).Sprite("chicken/pen");
  if (!left) fence.SetScale({-1, 1});
  Object& flag = pen.AddChild("Flag", {left ? -1.0f : 1.0f, 0.62f}).SetOrder(Order::kActors + 3);
  flag.Add<SpriteRenderer>("chicken/flag").Paint = ColorOf(seat);
  Animate(flag, Sway);
  ChikkenCreator& creator = pen.Add<ChikkenCreator>();
  creator.Count = Index(seat);
  creator.CountsChicks = true;
  creator.ChikkenTransform = pen.AddChild("Nest").SetOrder(Order::kItems);
  creator.Scatter = kPenSize * 0.32f;
  creator.Chikken = Chick(false);
  creator.ChikkenSound = "chicken/home";
  creator.Controller = controller;
  return pen;
}

void AddRoads(Scene& scene) {
  for (float road : {-kRoadsApart, kRoadsApart}) {
    TiledSprite& tiles = scene.Add("Road", {road, 0})
                             .SetRotation(90)
                             .SetOrder(Order::kGround + 1)
                             .Add<TiledSprite>("chicken/road", Vec2(2 * kCarsFrom, kRoadWidth));
    tiles.Offset = {0, 0.5f};  // a whole tile from kerb to kerb
    for (float lane : {-kLane, kLane}) {
      // The left lane of each road drives up, the right one down.
      const float towards = lane < 0 ? 1.f : -1.f;
      CarSpawner& spawner = scene.Add("CarSpawner", {road + lane, -towards * kCarsFrom})
                                .SetRotation(towards > 0 ? 0.f : 180.f)
                                .Add<CarSpawner>();
      spawner.MinValue = kCarWait[0];
      spawner.MaxValue = kCarWait[1];
    }
  }
}

void BuildYard(Scene& scene) {
  RoundKit kit(scene, {.game = "chicken", .goal = "chicken.goal", .music = "meadow", .ambience = "ambient/meadow"});
  ChickenGameController& controller = kit.AddController<ChickenGameController>();
  controller.Clock.time = kRoundTime;

  // A bot beside an idle human has the chicks of that side to itself: which bot that is changes from round to round.
  const PerSeat<Vec2> corners = DrawBotPlaces(kSeatCorners);
  PerSeat<Ref<Object>> pens;
  PerSeat<Vec2> starts;
  for (Seat seat : kSeats) {
    starts[seat] = kStartApart * corners[seat];
    pens[seat] = AddPen(scene, seat, kPenApart * corners[seat], controller);
    kit.ShowWithSeat(seat, *pens[seat]);
  }
  kit.SwitchWithSeats(pens);
  kit.AddPlayers(
      {starts}, [&pens](Object& object, Seat seat) -> SeatPlayer& { return BuildFarmhand(object, seat, *pens[seat]); });

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {
      {"Car1", StreetCar(TownCar("chicken/car_hatch", kCarSpeed, 2 * kCarsFrom, kCarHorn)), kCarsOfAKind},
      {"Car2", StreetCar(TownCar("chicken/car_pickup", kCarSpeed, 2 * kCarsFrom, kCarHorn)), kCarsOfAKind},
      {"Car3", StreetCar(TownCar("chicken/car_tractor", kCarSpeed, 2 * kCarsFrom, kCarHorn)), kCarsOfAKind},
      {std::string(ChickenTags::kSpark),
       PoolBurstOf([](Vec2 at) { Effects::Sparkle(at + Vec2(0, 0.3f), Theme::kGold); }), 6},
  };
  for (Vec2 place : kChicks) Chick(true)(scene.Add("Chikken", place));

  scene.Add("Grass").SetOrder(Order::kBackdrop).With<TiledSprite>("chicken/grass");
  AddRoads(scene);
  AddScenery(scene, kFarm, Order::kGround + 3);
  AddScenery(scene, kFlowers, Order::kGround + 2);
  AddArenaWalls(scene);
}

}  // namespace

std::vector<SceneEntry> ChickenScenes() { return {{"ChikkenGame", BuildYard}}; }

}  // namespace tumbrelin
