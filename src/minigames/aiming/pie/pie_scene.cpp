#include "minigames/aiming/pie/pie_scene.h"

#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "minigames/aiming/pie/pie_bullet_script.h"
#include "minigames/aiming/pie/pie_game_controller.h"
#include "minigames/aiming/pie/pie_game_foods_script.h"
#include "minigames/aiming/pie/pie_player.h"
#include "minigames/aiming/pie/pie_spawner.h"
#include "minigames/aiming/pie/pie_tags.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/knock_down.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/team_scoreboard.h"

namespace tumbrelin {
namespace {

using namespace PieTags;
using enum Motion;

constexpr float kRoundTime = 60;  // seconds

// The seats.
constexpr float kRunSpeed = 4.2f;      // units a second
constexpr float kBotRunSpeed = 5.4f;   // units a second, of which a bot walks most of the way to a stand
constexpr Vec2 kCarriedPie{0, 1.62f};  // over the head, in the figure's frame
constexpr Vec2 kThrowPoint{0.62f, 0};  ///< Clear of the thrower's own body, which is 0.33 across.

// A thrown pie: a push of `kThrowImpulse` on a body of `kPieMass`, slowed by `kPieDrag`, which falls at
// `PieBulletScript::kFallSpeed`: about 6 units, in under half a second.
constexpr float kThrowImpulse = 19;
constexpr float kPieMass = 1;
constexpr float kPieDrag = 1;
constexpr float kPieRadius = 0.22f;
// How far ahead a bot looks for rolling food, and how near one it will not step.
constexpr float kBotFoodLookAhead = 0.9f, kBotFoodClearance = 1.25f;  // units
constexpr float kBotReach = 5.6f;                                     ///< Units within which a bot throws at someone.
constexpr float kBotHoldOff = 3.2f;  ///< Units from its target at which a bot waiting to throw stops closing in.

// The pools' rings: more than can be in play at once.
constexpr int kPies = 12, kSplashes = 8, kTexts = 6, kFoods = 8;

// The two lanes of rolling food: down the left one, up the right one.
constexpr float kLaneX = 1.7f;
constexpr float kLaneEnd = 5.6f;                      // units above and below the middle of the screen
constexpr float kFoodSpeed = 2.3f;                    // units a second
constexpr float kFoodLeast = 1.4f, kFoodMost = 3.2f;  // seconds between foods on a lane
constexpr float kFoodRadius = 0.5f;
constexpr std::string_view kFoodLooks[] = {"pie/watermelon", "pie/cheese", "pie/donut", "pie/orange"};

// The stands: two on each side, two between the lanes. The new pie slides out of its box onto the plate.
constexpr Vec2 kStands[] = {{-3.8f, 1.5f}, {-3.8f, -2.3f}, {3.8f, 1.5f}, {3.8f, -2.3f}, {0, 2.1f}, {0, -2.9f}};
constexpr Vec2 kStandBox{0, 0.55f}, kStandPlate{0, 0};
constexpr float kStandRadius = 0.45f;

constexpr Color kCream = Color::Hex(0xfff6e6);

// Each team's blanket, on its own side of the lanes, in a paler shade of its colour.
constexpr float kBlanketX = 5.2f;
constexpr float kBlanketWidth = 0.82f;  // of the picture's
constexpr float kBlanketPale = 0.45f;   // of the way to white

// The hedges leave gaps where the food lanes run out of the park.
constexpr Prop kPark[] = {
    {"pie/hedge", {-4.9f, 4.65f}},
    {"pie/hedge", {4.9f, 4.65f}, Still, true},
    {"pie/flowers", {0, 4.55f}},
    {"pie/hedge", {-9.3f, 4.45f}, Still, true},
    {"pie/hedge", {9.3f, 4.45f}},
    {"pie/umbrella", {-9.6f, 2.9f}},
    {"pie/umbrella", {9.6f, -1.6f}, Still, true},
    {"pie/basket", {-9.4f, -0.9f}},
    {"pie/basket", {9.5f, 2.4f}, Still, true},
    {"pie/cake", {-9.5f, -3.6f}},
    {"pie/cake", {9.6f, -4.2f}, Still, true, 0.9f},
    {"pie/flowers", {-4.4f, -4.75f}},
    {"pie/flowers", {4.2f, -4.8f}, Still, true},
    {"pie/hedge", {-4.9f, -5.45f}, Still, true},
    {"pie/hedge", {4.9f, -5.45f}},
    {"pie/flowers", {0, -5.3f}, Still, true},
    {"pie/hedge", {-9.2f, -5.5f}},
    {"pie/hedge", {9.2f, -5.5f}, Still, true},
    {"pie/umbrella", {-11.3f, 0.2f}, Still, true},
    {"pie/umbrella", {11.3f, 1}},
    {"pie/basket", {-11.2f, -5.2f}},
    {"pie/basket", {11.1f, 5}, Still, true},
};

constexpr Prop kBirds[] = {
    {"pie/bird", {-7.4f, 3.9f}, Swim},
    {"pie/bird", {8, -4.6f}, Swim},
};

void CarryPie(Figure& figure, Seat) { figure.Joint(Rig::kHand).AddChild("Pie", {0.05f, 0.1f}).Sprite("pie/pie"); }

Object& AddAimLine(Scene& scene, Seat seat, float range) {
  constexpr float kDotsApart = 0.42f;  // units
  Object& aim = scene.Add("Aim" + NameOf(seat)).SetOrder(Order::kDecals + 5).SetActive(false);
  const int dots = static_cast<int>(range / kDotsApart);
  for (int i = 1; i < dots; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(dots);
    Object& dot = aim.AddChild("Dot", {range * along, 0}).Sprite("pie/aim", ColorOf(seat));
    dot.SetScale(1 - 0.35f * along);
    // A wave runs along the dots towards where the pie will fall.
    Tween::Scale(dot, 1.25f - 0.35f * along, 0.3f).Delay(0.6f * along).Loop(-1, true);
  }
  // The ring stands upright where the pie will fall.
  Object& tip = aim.AddChild("Tip", {range, 0});
  Object& end = tip.AddChild("End").SetUpright().Sprite("pie/aim_end", ColorOf(seat));
  Tween::Scale(end, 1.15f, 0.3f).Loop(-1, true);
  return aim;
}

PiePlayer& BuildThrower(Scene& scene, Object& object, Seat seat) {
  PiePlayer& player = AddWalker<PiePlayer>(object, seat);
  player.MoveSpeed = kRunSpeed;
  player.BotMoveSpeed = kBotRunSpeed;
  const bool red = TeamOf(seat) == Team::Red;
  object.SetLayer(red ? kRedTeamLayer : kBlueTeamLayer);
  player.EnemyLayer = red ? kBlueTeamLayer : kRedTeamLayer;
  player.SightLayers = MaskOf(kStandLayer);
  player.PlayerReach = kBotReach;
  player.HoldOff = kBotHoldOff;
  player.FoodLookAhead = kBotFoodLookAhead;
  player.FoodClearance = kBotFoodClearance;
  player.ThrowPoint = kThrowPoint;
  player.ThrowRange = PieBulletScript::Range(kThrowImpulse, kPieMass, kPieDrag);
  player.DustColor = Color::Hex(0xe9f7c9).WithAlpha(0.8f);
  player.Knocks = AddKnockDown(object, seat);
  // Held up over the head, where the arms of the carrying run reach.
  player.MyPie = player.Look->Joint(Rig::kBody).AddChild("Pie", kCarriedPie).Sprite("pie/pie").SetActive(false);
  player.AimLine = AddAimLine(scene, seat, player.ThrowRange);
  return player;
}

void Splat(Vec2 at) {
  Object& splat = Scene::Current().Add("Splat", at).SetOrder(Order::kDecals).SetUpright();
  splat.Sprite(RandomLook().Pick({"pie/splat1", "pie/splat2"}), kCream);
  splat.SetLocalRotation(RandomLook().Float(0, 360)).SetScale(RandomLook().Float(0.8f, 1.1f));
  Tween::Fade(splat, 0, 1.5f).Delay(5).Then([&splat] { splat.Destroy(); });
  PlaySound("pie/plop", 0.4f, RandomLook().Float(0.9f, 1.1f));
}

void BuildPie(Object& pie) {
  pie.SetLayer(kPieLayer).SetOrder(Order::kEffects - 2);
  pie.With<Body>(BodySettings{.mass = kPieMass, .drag = kPieDrag, .gravityScale = 0, .fast = true});
  pie.CircleTrigger(kPieRadius);
  Object& look = pie.AddChild("Look").Sprite("pie/pie_flying");
  Tween::Value(look, 0, 360, 0.5f, [&look](float degrees) { look.SetLocalRotation(degrees); })
      .Eased(Ease::Linear)
      .Loop();
  PieBulletScript& script = pie.Add<PieBulletScript>();
  script.ForcePower = kThrowImpulse;
  script.ShotSound = {"pie/throw1", "pie/throw2"};
  script.Splashes = Splat;
}

void AddPools(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  const auto text = [](Team team) {
    return PoolBurstOf([team](Vec2 at) { Effects::RisingText(at + Vec2(0, 0.6f), "+1", ColorOf(team)); });
  };
  pool.pools = {
      {std::string(kPie), BuildPie, kPies},
      {std::string(kSplash), PoolBurstOf([](Vec2 at) {
         Effects::Splash(at, kCream);
         PlaySound(RandomLook().Pick({"pie/splat1", "pie/splat2"}), 0.7f);
       }),
       kSplashes},
      {std::string(kTextRed), text(Team::Red), kTexts},
      {std::string(kTextBlue), text(Team::Blue), kTexts},
      {std::string(kFood),
       [](Object& food) {
         food.SetTag(kBox).SetLayer(kFoodLayer).SetOrder(Order::kActors);
         food.With<Body>(BodySettings{.type = BodyType::Kinematic, .gravityScale = 0}).CircleTrigger(kFoodRadius);
         PieGameFoodsScript& script = food.Add<PieGameFoodsScript>();
         script.speed = kFoodSpeed;
         for (std::string_view look : kFoodLooks) {
           Object& picture = food.AddChild("Food").SetUpright();
           picture.AddChild("Shadow", {0, -0.45f}).SetOrder(Order::kShadows).Sprite("fx/shadow").SetScale(0.9f);
           Animate(picture.AddChild("Look").Sprite(look), Sway);
           script.Foods.push_back(picture);
         }
       },
       kFoods},
  };
}

std::vector<Ref<PieGAmeFoodsSpwner>> AddLanes(Scene& scene) {
  std::vector<Ref<PieGAmeFoodsSpwner>> lanes;
  for (float side : {-1.f, 1.f}) {
    const float x = side * kLaneX;
    // Down on the left, up on the right.
    const float from = -side * kLaneEnd;
    scene.Add("Lane", {x, -0.4f}).SetOrder(Order::kGround + 2).With<TiledSprite>("pie/lane", Vec2(1.3f, 16));
    Object& spawner = scene.Add("FoodSpawner", {x, from - 0.4f}).SetRotation(side < 0 ? 180 : 0);
    PieGAmeFoodsSpwner& foods = spawner.Add<PieGAmeFoodsSpwner>();
    foods.Min = kFoodLeast;
    foods.Max = kFoodMost;
    lanes.push_back(foods);
    scene.Add("LaneEnd", {x, -from - 0.4f + side * 0.6f}).SetTag(kFinish).BoxTrigger({1.6f, 0.5f});
  }
  return lanes;
}

void AddStands(Scene& scene) {
  for (Vec2 at : kStands) {
    Object& stand = scene.Add("PieStand", at).SetLayer(kStandLayer).SetOrder(Order::kItems);
    stand.AddChild("Shadow", {0, -0.3f}).SetOrder(Order::kShadows).Sprite("fx/shadow").SetScale(1.1f);
    Object& glow = stand.AddChild("Glow").SetOrder(Order::kDecals + 2).Sprite("pie/stand_glow");
    stand.AddChild("Table").Sprite("pie/stand");
    stand.AddChild("Box", kStandBox).SetOrder(Order::kItems + 2).Sprite("pie/box");
    PieSpawner& spawner = stand.Add<PieSpawner>();
    stand.CircleTrigger(kStandRadius);
    spawner.Col = stand.Require<Collider>();
    spawner.SpawnPos = kStandBox;
    spawner.TargetPos = kStandPlate;
    Object& pie = stand.AddChild("Pie", kStandPlate).SetOrder(Order::kItems + 1);
    pie.AddChild("Look").Sprite("pie/pie");
    spawner.PiePrefab = pie;
    spawner.PieAnim = pie.Add<Animator>(Clip("Wobble", 1.2f)
                                            .Looping()
                                            .ScaleX("Look", {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}})
                                            .ScaleY("Look", {{0, 1}, {0.6f, 0.95f}, {1.2f, 1}}));
    spawner.WhiteSprite = glow.Require<SpriteRenderer>();
    Tween::Value(glow, 0, 1, 0.8f, [&glow](float t) { glow.SetScale(1 + 0.08f * t); }).Loop(-1, true);
  }
}

void BuildPicnic(Scene& scene) {
  RoundKit kit(
      scene, {.game = "pie", .goal = "pie.goal", .music = "picnic", .ambience = "ambient/meadow", .costume = CarryPie});
  PieGameController& controller = kit.AddController<PieGameController>();
  controller.Clock = RoundClock{kRoundTime};
  controller.Board = AddTeamScoreboard(kit);
  kit.AddPlayers({CornerPlaces({5.4f, 2.1f}, {0, -0.4f})},
                 [&scene](Object& object, Seat seat) -> SeatPlayer& { return BuildThrower(scene, object, seat); });
  Physics::SetLayersCollide(kPieLayer, kPieLayer, false);
  Physics::SetLayersCollide(kPieLayer, kStandLayer, false);
  Physics::SetLayersCollide(kFoodLayer, kStandLayer, false);

  scene.Add("Grass").SetOrder(Order::kBackdrop).With<TiledSprite>("pie/grass");
  for (Team team : kTeams) {
    Object& blanket = scene.Add("Blanket", {SideOf(team) * kBlanketX, -0.4f}).SetOrder(Order::kGround + 1);
    blanket.SetScale({kBlanketWidth, 1});
    blanket.Add<SpriteRenderer>("pie/blanket").Paint = Mix(ColorOf(team), kWhite, kBlanketPale);
  }
  const std::vector<Ref<PieGAmeFoodsSpwner>> lanes = AddLanes(scene);
  for (Seat seat : kSeats) controller.Player[seat]->Self().Require<PiePlayer>().FoodLanes = lanes;
  AddArenaWalls(scene);
  AddStands(scene);
  AddPools(scene);
  AddScenery(scene, kPark, Order::kGround + 3);
  AddScenery(scene, kBirds, Order::kCanopy);
}

}  // namespace

std::vector<SceneEntry> PieScenes() { return {{"PieGame", BuildPicnic}}; }

}  // namespace tumbrelin
