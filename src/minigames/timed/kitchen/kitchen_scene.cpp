/*
 * Builds the kitchen scene and wires its parts together. `BuildKitchen` sets up the round and its
 * controller, then a table with its cook for each seat, then the waiters, the ingredient boxes and
 * the scenery. The tables come before the waiters because each waiter is given its own table.
 * Pictures, held food, bot senses and layers are all matched by an ingredient's index, and the
 * names given to child objects matter where scripts look them up.
 */
#include "minigames/timed/kitchen/kitchen_scene.h"

#include "core/session/palette.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/kitchen/cooking_table_script.h"
#include "minigames/timed/kitchen/food_num.h"
#include "minigames/timed/kitchen/kitchen_game_controller.h"
#include "minigames/timed/kitchen/kitchen_player.h"
#include "minigames/timed/kitchen/kitchen_tags.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 85;  // seconds

// The waiters and the cooks.
constexpr float kWalkSpeed = 3.4f;  // units a second
constexpr float kBotSpeed = 2.3f;   // units a second
constexpr float kBotSight = 24;     // units: the whole kitchen
// The cook's way between counter and back is 3.1 - 1.15 = 1.95 units, about 0.9 s. With half a
// second each for baking and serving and a walk both ways, a table is closed for some 2.8 s
// between orders.
constexpr float kCookSpeed = 2.2f;  // units a second

// Units.
constexpr Vec2 kTableApart{5.3f, 2.55f};
constexpr Vec2 kCounterSize{1.1f, 1.5f};
// Larger than `kCounterSize` both ways, so the trigger reaches out past the counter, where a plate
// can touch it.
constexpr Vec2 kTableReach{1.5f, 1.9f};                      ///< The table's trigger, round its counter.
constexpr float kCookAtCounter = 1.15f, kCookAtBack = 3.1f;  // units outwards from a table
/// From a table to its cook's order, over the cook; an upper table's is drawn in over the counter instead, clear of the
/// control in the corner above it.
constexpr Vec2 kCloudOverCook{1.25f, 1.85f}, kCloudUnderControl{0.15f, 1.85f};
constexpr Vec2 kStartApart{3.5f, 2.2f};
constexpr Vec2 kCentre{0, -2.0f};
constexpr float kBoxesAt = 0;
constexpr float kBoxesApart = 1.9f;
constexpr Vec2 kBoxSize{1.05f, 0.7f};
constexpr Vec2 kHeld{0, 1.62f};
constexpr float kPlateReach = 0.72f;  // all round: past the bots' clearance from a box, from any side

using namespace KitchenTags;
using enum Motion;

// Must keep the order of `kIngredients` and `FoodNum::kLayers`, since one index is used for all of
// them.
constexpr std::array<std::string_view, 4> kIcons{"kitchen/cheese", "kitchen/tomato", "kitchen/meat", "kitchen/lettuce"};
/// The orders' two ingredients, as the tables ask for them.
constexpr std::array<std::array<int, 2>, CookingTableScript::kDishes> kDishIcons{
    {{1, 0}, {3, 2}, {3, 1}, {2, 1}, {3, 0}}};

constexpr Prop kKitchen[] = {
    {"kitchen/shelf", {-6.2f, 4.55f}},
    {"kitchen/shelf", {6.2f, 4.55f}, Still, true},
    {"kitchen/clock", {-9.4f, 4.5f}, Sway},
    {"kitchen/fridge", {-10.2f, 1.3f}},
    {"kitchen/fridge", {10.2f, 1.3f}, Still, true},
    {"kitchen/door", {-8.55f, 3.35f}},
    {"kitchen/door", {8.55f, 3.35f}, Still, true},
    {"kitchen/door", {-8.55f, -1.4f}},
    {"kitchen/door", {8.55f, -1.4f}, Still, true},
    {"kitchen/sack", {-10.4f, -3.3f}},
    {"kitchen/sack", {10.5f, -3.4f}, Still, true},
    {"kitchen/stove", {-4.6f, -4.75f}},
    {"kitchen/stove", {-1.6f, -4.75f}, Still, true},
    {"kitchen/stove", {1.6f, -4.75f}},
    {"kitchen/stove", {4.6f, -4.75f}, Still, true},
};

void WearChefHat(Figure& figure) { figure.Joint(Rig::kHat).AddChild("ChefHat").Sprite("kitchen/chef_hat"); }

// Makes one of the table's two food places. The children bear the ingredients' exact names because
// `ShowOnly` finds them by name, and they start hidden because it only switches pictures on.
Object& AddIngredientPictures(Object& parent, std::string name, Vec2 at, float scale) {
  Object& place = parent.AddChild(std::move(name), at).SetUpright();
  for (std::size_t i = 0; i < kIngredients.size(); ++i) {
    place.AddChild(std::string(kIngredients[i])).SetActive(false).SetScale(scale).Sprite(kIcons[i]);
  }
  return place;
}

