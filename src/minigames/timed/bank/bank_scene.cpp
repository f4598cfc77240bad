/*
 * Builds the two rounds of the bank game as scenes: a street where runners fetch money to their
 * doorways, and a vault where they carry gold to their rings. Each builder makes the kit and the
 * controller first, then the homes or rings, since the players' callbacks look theirs up by seat.
 * The pool follows, with entries that are asked for by name. Colours and counts go by seat, while
 * the corner a seat plays from is drawn.
 */
#include "minigames/timed/bank/bank_scene.h"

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
#include "minigames/timed/bank/bankgame_controller.h"
#include "minigames/timed/bank/street_money.h"
#include "minigames/timed/bank/vault.h"
#include "minigames/timed/chicken/chicken_tags.h"
#include "minigames/timed/chicken/chikken_player.h"

namespace tumbrelin {
namespace {

constexpr float kStreetTime = 85;  // seconds
// Physics layers. A street bot's sense is masked to the money's, and the notes' is set to collide
// with nothing.
constexpr int kMoneyLayer = 15, kNoteLayer = 12;

// The figures' pace and the bots' temper.
constexpr float kWalkSpeed = 3.2f;  // units a second
constexpr float kPush = 40;
constexpr ChikkenPlayer::Temper kBotTemper{.lookTime = 0,
                                           .fetchLeast = 0.85f,
                                           .fetchMost = 1.0f,
                                           .homeLeast = 0.85f,
                                           .homeMost = 0.95f,
                                           .waitsWhenBlocked = true};
constexpr Vec2 kCarRayStart{0.1f, 0};
constexpr float kCarRaySide = 0.2f, kCarRayLength = 0.35f;  // units
constexpr float kBotSight = 24;                             // units: the whole street
constexpr int kBotLookEvery = 20;                           // steps

// The roads and their traffic.
constexpr float kRoadAt = 1.55f;            // units from the middle of the street
// Centred on kRoadAt, a road covers 0.9 to 2.2 units from the middle, so the money places, at most
// 0.25 from it, lie between the roads.
constexpr float kRoadHeight = 1.3f;         // units
constexpr float kCarSpeed = 3.8f;           // units a second
constexpr float kCarHorn = 1.2f;            // units round a car within which it honks
constexpr float kCarWait[] = {2.2f, 4.2f};  // seconds between cars on a road
constexpr float kCarsFrom = 13;             // units from the middle, beyond the widest view
constexpr int kCarsOfAKind = 6;

// The money.
constexpr float kMoneyBack[] = {2.5f, 5.0f};  // seconds until a place shows money again
// A half turn about the middle gives the same places, as with (-5.3, 0.2) and (5.3, -0.2), so the
// left and the right have equal money.
constexpr Vec2 kMoneyPlaces[] = {{-5.3f, 0.2f},  {-3.2f, -0.25f}, {-1.05f, 0.2f},
                                 {1.05f, -0.2f}, {3.2f, 0.25f},   {5.3f, -0.2f}};
constexpr float kMoneyRadius = 0.28f;
// Where a load is held above its carrier. The load's trigger is shifted by the opposite amount, so
// that it lies at the carrier's own place and not overhead.
constexpr Vec2 kCarried{0, 1.62f};

// The homes: houses along the top and the bottom of the street, each with its doormat towards it.
constexpr float kHomeX = 5.0f, kTopHome = 3.6f, kBottomHome = -4.25f;  // the middle of the roof
constexpr Vec2 kDoorway{2.0f, 1.3f};                                   // units, the trigger before a door
constexpr float kStartFromDoor = 0.15f;

constexpr float kNoteSpeed = 5;  // units a second, when flung

using enum Motion;

constexpr Prop kStreet[] = {
    {"bank/bank", {-10.1f, -0.55f}},
    {"bank/bank", {10.1f, -0.55f}, Still, true},
    {"bank/lamp", {-8.0f, 2.75f}},
    {"bank/lamp", {8.0f, 2.75f}, Still, true},
    {"bank/lamp", {-2.2f, -4.05f}},
    {"bank/lamp", {2.2f, -4.05f}, Still, true},
    {"bank/planter", {-1.9f, 2.85f}, Sway},
    {"bank/planter", {2.0f, 2.85f}, Sway, true},
    {"bank/planter", {-8.3f, -4.2f}, Sway},
    {"bank/planter", {8.4f, -4.2f}, Sway, true},
    {"bank/hydrant", {-7.1f, 2.8f}},
    {"bank/hydrant", {7.2f, -4.1f}, Still, true},
    {"bank/tower", {-3.6f, 5.2f}},
    {"bank/tower", {0.2f, 5.5f}, Still, true},
    {"bank/tower", {3.9f, 5.15f}},
    {"bank/tower", {-7.6f, 5.5f}, Still, true},
    {"bank/tower", {7.8f, 5.4f}},
    {"bank/tower", {-11.4f, 5.1f}},
    {"bank/tower", {11.5f, 5.2f}, Still, true},
};

/// The money of a place, on a pedestal that stays when it is gone.
void AddMoneyPlace(Scene& scene, Vec2 at) {
  Object& place = scene.Add("SpawnMoney", at);
  place.AddChild("Mat").SetOrder(Order::kGround + 3).Sprite("bank/mat");
  // Hidden at first. SpawnMoney goes on the place rather than here, so that it is not switched off
  // along with the money it brings back.
  Object& money = place.AddChild("Money").SetActive(false).SetOrder(Order::kItems);
  money.SetTag(std::string(ChickenTags::kChikken)).SetLayer(kMoneyLayer).Circle(kMoneyRadius);
  Object& picture = money.AddChild("Picture").SetUpright();
  picture.AddChild("Shadow", {0, -0.02f}).Sprite("fx/shadow").SetScale(0.5f);
  Animate(picture.AddChild("Bundle").Sprite("bank/money"), Float);
  SpawnMoney& spawn = place.Add<SpawnMoney>();
  spawn.MyMoney = money;
  spawn.MinValue = kMoneyBack[0];
  spawn.MaxValue = kMoneyBack[1];
}

void CarriedMoney(Object& load) {
  load.SetUpright().SetOrder(Order::kEffects - 1);
  load.AddChild("Bundle").Sprite("bank/money");
  load.CircleTrigger(0.3f, -kCarried);
  load.Add<MyMoneyScript>();
}

// Sets up a walker of the chicken game for the street. The home it is given is the doorway, not
// the house, because the trigger that takes the money in is there.
ChikkenPlayer& BuildRunner(Object& object, Seat seat, Object& home) {
  ChikkenPlayer& player = AddWalker<ChikkenPlayer>(object, seat);
  player.isBankGame = true;
  player.IsNeedAchieve = seat == Seat::Red;
  player.MoveSpeed = kWalkSpeed;
  player.force = kPush;
  player.Bot = kBotTemper;
  player.frontSensorPos = kCarRayStart;
  player.FrontSideSensorPosition = kCarRaySide;
  player.SensorLenght = kCarRayLength;
  player.HomeTransform = home;
  // The outer child keeps upright however the runner turns, so the hold inside it stays overhead
  // instead of swinging round with the body.
  player.ChikkenTransform = object.AddChild("ChikkenTransform").SetUpright().AddChild("Hold", kCarried);
  player.ChikkenObject = CarriedMoney;
  player.HitController = AddKnockDown(object, seat);
  // Tells the place, found among the money's parents, that its money is gone, so that it can bring
  // back more. Money with no such parent is left at that.
  player.PickedUp = [](Object& money) {
    if (auto* place = money.GetInParents<SpawnMoney>()) place->ActivateObject();
  };
  BankSense& sense = object.Add<BankSense>();
  sense.checkRadius = kBotSight;
  sense.CheckLayers = MaskOf(kMoneyLayer);
  sense.interval = kBotLookEvery;
  player.Sense = [&sense] { return sense.Puck.Get(); };
  return player;
}

// Returns the house, though the money is counted at its Doorway child. BuildStreet reaches that
// child by name, so the name must stay the same in both.
Object& AddHome(Scene& scene, Seat seat, Vec2 at, BankgameController& controller) {
  const bool top = at.y > 0;
  Object& house = scene.Add("Home" + NameOf(seat), at);
  house.AddChild("Picture").SetOrder(Order::kGround + 4).Add<SpriteRenderer>("bank/house").Paint = ColorOf(seat);
  Object& door = house.AddChild("Doorway", {0, top ? -1.05f : 1.05f}).SetTag(std::string(ChickenTags::kFinish));
  door.BoxTrigger(kDoorway);
  door.AddChild("Step").SetOrder(Order::kGround + 3).Sprite("bank/step", ColorOf(seat));
  AddMoneyCountScript& count = door.Add<AddMoneyCountScript>();
  // The seat's index and not the corner's, since corners are drawn and the count must go to the
  // same seat wherever its house stands.
  count.Count = Index(seat);
  count.ChikkenSound = "bank/till";
  count.Controller = controller;
  return house;
}

void AddRoads(Scene& scene) {
  for (float side : {1.f, -1.f}) {
    const float y = side * kRoadAt;
    Object& strip = scene.Add("Road", {0, y}).SetOrder(Order::kGround + 1).SetScale({side > 0 ? -1.f : 1.f, 1});
    TiledSprite& road = strip.Add<TiledSprite>("bank/road", Vec2(2 * kCarsFrom, kRoadHeight));
    road.Offset = {0, 0.5f};  // a whole tile from kerb to kerb
    // The upper road drives to the left, the lower one to the right.
    const float towards = side > 0 ? -1.f : 1.f;
    // Cars start at the end they drive away from. For the upper road towards is -1, so the spawner
    // stands at x = 13 and its 90 degrees turn the up axis to the left; the lower one stands at
    // -13, turned to the right.
    CarSpawner& spawner =
        scene.Add("CarSpawner", {-towards * kCarsFrom, y}).SetRotation(towards > 0 ? -90.f : 90.f).Add<CarSpawner>();
    spawner.MinValue = kCarWait[0];
    spawner.MaxValue = kCarWait[1];
  }
}

void BuildNote(Object& note) {
  note.SetLayer(kNoteLayer).SetOrder(Order::kItems + 1);
  note.With<Body>(BodySettings{.drag = 1.6f, .angularDrag = 1}).CircleTrigger(0.05f);
  note.AddChild("Picture").Sprite("bank/note");
  note.Add<NotesScript>().speed = kNoteSpeed;
}

void BuildStreet(Scene& scene) {
  RoundKit kit(scene, {.game = "bank", .goal = "bank.goal", .music = "march", .ambience = "ambient/station"});
  BankgameController& controller = kit.AddController<BankgameController>();
  controller.Clock.time = kStreetTime;
  Physics::SetLayersCollide(kNoteLayer, kNoteLayer, false);
  // Takes in layers 0 to 31, the notes' own among them, so notes pass through runners, cars, walls
  // and each other.
  for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(kNoteLayer, layer, false);

  const PerSeat<Vec2> corners = DrawBotPlaces(kSeatCorners);
  PerSeat<Ref<Object>> homes;
  PerSeat<Vec2> starts;
  for (Seat seat : kSeats) {
    const bool top = corners[seat].y > 0;
    const Vec2 at{kHomeX * corners[seat].x, top ? kTopHome : kBottomHome};
    homes[seat] = AddHome(scene, seat, at, controller);
    const Vec2 door = homes[seat]->At("Doorway").Position();
    // A little from the door towards the street, still inside its trigger. At the top the door is
    // at 3.6 - 1.05 = 2.55 and the start at 2.4; at the bottom they are at -3.2 and -3.05.
    starts[seat] = door + Vec2(0, top ? -kStartFromDoor : kStartFromDoor);
    kit.ShowWithSeat(seat, *homes[seat]);
  }
  kit.SwitchWithSeats(homes);
  kit.AddPlayers({starts}, [&homes](Object& object, Seat seat) -> SeatPlayer& {
    return BuildRunner(object, seat, homes[seat]->At("Doorway"));
  });

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  // An entry is the name a piece is asked for by, its builder and how many to hold. The note
  // spawners below ask for "Note", so a name changed here must change there too.
  pool.pools = {
      {"Car1", StreetCar(TownCar("bank/car_taxi", kCarSpeed, 2 * kCarsFrom, kCarHorn)), kCarsOfAKind},
      {"Car2", StreetCar(TownCar("chicken/car_hatch", kCarSpeed, 2 * kCarsFrom, kCarHorn)), kCarsOfAKind},
      {"Car3", StreetCar(TownCar("bank/car_van", kCarSpeed, 2 * kCarsFrom, kCarHorn)), kCarsOfAKind},
      {std::string(ChickenTags::kSpark),
       PoolBurstOf([](Vec2 at) { Effects::Sparkle(at + Vec2(0, 0.3f), Theme::kGold); }), 6},
      {"Note", BuildNote, 16},
  };
  for (Vec2 place : kMoneyPlaces) AddMoneyPlace(scene, place);

  for (float side : {-1.f, 1.f}) {
    Object& spout = scene.Add("NoteSpawner", {side * 8.7f, -0.1f}).SetRotation(side < 0 ? 0.f : 180.f);
    spout.Add<NoteSpawner>().NoteTag = "Note";
  }
  MoneySpawner& boxes = scene.Add("MoneySpawner").Add<MoneySpawner>();
  for (Vec2 point : {Vec2(-8.9f, 0.75f), Vec2(-9.2f, -0.95f), Vec2(8.9f, 0.8f), Vec2(9.3f, -1.0f), Vec2(-11.2f, 0.1f),
                     Vec2(11.2f, 0.1f)}) {
    boxes.SpawnPoints.push_back(scene.Add("BoxPoint" + std::to_string(boxes.SpawnPoints.size()), point));
  }
  boxes.Box = [](Object& box) {
    box.SetOrder(Order::kActors);
    box.AddChild("Picture").Sprite("bank/safe");
    box.With<Animator>(Clip("Drop", 0.4f).Y("Picture", {{0, 2}, {0.4f, 0, Ease::OutBounce}}));
  };

  scene.Add("Pavement").SetOrder(Order::kBackdrop).With<TiledSprite>("bank/pavement");
  AddRoads(scene);
  // In steps above the ground, roads are at 1, scenery at 2, mats and doorsteps at 3 and houses at
  // 4, so scenery may cover a road but no doorstep.
  AddScenery(scene, kStreet, Order::kGround + 2);
  AddArenaWalls(scene);
}

// The vault.
constexpr float kVaultTime = 60;                     // seconds
// A seat's bags lie on 16 plus its index, so index 2 has layer 18. The split lets a bot's sight
// leave out just its own bags.
constexpr int kGoldLayer = 15, kFirstBagLayer = 16;  // and one bag layer a seat after it
constexpr float kVaultWalk = 3.2f;                   // units a second
constexpr float kVaultBotSpeed = 2.7f;               // units a second
constexpr Vec2 kRingApart{5.5f, 2.35f};
constexpr float kRingRadius = 1.15f;
constexpr float kSlotRings[] = {0.82f, 0.4f};  // units from a ring's middle
constexpr int kSlotsOnRing[] = {10, 5};        // and one in the middle: 16, as many as the gold
constexpr float kGoldRadius = 0.3f;
// No piece lies more than 3.2 from the middle sideways, while a ring begins at 5.5 - 1.15 = 4.35,
// so all the gold starts outside the rings. The number of pieces also sets the size of the bag
// pools.
constexpr Vec2 kGoldPlaces[] = {
    {-2.9f, 1.9f},  {-1.4f, 2.6f},  {0.0f, 1.8f},   {1.5f, 2.55f},  {2.9f, 1.85f},  {-3.2f, 0.1f},
    {-1.7f, 0.55f}, {1.6f, -0.5f},  {3.15f, -0.1f}, {-2.8f, -2.0f}, {-1.3f, -2.8f}, {0.1f, -1.85f},
    {1.4f, -2.7f},  {2.8f, -1.95f}, {-0.5f, 0.0f},  {0.6f, 0.8f},
};
constexpr Vec2 kPillars[] = {{-4.2f, -0.1f}, {4.2f, 0.1f}};
constexpr float kPillarRadius = 0.5f;

constexpr Prop kVaultProps[] = {
    {"bank/vault_door", {0, 5.1f}},
    {"bank/shelf", {-9.8f, 2.6f}},
    {"bank/shelf", {9.8f, 2.6f}, Still, true},
    {"bank/safe", {-9.9f, -1.4f}},
    {"bank/safe", {-10.6f, -2.2f}},
    {"bank/safe", {9.9f, -1.5f}, Still, true},
    {"bank/safe", {10.7f, -2.3f}, Still, true},
    {"bank/gold_pile", {-8.8f, -4.4f}},
    {"bank/gold_pile", {8.9f, -4.5f}, Still, true},
    {"bank/gold_pile", {-5.2f, 4.6f}, Still, true},
    {"bank/gold_pile", {5.3f, 4.7f}},
};

void AddGold(Scene& scene, Vec2 at) {
  Object& gold = scene.Add("Gold", at).SetTag(std::string(ChickenTags::kChikken)).SetLayer(kGoldLayer);
  gold.SetOrder(Order::kItems).CircleTrigger(kGoldRadius);
  Object& picture = gold.AddChild("Picture").SetUpright();
  picture.AddChild("Shadow", {0, -0.02f}).Sprite("fx/shadow").SetScale(0.5f);
  Animate(picture.AddChild("Bar").Sprite("bank/gold"), Float);
}

// Gives a builder for one seat's bags. The seat is copied into it, since the pool uses it after
// this function has returned.
Builder Bag(Seat seat) {
  return [seat](Object& bag) {
    bag.SetTag(std::string(ChickenTags::kChikken)).SetLayer(kFirstBagLayer + Index(seat)).SetOrder(Order::kItems);
    bag.CircleTrigger(0.26f);
    bag.AddChild("Picture").SetUpright().Add<SpriteRenderer>("bank/bag").Paint = ColorOf(seat);
    bag.Add<PlayerBagScript>();
    bag.With<Animator>(Clip("Land", 0.3f).Scale("Picture", {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}));
  };
}

void CarriedGold(Object& gold) {
  gold.SetOrder(Order::kEffects - 1).SetUpright();
  gold.AddChild("Bar").Sprite("bank/gold");
  gold.CircleTrigger(0.3f, -kCarried);
  gold.Add<MyGoldScript>();
}

// Makes a seat's ring with its slots for bags. The script gets the parent of the slots and the
// pool name of the seat's bags, which must match the one that BuildVault gives.
RingLevel2Script& AddRing(Scene& scene, Seat seat, Vec2 at, BankgameController& controller) {
  Object& ring = scene.Add("Ring" + NameOf(seat), at).SetTag(std::string(ChickenTags::kFinish));
  ring.CircleTrigger(kRingRadius);
  ring.AddChild("Mat").SetOrder(Order::kGround + 3).Add<SpriteRenderer>("bank/ring").Paint = ColorOf(seat);
  Object& slots = ring.AddChild("Slots");
  slots.AddChild("Slot0");
  for (std::size_t circle = 0; circle < std::size(kSlotRings); ++circle) {
    for (int slot = 0; slot < kSlotsOnRing[circle]; ++slot) {
      // The outer circle has a slot every 36 degrees, Slot1 to Slot10, and the inner one every 72,
      // Slot11 to Slot15. The inner is turned by 18, half an outer step, so its slots face the
      // gaps: 18 lies between 0 and 36, and 90 between 72 and 108.
      const float degrees = 360.f * slot / kSlotsOnRing[circle] + 18.f * circle;
      slots.AddChild("Slot" + std::to_string(slots.Children().size()), Direction(degrees) * kSlotRings[circle]);
    }
  }
  RingLevel2Script& script = ring.Add<RingLevel2Script>();
  script.i = seat;
  script.Controller = controller;
  script.Tag = "Bag" + NameOf(seat);
  script.Transforms = slots;
  script.MoneyCound = "bank/till";
  return script;
}

BankPlayerLevel2& BuildVaultRunner(Object& object, Seat seat, RingLevel2Script& ring) {
  BankPlayerLevel2& player = AddWalker<BankPlayerLevel2>(object, seat);
  player.MoveSpeed = kVaultWalk;
  player.force = kPush;
  player.HomeTransform = ring;
  player.GoldTransform = object.AddChild("GoldTransform").SetUpright().AddChild("Hold", kCarried);
  // Loose gold, and the others' bags: its own are on a layer that it does not see.
  LayerMask sight = MaskOf(kGoldLayer);
  // For index 1 of four seats this gives layers 15, 16, 18 and 19. With 17 in it too, a bot would
  // go for the gold it had already brought home.
  for (Seat other : kSeats) {
    if (other != seat) sight |= MaskOf(kFirstBagLayer + Index(other));
  }
  player.SightLayers = sight;
  player.SightRadius = kBotSight;
  PathAgent& agent = object.Add<PathAgent>();
  agent.MaxSpeed = kVaultBotSpeed;
  agent.SetEnabled(false);
  player.PathScript = agent;
  return player;
}

/// Closes off an empty seat's corner.
Object& AddBorder(Scene& scene, Vec2 corner) {
  // Wider than the ring's 2.3 across, so a closed corner is covered whole: from 3.8 to 7.2 units
  // out sideways, and from 0.85 to 3.85 up or down.
  constexpr Vec2 kSize{3.4f, 3.0f};
  Object& border = scene.Add("Border", kRingApart * corner).SetActive(false).SetOrder(Order::kActors + 2);
  border.Box(kSize);
  border.AddChild("Picture").Sprite("bank/shutter");
  return border;
}

void BuildVault(Scene& scene) {
  RoundKit kit(scene, {.game = "bank", .goal = "bank.goal2", .music = "march", .ambience = "ambient/cave"});
  BankgameController& controller = kit.AddController<BankgameController>();
  controller.IsLevel2 = true;
  controller.Clock.time = kVaultTime;
  controller.Borders = {AddBorder(scene, kSeatCorners[Seat::Green]), AddBorder(scene, kSeatCorners[Seat::Yellow])};

  const PerSeat<Vec2> corners = DrawBotPlaces(kSeatCorners);
  PerSeat<Ref<RingLevel2Script>> rings;
  PerSeat<Ref<Object>> ringObjects;
  PerSeat<Vec2> starts;
  for (Seat seat : kSeats) {
    rings[seat] = AddRing(scene, seat, kRingApart * corners[seat], controller);
    ringObjects[seat] = rings[seat]->Self();
    // At 3.85 and 1.645 from the middle, against the ring's 5.5 and 2.35. That is about 1.8 from
    // the ring's centre and its radius is 1.15, so a player starts outside it.
    starts[seat] = kRingApart * corners[seat] * 0.7f;
    kit.ShowWithSeat(seat, *ringObjects[seat]);
  }
  kit.SwitchWithSeats(ringObjects);
  kit.AddPlayers({starts}, [&rings](Object& object, Seat seat) -> SeatPlayer& {
    return BuildVaultRunner(object, seat, *rings[seat]);
  });

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {
      {std::string(ChickenTags::kSpark),
       PoolBurstOf([](Vec2 at) { Effects::Sparkle(at + Vec2(0, 0.3f), Theme::kGold); }), 6},
      {"PlayerGold", CarriedGold, kSeatCount},
  };
  // Enough bags in each seat's pool for one seat to end up with all 16 pieces of gold.
  for (Seat seat : kSeats) pool.pools.push_back({"Bag" + NameOf(seat), Bag(seat), std::size(kGoldPlaces)});
  for (Vec2 place : kGoldPlaces) AddGold(scene, place);
  for (Vec2 place : kPillars) {
    // A solid circle, where gold, bags and rings are triggers: players have to go round a pillar
    // but can walk over those.
    Object& pillar = scene.Add("Pillar", place).SetOrder(Order::kActors).Circle(kPillarRadius);
    pillar.AddChild("Picture").Sprite("bank/pillar");
  }

  scene.Add("Floor").SetOrder(Order::kBackdrop).With<TiledSprite>("bank/vault_floor");
  AddScenery(scene, kVaultProps, Order::kGround + 2);
  AddArenaWalls(scene);
}

}  // namespace

std::vector<SceneEntry> BankScenes() { return {{"BankGame", BuildStreet}, {"BankGame2", BuildVault}}; }

}  // namespace tumbrelin
