/*
 * Builds the market hall. `BuildHall` sets up the round, then the tills and roaming points, then
 * the shoppers, who need both, and after them the floor, pools, belts, shelves, bonuses and the
 * bots' grid. The parts meet in three ways: through references handed over here, through tags that
 * tell `MarketPlayer` what it has touched, and through the pool names under which copies are asked
 * for. Till, lane, pay area and stand are all placed from `kTillX`, so they move together.
 */
#include "minigames/timed/market/market_scene.h"

#include "core/minigame/scrolling_water.h"
#include "core/session/palette.h"
#include "engine/nav/nav_grid.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/team_scoreboard.h"
#include "minigames/timed/market/fake_product.h"
#include "minigames/timed/market/market_bonus_script.h"
#include "minigames/timed/market/market_bonus_spawner.h"
#include "minigames/timed/market/market_game_controller.h"
#include "minigames/timed/market/market_player.h"
#include "minigames/timed/market/market_spawner.h"
#include "minigames/timed/market/market_tags.h"
#include "minigames/timed/market/product_market_script.h"
#include "minigames/timed/market/product_point_script.h"

namespace tumbrelin {
namespace {

using enum Motion;

constexpr float kRoundTime = 60;  // seconds
// Tills, lanes, stands, starting corners and the floor are placed around this point. The belts
// have their own ends, whose middle, (2.75 - 3.55) / 2, comes to the same -0.4.
constexpr Vec2 kFieldMiddle{0, -0.4f};

// Units a second.
constexpr float kHumanSpeed = 4, kBotSpeed = 3;
// Half as fast again as the plain speeds, for humans and bots alike.
constexpr float kFastHumanSpeed = 6, kFastBotSpeed = 4.5f;
// Shared by the things on the belts and the scrolling of the belts' picture; with two different
// values the things would seem to slide.
constexpr float kBeltSpeed = 2.2f;
constexpr float kBotSight = 5;                               // units
constexpr Bounds kRoamingHalf{{0.8f, -3.0f}, {5.2f, 2.2f}};  ///< A team's half, on the right; mirrored on the left.

// The belts run the height of the hall, down and up in turn; things come on at one end and drop off at the other.
struct Belt {
  float x;
  bool down;
};
constexpr Belt kBelts[] = {{-3.6f, true}, {-2.0f, false}, {2.0f, true}, {3.6f, false}};
constexpr float kBeltTop = 2.75f, kBeltBottom = -3.55f, kBeltWidth = 0.8f;
constexpr float kOnBelt = 0.35f;      ///< Units from a belt's end at which things come on.
constexpr float kBeltPattern = 0.6f;  ///< Units of belt a tile of its picture covers.

// The cashiers stand at the two ends of the hall, each team's on its own side; carts pay in front of them.
constexpr float kTillX = 6.75f;
// Centred 1.05 units before the till, it spans x from 5.05 to 6.35, while the till's box begins at
// 6.3, so a cart is well inside before it bumps into the desk.
constexpr Vec2 kPayArea{1.3f, 1.0f};
// The checkout lane, fenced on both sides, that leads to the till: one cart at a time.
constexpr Vec2 kMatPicture{1.48f, 1.96f};  // units
// The lane runs from the till's edge at x 6.3 out to 4.4, which is longer than the pay area inside
// it.
constexpr float kLaneLength = 1.9f, kLaneWidth = 1.35f, kRail = 0.2f;
constexpr Color kCashierColor = Color::Hex(0xe4e0ee);  ///< Pale, so that nobody takes a cashier for a player.
constexpr float kPayFromTill = 1.05f;

constexpr Vec2 kShelves[] = {{-4.8f, 2.4f}, {4.8f, 2.4f}, {-4.8f, -3.25f}, {4.8f, -3.25f}};
/// The stands by the tills, in their pay areas: whoever fetches from the other team's pays there with a full cart.
constexpr float kStandFromTill = 1.2f;
// The outer two lie just inside the mouths of the checkout lanes, short of the pay areas; the
// others are between the two middle belts.
constexpr Vec2 kBonusPlaces[] = {{-4.6f, -0.4f}, {4.6f, -0.4f}, {0, 1.7f}, {0, -2.5f}};

constexpr float kFigureRadius = 0.33f;
// The cart's centre is 0.62 from the figure's, a little less than the two radii together, 0.63, so
// the circles overlap and leave no gap between shopper and cart.
constexpr Vec2 kCartPlace{0.62f, 0};  // along the heading
constexpr float kCartRadius = 0.3f;
constexpr float kProductRadius = 0.28f, kBombRadius = 0.32f;

// Copies in each ring: enough for what rides a belt in its time on it, and for the shelves.
constexpr int kBeltProducts = 12, kBombs = 5, kShelfProducts = 16;

// The order matters: `MarketPlayer` reads an index from a product's name and its basket slot looks
// that index up in this same list. Belt things and slots must therefore be given the same list.
const std::vector<std::string> kProducts{"market/apple",  "market/banana", "market/milk", "market/bread",
                                         "market/cheese", "market/carrot", "market/fish", "market/donut"};

// Makes the builder for one kind of pooled thing. The arguments are captured by value, since the
// pool keeps the builder after this call has returned. With a speed of 0 it also serves the
// shelves, where `down` makes no difference to a thing that stands still.
Builder BeltThing(bool bomb, bool down, float speed) {
  return [=](Object& thing) {
    // The tag decides what a touch does in `MarketPlayer`: `kBall` goes into the cart, `kPlane`
    // blows up.
    thing.SetTag(bomb ? MarketTags::kPlane : MarketTags::kBall).SetOrder(Order::kItems);
    thing.Add<Body>(BodySettings{.type = BodyType::Kinematic});
    thing.CircleTrigger(bomb ? kBombRadius : kProductRadius);
    Object& picture = thing.AddChild("Picture").SetUpright();
    Object& shadow = picture.AddChild("Shadow", {0.05f, -0.08f}).Sprite(bomb ? "market/bomb" : kProducts[0]);
    shadow.Require<SpriteRenderer>().Tint = kInk.WithAlpha(0.25f);
    Object& look = picture.AddChild("Look").Sprite(bomb ? "market/bomb" : kProducts[0]);
    if (bomb) Animate(look, Sway);
    ProductMarketScript& script = thing.Add<ProductMarketScript>();
    script.Speed = speed;
    script.IsMoveDown = down;
    script.IsBomb = bomb;
    if (!bomb) script.MyImg = kProducts;
    script.MySprite = look.Require<SpriteRenderer>();
    script.ShadowSprite = shadow.Require<SpriteRenderer>();
  };
}

void BuildBonus(Object& bonus) {
  bonus.SetTag(MarketTags::kBonusTag).SetOrder(Order::kItems).CircleTrigger(0.35f);
  Object& picture = bonus.AddChild("Picture").SetUpright();
  picture.AddChild("Glow").Sprite("ui/glow", Color::Hex(0xffd23f).WithAlpha(0.7f)).SetScale(0.7f);
  picture.AddChild("Look").Sprite("market/bonus");
  Animator& anim = bonus.Add<Animator>();
  // The clip lasts 0.5 seconds, the same as `kIdleAfter`, when the script moves on to the idle
  // clip; a longer one would be cut short. Both clips find their target by the child's name,
  // "Picture".
  anim.Add(Clip("MarketBonusStartAnim", 0.5f).Scale("Picture", {{0, 0}, {0.35f, 1.2f, Ease::OutBack}, {0.5f, 1}}));
  // It ends at the height where it began, so the loop has no jump.
  anim.Add(Clip("MarketBonusIdleAnim", 1.2f)
               .Looping()
               .Y("Picture", {{0, 0}, {0.6f, 0.15f, Ease::InOutSine}, {1.2f, 0, Ease::InOutSine}}));
  bonus.Add<MarketBonusScript>().Anim = anim;
}

// The two flags of `BeltThing` are bomb and down, so `BeltThing(true, false, kBeltSpeed)` is a
// bomb that rides up. Each entry's name must be the one its spawner asks for.
void AddPools(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {
      {std::string(MarketTags::kProductDown), BeltThing(false, true, kBeltSpeed), kBeltProducts},
      {std::string(MarketTags::kProductUp), BeltThing(false, false, kBeltSpeed), kBeltProducts},
      {std::string(MarketTags::kBombDown), BeltThing(true, true, kBeltSpeed), kBombs},
      {std::string(MarketTags::kBombUp), BeltThing(true, false, kBeltSpeed), kBombs},
      {std::string(MarketTags::kProduct), BeltThing(false, false, 0), kShelfProducts},
      {std::string(MarketTags::kBonus), BuildBonus, 2},
      {std::string(MarketTags::kSmoke), PoolBurstOf([](Vec2 at) { Effects::Poof(at, kWhite, 0.7f); }), 6},
      {std::string(MarketTags::kSmallExplosion), PoolBurstOf([](Vec2 at) {
         // Blast and bang belong to the pooled burst, so whoever spawns it by name gets both.
         Effects::Explosion(at, 0.7f);
         PlaySound("market/bang", 0.8f);
       }),
       4},
  };
}

// Lays the belts and fills the spawner's lists of points. The lists are named after the end where
// things come on: a belt that runs down fills `UpPoints` and `StartUpPoints`, one that runs up the
// other two.
MarketSpawner& AddBelts(Scene& scene) {
  MarketSpawner& spawner = scene.Add("MarketSpawner").Add<MarketSpawner>();
  const float length = kBeltTop - kBeltBottom;
  for (const Belt& belt : kBelts) {
    const float middle = (kBeltTop + kBeltBottom) / 2;
    Object& strip = scene.Add("Belt", {belt.x, middle}).SetOrder(Order::kGround + 2);
    // Units a second divided by units a tile gives tiles a second: 2.2 / 0.6 is about 3.67. The
    // sign follows the belt's direction.
    strip.With<TiledSprite>("market/belt", Vec2(kBeltWidth, length))
        .With<Water2DScript>(Vec2(0, (belt.down ? 1 : -1) * kBeltSpeed / kBeltPattern));
    for (float end : {kBeltTop, kBeltBottom}) {
      // The turn depends on the sign of the end's height, which works as long as the belts' top is
      // above zero and their bottom below.
      scene.Add("Roller", {belt.x, end}).Sprite("market/roller", Order::kGround + 3).SetRotation(end > 0 ? 0 : 180);
    }
    // On a belt running down, things come on at 2.4 and leave at -3.55, a way of 5.95 units or
    // about 2.7 seconds. The two already there at the opening are at 2.4 - 5.95 * 0.35, about
    // 0.32, and at about -1.77.
    const float start = belt.down ? kBeltTop - kOnBelt : kBeltBottom + kOnBelt;
    const float finish = belt.down ? kBeltBottom : kBeltTop;
    scene.Add("Wheels", {belt.x, finish}).SetTag(MarketTags::kWheels).BoxTrigger({kBeltWidth, 0.2f});
    (belt.down ? spawner.UpPoints : spawner.DownPoints).push_back({belt.x, start});
    // Two already on their way when the hall opens.
    for (float part : {0.35f, 0.7f}) {
      (belt.down ? spawner.StartUpPoints : spawner.StartDownTransforms)
          .push_back({belt.x, start + (finish - start) * part});
    }
  }
  return spawner;
}

/// A team's till, its cashier, and the area in front where carts pay.
struct Till {
  // Both the trigger that starts a payment and the spot a bot drives to.
  Ref<Object> payArea;
  Ref<Animator> cashier;
};

// Builds one team's checkout. `side` mirrors everything about the hall's middle, and `-side` turns
// the desk and the cashier to face it.
Till AddTill(Scene& scene, Team team) {
  const float side = SideOf(team);
  const Vec2 at{side * kTillX, kFieldMiddle.y};
  Object& till = scene.Add(team == Team::Red ? "TillRed" : "TillBlue", at).Box({0.9f, 1.6f});
  till.AddChild("Desk").SetUpright().Sprite("market/till", Order::kGround + 4).SetScale({-side, 1});
  till.AddChild("Sign", {0, 1.25f}).SetUpright().Sprite("market/till_sign", ColorOf(team)).SetOrder(Order::kCanopy);
  Object& cashier = scene.Add("Cashier", at + Vec2(side * 0.75f, 0.15f)).SetOrder(Order::kActors);
  Figure& figure = AddFigure(cashier, kCashierColor, {0, -0.1f});
  figure.Look(Vec2(-side, 0));
  figure.Joint(Rig::kHat).AddChild("Cap").Sprite("market/cashier_cap", ColorOf(team));
  Animator& anim = cashier.Add<Animator>();
  // At 0.2 seconds it outlasts the 0.075 between two products, which is why `MarketPlayer`
  // restarts it for each one. The name has to match the one used there.
  anim.Add(Clip("CashierMarketAnim", 0.2f).Y("Figure", {{0, 0}, {0.08f, 0.12f, Ease::OutQuad}, {0.2f, 0}}));

  // Half the till's width, 0.45, comes off first, so the lane starts at the desk's edge: 6.75 -
  // 0.45 - 0.95 puts its middle at 5.35.
  const float laneMiddle = side * (kTillX - 0.45f - kLaneLength / 2);
  for (float edge : {-1.f, 1.f}) {
    // Adding the rail's own width before halving keeps the full 1.35 free between the rails; their
    // centres are 0.775 from the middle line.
    const Vec2 railAt{laneMiddle, at.y + edge * (kLaneWidth + kRail) / 2};
    scene.Add("Rail", railAt).Box({kLaneLength, kRail}).Sprite("market/rail", Order::kGround + 4);
  }
  // The tag alone tells a cart whose cashier it has reached: `kFinish` is taken as red,
  // `kFinishLine` as blue.
  Object& area = scene.Add(team == Team::Red ? "PayRed" : "PayBlue", at - Vec2(side * kPayFromTill, 0))
                     .SetTag(team == Team::Red ? MarketTags::kFinish : MarketTags::kFinishLine)
                     .BoxTrigger(kPayArea);
  // Dividing the wanted size by the picture's makes the mat cover just the trigger: 1.3 / 1.48 is
  // about 0.88 across.
  area.AddChild("Mat")
      .SetOrder(Order::kGround + 1)
      .Sprite("market/mat", ColorOf(team))
      .SetScale(kPayArea / kMatPicture);
  return {area, anim};
}

// Puts a shopper together, the same for humans and bots. The tills and roaming points must exist
// by now, as their references are copied into the player.
MarketPlayer& BuildShopper(Object& object, Seat seat, const PerTeam<Till>& tills,
                           const PerTeam<std::vector<Ref<Object>>>& roaming) {
  MarketPlayer& player = AddWalker<MarketPlayer>(object, seat, kFigureRadius);
  player.HumanSpeed = kHumanSpeed;
  player.BotSpeed = kBotSpeed;
  player.FastHumanSpeed = kFastHumanSpeed;
  player.FastBotSpeed = kFastBotSpeed;
  player.SightLayers = MaskOf(ProductMarketScript::kSeenLayer);
  player.SightRadius = kBotSight;
  player.PickUpSound = "market/pickup";
  player.DropSound = "market/beep";
  player.CashSound = "market/cash";
  player.RedColor = ColorOf(Team::Red);
  player.BlueColor = ColorOf(Team::Blue);
  // Red comes first, to match `CashierIndex`, which is 0 at the red cashier.
  player.CashierAnim = {tills[Team::Red].cashier, tills[Team::Blue].cashier};
  player.CashierTarget = {tills[TeamOf(seat)].payArea};
  player.EmptyTransform = roaming[TeamOf(seat)];

  // This collider sits on the shopper itself, not on the picture, so it swings round with the
  // heading and its touches count as the shopper's. Without friction the cart slides along rails
  // and walls.
  object.Add<Collider>(ColliderShape::Circle(kCartRadius, kCartPlace)).SetFriction(0);
  Object& cart = object.AddChild("Cart", kCartPlace).SetUpright();
  Object& flip = cart.AddChild("Flip");
  flip.AddChild("Shadow", {0, -0.05f}).Sprite("fx/shadow").SetScale({0.65f, 0.4f});
  flip.AddChild("Back").Sprite("market/cart_back");
  for (int slot = 0; slot < MarketPlayer::kCartSize; ++slot) {
    constexpr float kSlotScale = 0.42f;
    // Five slots to a row, two rows: slot 7 is column 2 of row 1, at x -0.24 + 0.24 = 0 and y 0.42
    // + 0.13 = 0.55. `slot / 5` has to stay a whole-number division, or the rows would slant.
    const Vec2 place{-0.24f + 0.12f * static_cast<float>(slot % 5), 0.42f + 0.13f * static_cast<float>(slot / 5)};
    Object& icon = flip.AddChild("Icon", place).SetActive(false).SetScale(kSlotScale).Sprite(kProducts[0]);
    FakeProduct& fake = icon.Add<FakeProduct>();
    fake.Products = kProducts;
    fake.MySprite = icon.Require<SpriteRenderer>();
    // `ResetState` returns the picture here after its flight, and `SetImg` pops it back to
    // `RestScale`, so both must match the values the icon was created with.
    fake.StartPos = place;
    fake.RestScale = kSlotScale;
    player.Icons[slot] = fake;
  }
  // Added after the back and the icons, so that the products appear to lie inside the cart.
  flip.AddChild("Front").Sprite("market/cart");
  player.Cart = cart;
  player.CartFlip = flip;

  // Humans get an agent too, because `FastSpeed` and `ResetSpeedState` set its speed for either
  // kind of player. It starts switched off, and `OnPlayStarted` enables it for bots.
  PathAgent& agent = object.Add<PathAgent>();
  agent.MaxSpeed = kBotSpeed;
  agent.SetEnabled(false);
  player.PathScript = agent;
  return player;
}

constexpr Prop kHall[] = {
    {"market/shelf", {-7.0f, 4.2f}},
    {"market/shelf", {-3.5f, 4.25f}, Still, true},
    {"market/shelf", {3.5f, 4.25f}},
    {"market/shelf", {7.0f, 4.2f}, Still, true},
    {"market/crates", {-9.6f, 2.6f}},
    {"market/crates", {9.6f, 2.2f}, Still, true},
    {"market/plant", {-9.4f, -0.6f}, Sway},
    {"market/plant", {9.4f, -1.4f}, Sway, true},
    {"market/crates", {-9.8f, -3.6f}, Still, true},
    {"market/crates", {9.8f, -3.9f}},
    {"market/basket_stack", {-6.2f, -4.75f}},
    {"market/basket_stack", {6.2f, -4.75f}, Still, true},
    {"market/plant", {-2.4f, -4.85f}, Sway, false, 0.8f},
    {"market/plant", {2.4f, -4.85f}, Sway, true, 0.8f},
    // Seen only in wider or taller windows.
    {"market/shelf", {-10.6f, 4.2f}, Still, true},
    {"market/shelf", {10.6f, 4.2f}},
    {"market/shelf", {0, 6.2f}},
    {"market/crates", {-11.0f, -0.4f}},
    {"market/crates", {11.0f, 0.4f}, Still, true},
    {"market/basket_stack", {-9.6f, -6.2f}},
    {"market/basket_stack", {9.6f, -6.2f}, Still, true},
    {"market/plant", {0, -6.3f}, Sway},
};

// Apart from the other props because they are drawn at canopy height, above the shoppers.
constexpr Prop kBalloons[] = {
    {"market/balloon_red", {-8.2f, 4.9f}, Float},
    {"market/balloon_blue", {8.2f, 4.9f}, Float, true},
    {"market/balloon_red", {-1.3f, 5.3f}, Float, false, 0.85f},
    {"market/balloon_blue", {1.3f, 5.2f}, Float, true, 0.85f},
};

void BuildHall(Scene& scene) {
  RoundKit kit(scene, {.game = "market", .goal = "market.goal", .music = "march", .ambience = "market/hall"});
  MarketGameController& controller = kit.AddController<MarketGameController>();
  controller.Clock = RoundClock{kRoundTime};
  controller.Board = AddTeamScoreboard(kit);

  PerTeam<Till> tills;
  for (Team team : kTeams) tills[team] = AddTill(scene, team);
  // Each team roams its own half of the hall.
  PerTeam<std::vector<Ref<Object>>> roaming;
  for (Team team : kTeams) {
    const float side = SideOf(team);
    for (Vec2 place : StaggeredPlaces(kRoamingHalf, 3, 3)) {
      // The places are given for the right half; multiplying x by the side mirrors them for the
      // team on the left.
      roaming[team].emplace_back(scene.Add("Roam", place * Vec2(side, 1)));
    }
  }
  PerSeat<float> headings{};
  // A heading of 0 points along positive x, where the cart is, so the team on the left faces right
  // and the other left, both towards the middle.
  for (Seat seat : kSeats) headings[seat] = SideOf(TeamOf(seat)) < 0 ? 0 : 180;
  kit.AddPlayers({CornerPlaces({5.0f, 1.9f}, kFieldMiddle), headings},
                 [&](Object& object, Seat seat) -> SeatPlayer& { return BuildShopper(object, seat, tills, roaming); });

  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>("market/wall");
  scene.Add("Floor", kFieldMiddle).SetOrder(Order::kGround).With<TiledSprite>("market/floor", Vec2(17.2f, 8.6f));
  AddArenaWalls(scene);
  AddPools(scene);
  // The controller reaches through this reference at game over to stop the belts, so it has to be
  // set before a round can end.
  controller.Spawner = AddBelts(scene);
  std::vector<Vec2> shelves(std::begin(kShelves), std::end(kShelves));
  // The two stands by the tills join the four shelves at 6.75 - 1.2 = 5.55 units from the middle,
  // within the pay areas, and are built like them.
  for (Team team : kTeams) shelves.push_back({SideOf(team) * (kTillX - kStandFromTill), kFieldMiddle.y});
  for (const Vec2& place : shelves) {
    Object& shelf = scene.Add("ProductPoint", place);
    shelf.AddChild("Pallet").Sprite("market/pallet", Order::kGround + 2);
    shelf.Add<ProductPointScript>();
  }
  MarketBonusSpawner& bonuses = scene.Add("BonusSpawner").SetTag(MarketTags::kRedTeam).Add<MarketBonusSpawner>();
  bonuses.SpawnTransform.assign(std::begin(kBonusPlaces), std::end(kBonusPlaces));
  // The clearance is larger than the figure's radius of 0.33. In a lane 1.35 wide it leaves 1.35 -
  // 2 * 0.4 = 0.55 units, over two cells; a much larger one would close the bots' way to the till.
  scene.Add("NavGrid").Add<NavGrid>(NavSettings{.area = kWalkingField, .clearance = 0.4f, .cell = 0.2f});

  AddScenery(scene, kHall, Order::kGround + 5);
  AddScenery(scene, kBalloons, Order::kCanopy);
}

}  // namespace

std::vector<SceneEntry> MarketScenes() { return {{"MarketGame", BuildHall}}; }

}  // namespace tumbrelin