// Builds the table, its cook and its order cloud, fills in the script's references, and enters the
// script with the controller under its seat.
CookingTableScript& AddTable(Scene& scene, Seat seat, Vec2 at, KitchenGameController& controller) {
  // Points away from the middle of the kitchen. For a table at x = -5.3 it is -1, which puts the
  // cook's counter place at -6.45 and his back place at -8.4.
  const float out = at.x < 0 ? -1.f : 1.f;
  // A plate gives its food only to an object with this tag, so the tag is part of the rules and
  // not just a label.
  Object& table = scene.Add("Table" + NameOf(seat), at).SetTag(std::string(kFinish)).SetOrder(Order::kActors + 1);
  // The trigger sits on the table itself, where `CookingTableScript` looks for its collider and
  // switches it on and off. The counter's box is on a child, so it is not affected when the table
  // closes.
  table.BoxTrigger(kTableReach);
  Object& counter = table.AddChild("Counter").Box(kCounterSize);
  counter.Add<SpriteRenderer>("kitchen/table").Paint = ColorOf(seat);
  Object& food1 = AddIngredientPictures(table, "Food1", {0, 0.55f}, 0.7f);
  Object& food2 = AddIngredientPictures(table, "Food2", {0, 0.05f}, 0.7f);
  Object& pizza = table.AddChild("Pizza", {0, 0.35f}).SetActive(false).SetOrder(Order::kActors + 2);
  pizza.Sprite("kitchen/pizza");

  CookingTableScript& script = table.Add<CookingTableScript>();
  script.MyNum = seat;
  script.Controller = controller;
  script.Speed = kCookSpeed;
  script.TransformPoints = {at + Vec2(out * kCookAtCounter, 0), at + Vec2(out * kCookAtBack, 0)};
  // The cook stands in the scene by himself and not under the table, as `TransformPoints` holds
  // scene positions.
  Object& cook = scene.Add("Cook" + NameOf(seat), script.TransformPoints[1]).SetOrder(Order::kActors);
  script.CookMan = cook;
  script.Heading = cook.AddChild("Heading");
  Figure& figure = AddFigure(cook, kWhite);
  figure.SetColor(Color::Hex(0xfff4e6));
  // The script turns only the `Heading` child; the figure takes its direction from there.
  figure.LookAlong(*script.Heading);
  WearChefHat(figure);
  script.Cook = figure;
  script.Food1 = food1;
  script.Food2 = food2;
  script.Pizza = pizza;
  script.SmokeEffect = [](Object& smoke) {
    // Read before `Destroy`, since the object only marks the place and is not used afterwards.
    const Vec2 at = smoke.Position();
    smoke.Destroy();
    Effects::Poof(at, kWhite, 0.7f);
  };

  // Both offsets are mirrored by `out`: a lower left table has its cloud 1.25 units to its left,
  // an upper left one only 0.15.
  const Vec2 cloudAt = at.y > 0 ? kCloudUnderControl : kCloudOverCook;
  Object& cloud = table.AddChild("SpeechCloud", {out * cloudAt.x, cloudAt.y}).SetUpright().SetActive(false);
  cloud.SetOrder(Order::kLabels - 1).Sprite("kitchen/cloud");
  Animate(cloud, Float);
  for (int dish = 0; dish < CookingTableScript::kDishes; ++dish) {
    Object& recept = cloud.AddChild("Recept" + std::to_string(dish)).SetActive(false);
    // The icons must name the same pair as that row of `kDishIngredients`, or the cloud would ask
    // for something the table does not take. Dish 1 is {3, 2}, lettuce and meat, in both.
    recept.AddChild("First", {-0.3f, 0.05f}).SetScale(0.62f).Sprite(kIcons[kDishIcons[dish][0]]);
    recept.AddChild("Second", {0.3f, 0.05f}).SetScale(0.62f).Sprite(kIcons[kDishIcons[dish][1]]);
    script.Recept[dish] = recept;
  }
  script.SpeechCloud = cloud;
  // `OnSeated` starts the cook through this entry.
  controller.CookScript[seat] = script;
  return script;
}

