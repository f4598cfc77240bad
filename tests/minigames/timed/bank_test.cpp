/*
 * These tests play rounds of the scenes BankGame and BankGame2 through a Driver, which holds the
 * sticks and moves time on, and then read scores and flags from the current controller and
 * players. The first half carries money from the street into a doorway, the second carries gold
 * into a ring. Helpers look their objects up in the current scene on each call, so StartRound has
 * to come first. Both halves find money by the same tag and then sort out what is shown, loose or
 * bagged.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/session/achievement_gate.h"
#include "minigames/timed/bank/bankgame_controller.h"
#include "minigames/timed/bank/street_money.h"
#include "minigames/timed/bank/vault.h"
#include "minigames/timed/chicken/chicken_tags.h"
#include "minigames/timed/chicken/chikken_player.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using enum Seat;

BankgameController& Game() { return RoundController::Current<BankgameController>(); }
ChikkenPlayer& Runner(Seat seat) { return PlayerOf<ChikkenPlayer>(seat); }
Object& Doorway(Seat seat) { return Scene::Current().Find("Home" + NameOf(seat))->At("Doorway"); }

std::vector<Ref<Object>> ShownMoney() {
  std::vector<Ref<Object>> money;
  for (const Ref<Object>& bundle : Scene::Current().FindAllWithTag(ChickenTags::kChikken)) {
    if (bundle->IsActive()) money.push_back(bundle);
  }
  return money;
}

void Put(Seat seat, Vec2 place) { Runner(seat).Self().Require<Body>().Teleport(place); }

/// Waits for money to show, and walks a seat onto it.
void Fetch(Driver& drive, Seat seat) {
  // 600 frames of 0.0167 s are about ten seconds; the bound turns a street that never shows money
  // into a failed assertion instead of an endless loop.
  for (int frame = 0; frame < 600 && ShownMoney().empty(); ++frame) drive.Wait(0.0167f);
  // A failed ASSERT leaves only this helper, not the test that called it. It still keeps front()
  // below from being asked of an empty list.
  ASSERT_FALSE(ShownMoney().empty());
  // The seat starts 0.6 to the right and walks left for a second at most, so the money is taken by
  // moving into it.
  Put(seat, ShownMoney().front()->Position() + Vec2(0.6f, 0));
  for (int frame = 0; frame < 60 && !Runner(seat).IsHaveChikken; ++frame) {
    drive.Stick(seat, {-1, 0.01f});
    drive.Wait(0.0167f);
  }
  drive.Stick(seat, Vec2(0));
  ASSERT_TRUE(Runner(seat).IsHaveChikken);
}

// The home need not be the seat's own. Nothing is asserted here, so the helper also serves where a
// delivery must not count.
void Deliver(Driver& drive, Seat seat, Seat home) {
  Put(seat, Doorway(home).Position());
  drive.Wait(0.1f);
}

/// Puts a seat on the lower road just ahead of a car that comes along it.
void StepBeforeACar(Driver& drive, Seat seat) {
  Object* car = nullptr;
  for (int frame = 0; frame < 900 && !car; ++frame) {
    for (const Ref<Object>& each : Scene::Current().FindAllWithTag(ChickenTags::kCar)) {
      if (each->IsActive() && each->Position().y < 0 && each->Position().x > -9 && each->Position().x < -4) {
        car = &*each;
      }
    }
    drive.Wait(0.0167f);
  }
  ASSERT_NE(car, nullptr);
  // The position is read again here because the loop waits one more frame after it finds the car.
  // A car at x = -6 puts the seat at -4.6, and 0.6 s lets the two meet.
  Put(seat, {car->Position().x + 1.4f, car->Position().y});
  drive.Wait(0.6f);
}

TEST(BankStreet, MoneyScoresForTheHomeItEntersAndItsPlaceShowsMoneyAgain) {
  Driver drive;
  StartRound(drive, "BankGame", {.humans = 4, .bots = false});
  EXPECT_NEAR(Game().Clock.time, 85, 0.2f);
  drive.Wait(1.5f);
  // Fetch also goes to the front of this list, so while the list stays the same this is the very
  // bundle that Green takes.
  const Ref<Object> money = ShownMoney().front();
  Fetch(drive, Green);
  EXPECT_FALSE(money->IsActive());
  Deliver(drive, Green, Blue);
  EXPECT_EQ(Game().ScoreOf(Blue), 1);
  EXPECT_EQ(Game().ScoreOf(Green), 0);
  EXPECT_FALSE(Runner(Green).IsHaveChikken);
  // Waiting for MaxValue of the bundle's own place keeps the test right when that setting changes.
  drive.Wait(money->GetInParents<SpawnMoney>()->MaxValue);
  EXPECT_TRUE(money->IsActive()) << "its place shows money again";
}

TEST(BankStreet, FiveDeliveriesInARowWithoutACarEarnTheSoloAchievement) {
  Driver drive;
  Unlocks& unlocks = NoteUnlocks();
  StartRound(drive, "BankGame", {.humans = 1});
  // One into another's home counts too; then a car hit starts the run again.
  for (Seat home : {Red, Yellow, Red}) {
    Fetch(drive, Red);
    Deliver(drive, Red, home);
  }
  EXPECT_EQ(Runner(Red).BankAchieveCount, 3);
  StepBeforeACar(drive, Red);
  EXPECT_EQ(Runner(Red).BankAchieveCount, 0);
  // The hit leaves the runner inactive, and Fetch needs one that can walk.
  drive.Wait(2);
  for (int delivery = 0; delivery < 4; ++delivery) {
    Fetch(drive, Red);
    Deliver(drive, Red, Red);
  }
  // Had the hit not cleared the count, 3 + 4 deliveries would have passed five by now and an
  // unlock would be noted.
  EXPECT_TRUE(unlocks.numbers.empty());
  Fetch(drive, Red);
  Deliver(drive, Red, Red);
  drive.Wait(0.05f);
  // Exactly one entry, so the fifth delivery unlocks once and nothing else is unlocked beside it.
  EXPECT_THAT(unlocks.numbers, testing::ElementsAre(4));
}

TEST(BankStreet, ACarTakesTheMoneyAndNothingScoresOnceTheRoundIsOver) {
  Driver drive;
  StartRound(drive, "BankGame", {.humans = 4, .bots = false});
  Fetch(drive, Yellow);
  StepBeforeACar(drive, Yellow);
  EXPECT_FALSE(Runner(Yellow).IsHaveChikken);
  EXPECT_FALSE(Runner(Yellow).Self().IsActive()) << "knocked down";
  drive.Wait(2);
  Fetch(drive, Yellow);
  // The round ends while Yellow still carries money, so the delivery that follows would score if
  // the round were running.
  Game().GameOver();
  Deliver(drive, Yellow, Yellow);
  EXPECT_EQ(Game().ScoreOf(Yellow), 0);
}

TEST(BankRounds, EveryBotScoresEachWinsSometimesAndAHumanWhoMindsTheCarsWins) {
  const PerSeat<int> wins = WinsWithRedIdle("BankGame", 86, 12, [] {
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
  });
  // Each bot needs just one win over all the rounds; how evenly the wins are spread is not
  // checked.
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_EQ(wins[Red], 0) << "an idle human";

  // Heads for the nearest money, then home, and stops at the kerb while a car is near.
  const int humanWins = RedWins("BankGame", 6, [](Driver& drive) {
    ChikkenPlayer& red = Runner(Red);
    while (!Game().IsGameOver()) {
      const Vec2 from = red.Self().Position();
      Vec2 goal = Doorway(Red).Position();
      if (!red.IsHaveChikken) {
        // With no money on show the goal stays Red's own doorway, so it heads home and waits
        // there.
        float nearest = 1e9f;
        for (const Ref<Object>& money : ShownMoney()) {
          if (Distance(money->Position(), from) < nearest)
            nearest = Distance(money->Position(), from), goal = money->Position();
        }
      }
      // Close to the goal the stick rests, which also avoids normalizing a vector of length zero.
      Vec2 tilt = Length(goal - from) > 0.05f ? Normalized(goal - from) : Vec2(0);
      // Cars are measured against the place 0.8 ahead, not where Red stands. From (0, -2) going
      // straight up that is (0, -1.2): a car at (2, -1) stops Red, one at (3, -1) does not. The
      // point is fixed before the loop, so a tilt already set to zero doesn't change the check for
      // the other cars.
      const Vec2 next = from + tilt * 0.8f;
      for (const Ref<Object>& car : Scene::Current().FindAllWithTag(ChickenTags::kCar)) {
        const Vec2 to = car->Position();
        if (car->IsActive() && std::abs(to.y - next.y) < 0.8f && std::abs(to.x - next.x) < 2.6f) tilt = Vec2(0);
      }
      drive.Stick(Red, red.Self().IsActive() ? tilt : Vec2(0));
      drive.Wait(0.05f);
    }
  });
  EXPECT_GT(humanWins, 0);
}

}  // namespace
}  // namespace tumbrelin

namespace tumbrelin {
namespace {

BankPlayerLevel2& Vaulter(Seat seat) { return PlayerOf<BankPlayerLevel2>(seat); }
RingLevel2Script& RingOf(Seat seat) {
  return Scene::Current().Find("Ring" + NameOf(seat))->Require<RingLevel2Script>();
}

// A ring's bags share their tag with loose gold and with other rings' bags; the script tells them
// from the gold, and the address of its Spawner tells whose they are.
std::vector<Ref<Object>> Bags(Seat seat) {
  std::vector<Ref<Object>> bags;
  for (const Ref<Object>& thing : Scene::Current().FindAllWithTag(ChickenTags::kChikken)) {
    auto* bag = thing->Get<PlayerBagScript>();
    if (thing->IsActive() && bag && bag->Spawner.Get() == &RingOf(seat)) bags.push_back(thing);
  }
  return bags;
}

std::vector<Ref<Object>> LooseGold() {
  std::vector<Ref<Object>> gold;
  for (const Ref<Object>& thing : Scene::Current().FindAllWithTag(ChickenTags::kChikken)) {
    if (thing->IsActive() && !thing->Get<PlayerBagScript>()) gold.push_back(thing);
  }
  return gold;
}

// The seat is teleported, so it touches nothing on the way, only what lies at the target.
void Walk(Driver& drive, Seat seat, Vec2 to) {
  Vaulter(seat).Self().Require<Body>().Teleport(to);
  drive.Wait(0.1f);
}

// At least one piece of gold must lie loose, since front() is taken unchecked. The assertion also
// holds for a seat that carried gold before the call.
void TakeLooseGold(Driver& drive, Seat seat) {
  Walk(drive, seat, LooseGold().front()->Position());
  ASSERT_TRUE(Vaulter(seat).IsHaveGold);
}

void StartVault(Driver& drive) { StartRound(drive, "BankGame2", {.humans = 4, .bots = false}); }

TEST(BankVault, GoldCountsOnlyInTheCarriersOwnRingAndASnatchedBagCostsItsRingAPoint) {
  Driver drive;
  StartVault(drive);
  TakeLooseGold(drive, Blue);
  Walk(drive, Blue, RingOf(Green).Self().Position());
  EXPECT_TRUE(Vaulter(Blue).IsHaveGold) << "another's ring takes nothing";
  Walk(drive, Blue, RingOf(Blue).Self().Position());
  EXPECT_FALSE(Vaulter(Blue).IsHaveGold);
  EXPECT_EQ(Game().ScoreOf(Blue), 1);
  ASSERT_EQ(Bags(Blue).size(), 1u);
  // Counted while one bag lies in the ring, so the snatch below must give exactly one more.
  const int freeSlots = RingOf(Blue).FreeSlots();

  // Its own bag it leaves alone; another takes it, and the slot is free again.
  Walk(drive, Blue, Bags(Blue).front()->Position() + Vec2(0.02f, 0));
  EXPECT_FALSE(Vaulter(Blue).IsHaveGold);
  Walk(drive, Red, Bags(Blue).front()->Position());
  EXPECT_TRUE(Vaulter(Red).IsHaveGold);
  // The point is gone as soon as the bag is taken, and Red gets one only on reaching its own ring.
  // In between it belongs to nobody.
  EXPECT_EQ(Game().ScoreOf(Blue), 0);
  EXPECT_TRUE(Bags(Blue).empty());
  EXPECT_EQ(RingOf(Blue).FreeSlots(), freeSlots + 1);
  Walk(drive, Red, RingOf(Red).Self().Position());
  EXPECT_EQ(Game().ScoreOf(Red), 1);
}

TEST(BankVault, AFullRingStillCountsAndNoBagOrCarriedGoldIsTakenBack) {
  Driver drive;
  StartVault(drive);
  RingLevel2Script& ring = RingOf(Yellow);
  const int slots = ring.FreeSlots();
  // More points than slots: the gold of the field and then more, as if snatched back and forth.
  for (int point = 0; point < slots + 3; ++point) ring.AddPoint();
  EXPECT_EQ(Game().ScoreOf(Yellow), slots + 3);
  EXPECT_EQ(ring.FreeSlots(), 0);
  EXPECT_EQ(Bags(Yellow).size(), static_cast<std::size_t>(slots)) << "every bag still in its slot";

  // Four carry gold at once, more than the pool was made with for them; nobody's is taken from them.
  for (Seat seat : kSeats) TakeLooseGold(drive, seat);
  TakeLooseGold(drive, Red);  // ignored: it carries already
  std::set<Object*> carried;
  for (Seat seat : kSeats) {
    ASSERT_NE(Vaulter(seat).MyGold(), nullptr);
    EXPECT_TRUE(Vaulter(seat).MyGold()->IsActive());
    carried.insert(Vaulter(seat).MyGold());
  }
  // A set keeps each address once, so a size of 4 means that no two seats hold the same piece.
  EXPECT_EQ(carried.size(), 4u);
}

TEST(BankVault, EachBotLooksPastItsOwnBagsAndEmptySeatsAreClosedOff) {
  Driver drive;
  StartRound(drive, "BankGame2", {.humans = 2, .bots = false});
  EXPECT_TRUE(Game().Borders[0]->IsActive());
  EXPECT_TRUE(Game().Borders[1]->IsActive());
  StartRound(drive, "BankGame2", {.humans = 3, .bots = false});
  EXPECT_FALSE(Game().Borders[0]->IsActive());
  EXPECT_TRUE(Game().Borders[1]->IsActive());
  // Here bots are not switched off, so they fill the seats that the two rounds above left empty.
  StartRound(drive, "BankGame2", {.humans = 1});
  EXPECT_FALSE(Game().Borders[1]->IsActive());
  for (Seat bot : {Blue, Green, Yellow}) {
    // A bag has to lie in the ring before its layer can be read.
    RingOf(bot).AddPoint();
    const Object& bag = *Bags(bot).front();
    EXPECT_EQ(Vaulter(bot).SightLayers & MaskOf(bag.Layer()), 0u) << NameOf(bot);
    // Another bot must still see that layer, or a bag hidden from everyone would pass the check
    // above. Green stands in when Blue is the one tested.
    EXPECT_NE(Vaulter(Blue == bot ? Green : Blue).SightLayers & MaskOf(bag.Layer()), 0u) << NameOf(bot);
  }
}

TEST(BankVaultRounds, EachBotWinsSometimesAndAHumanWhoFetchesAndSnatchesWins) {
  const PerSeat<int> wins = WinsWithRedIdle("BankGame2", 62, 12);
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_EQ(wins[Red], 0) << "an idle human";

  const int humanWins = RedWins("BankGame2", 5, [](Driver& drive) {
    BankPlayerLevel2& red = Vaulter(Red);
    while (!Game().IsGameOver()) {
      const Vec2 from = red.Self().Position();
      Vec2 goal = RingOf(Red).Self().Position();
      if (!red.IsHaveGold) {
        float nearest = 1e9f;
        for (const Ref<Object>& thing : Scene::Current().FindAllWithTag(ChickenTags::kChikken)) {
          auto* bag = thing->Get<PlayerBagScript>();
          // Only Red's own bags are passed over. Bags in other rings compete with loose gold by
          // distance alone, which is how Red comes to snatch.
          if (!thing->IsActive() || (bag && bag->Spawner.Get() == &RingOf(Red))) continue;
          if (Distance(thing->Position(), from) < nearest)
            nearest = Distance(thing->Position(), from), goal = thing->Position();
        }
      }
      drive.Stick(Red, Length(goal - from) > 0.05f ? Normalized(goal - from) : Vec2(0));
      drive.Wait(0.05f);
    }
  });
  EXPECT_GT(humanWins, 0);
}

}  // namespace
}  // namespace tumbrelin