// Makes a seat's waiter, with the parts for a person and for a bot alike; the path agent and the
// senses matter only when a bot plays the seat.
KitchenPlayer& BuildWaiter(Object& object, Seat seat, CookingTableScript& table, Object& centre) {
  KitchenPlayer& player = AddWalker<KitchenPlayer>(object, seat);
  player.MoveSpeed = kWalkSpeed;
  player.CookScript = table;
  player.HomeTransform = table.Self();
  player.CentreTansform = centre;
  // This is only the picture of the plate, held up at `kHeld`; what touches boxes and tables is
  // the `PlateReach` circle below, centred on the waiter.
  Object& held = object.AddChild("Plate").SetUpright().AddChild("Held", kHeld).SetOrder(Order::kEffects - 1);
  held.Sprite("kitchen/plate");
  for (std::size_t i = 0; i < kIngredients.size(); ++i) {
    player.FoodObject[i] = held.AddChild(std::string(kIngredients[i]), {0, 0.12f}).SetActive(false).Sprite(kIcons[i]);
  }
  // Has to hang under the waiter, because `PlateScript` finds its player among its parents.
  player.Plate = object.AddChild("PlateReach").CircleTrigger(kPlateReach).Add<PlateScript>();
  for (std::size_t i = 0; i < kIngredients.size(); ++i) {
    GameObjectSens& sense = object.AddChild(std::string(kIngredients[i]) + "Target").Add<GameObjectSens>();
    sense.checkRadius = kBotSight;
    // Each sense looks for one layer only. Boxes take their layer from the ingredient dealt to
    // them, so the third sense finds the meat on layer 21 whichever box holds it.
    sense.CheckLayers = MaskOf(FoodNum::kLayers[i]);
    player.Targets[i] = sense;
  }
  PathAgent& agent = object.Add<PathAgent>();
  agent.MaxSpeed = kBotSpeed;
  // Stays off until play starts, and is then switched on for bots only.
  agent.SetEnabled(false);
  player.PathScript = agent;
  return player;
}

void AddBoxes(Scene& scene) {
  RandomStuffKitchen& dealer = scene.Add("RandomStuffKitchen").Add<RandomStuffKitchen>();
  for (int i = 0; i < 4; ++i) {
    // Centres the row on x = 0: the boxes stand at -2.85, -0.95, 0.95 and 2.85.
    const float x = (static_cast<float>(i) - 1.5f) * kBoxesApart;
    Object& box = scene.Add("Box" + std::to_string(i), {x, kBoxesAt}).SetTag(std::string(kBox));
    box.SetOrder(Order::kActors).Box(kBoxSize);
    box.AddChild("Crate").Sprite("kitchen/crate");
    FoodNum& food = box.Add<FoodNum>();
    for (std::size_t picture = 0; picture < kIngredients.size(); ++picture) {
      // Each box carries all four pictures, hidden, since its ingredient is not known until the
      // dealer's `OnStart`.
      food.Images[picture] = box.AddChild(std::string(kIngredients[picture]), {0, 0.42f}).SetActive(false);
      food.Images[picture]->Sprite(kIcons[picture]);
    }
    dealer.FoodNums.push_back(food);
  }
}

void BuildKitchen(Scene& scene) {
  RoundKit kit(scene, {.game = "kitchen", .goal = "kitchen.goal", .music = "candy", .ambience = "ambient/playroom"});
  KitchenGameController& controller = kit.AddController<KitchenGameController>();
  controller.Clock.time = kRoundTime;

  Object& centre = scene.Add("Centre", kCentre);
  // Drawn once and used for both table and start, so each waiter begins near its own table, on the
  // side towards the middle: 3.5 units out against 5.3.
  const PerSeat<Vec2> corners = DrawBotPlaces(kSeatCorners);
  PerSeat<Ref<CookingTableScript>> tables;
  PerSeat<Vec2> starts;
  for (Seat seat : kSeats) {
    tables[seat] = AddTable(scene, seat, kTableApart * corners[seat], controller);
    starts[seat] = kStartApart * corners[seat];
    kit.ShowWithSeat(seat, tables[seat]->Self());
  }
  // The loop above must have filled `tables` for every seat, as the builder dereferences the
  // seat's entry.
  kit.AddPlayers({starts}, [&](Object& object, Seat seat) -> SeatPlayer& {
    return BuildWaiter(object, seat, *tables[seat], centre);
  });
  AddBoxes(scene);

  scene.Add("Floor").SetOrder(Order::kBackdrop).With<TiledSprite>("kitchen/floor");
  scene.Add("Wall", {0, 4.9f}).SetOrder(Order::kGround + 1).With<TiledSprite>("kitchen/wall", Vec2(26, 1.6f));
  AddScenery(scene, kKitchen, Order::kGround + 2);
  // clang-format off
  for (float x : {-4.6f, -1.6f, 1.6f, 4.6f}) {
    // These x values repeat those of the stoves in `kKitchen`, with the steam 0.65 units above
    // them, so a stove that is moved needs its steam moved too.
    scene.Add("Steam", {x, -4.1f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
        .picture = "fx/smoke", .colors = {kWhite.WithAlpha(0.5f)}, .rate = 2, .life = {1.2f, 1.8f}, .speed = {0.5f, 0.9f},
        .direction = 90, .spread = 20, .size = {0.4f, 0.8f}, .fadeIn = 0.2f, .fadeOut = 0.6f});
  }
  // clang-format on
  AddArenaWalls(scene);
}

}  // namespace

std::vector<SceneEntry> KitchenScenes() { return {{"KitchenGame", BuildKitchen}}; }

}  // namespace tumbrelin
