/*
 * Plays KitchenGame rounds to check how ingredients travel from box to player to table, and whom
 * the finished dish pays. The table tests carry a player about by teleport: Visit passes through
 * the middle of the floor, then sets the player down at a box or table long enough for the contact
 * to work. UntilOrdered has to come before reading an order, since a table has none while its dish
 * is away. The last test plays full rounds with bots instead, steering Red by stick.
 */
#include <gmock/gmock.h>

#include "minigames/timed/kitchen/cooking_table_script.h"
#include "minigames/timed/kitchen/food_num.h"
#include "minigames/timed/kitchen/kitchen_game_controller.h"
#include "minigames/timed/kitchen/kitchen_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

KitchenGameController& Game() { return RoundController::Current<KitchenGameController>(); }
KitchenPlayer& Waiter(Seat seat) { return PlayerOf<KitchenPlayer>(seat); }
CookingTableScript& Table(Seat seat) { return *Game().CookScript[seat]; }

// Boxes are told apart by the ingredient they hold, not by their number, and an ingredient without
// a box throws.
Object& BoxOf(std::string_view ingredient) {
  for (int i = 0; i < 4; ++i) {
    Object& box = *Scene::Current().Find("Box" + std::to_string(i));
    if (box.Require<FoodNum>().FoodId == ingredient) return box;
  }
  throw std::runtime_error("no box");
}

/// Somewhere in the middle of the kitchen, clear of boxes and tables.
void Clear(Driver& drive, Seat seat) {
  Waiter(seat).Self().Require<Body>().Teleport({0, -2.2f});
  drive.Wait(0.1f);
}

// Starting from clear floor makes every visit a new arrival, even at the place where the player
// already stands. One visit takes 0.2 s of game time.
void Visit(Driver& drive, Seat seat, const Object& place) {
  Clear(drive, seat);
  Waiter(seat).Self().Require<Body>().Teleport(place.Position() + Vec2(0, -0.8f));
  drive.Wait(0.1f);
}

// Gives up after 300 frames, about 5 s. A failed assert here leaves only this helper, not the
// calling test.
void UntilOrdered(Driver& drive, Seat seat) {
  for (int frame = 0; frame < 300 && !Table(seat).IsOpen(); ++frame) drive.Wait(0.0167f);
  ASSERT_TRUE(Table(seat).IsOpen());
}

void StartQuiet(Driver& drive) { StartRound(drive, "KitchenGame", {.humans = 4, .bots = false}); }

TEST(KitchenTable, TakesOnlyWhatItsOrderWantsFromAnyoneAndClosesWhileTheDishIsOut) {
  Driver drive;
  StartQuiet(drive);
  UntilOrdered(drive, Green);
  // A copy, because the table's own list changes as ingredients are delivered and the steps below
  // still need both names.
  const std::vector<std::string> order = Table(Green).ReceptNames;
  ASSERT_EQ(order.size(), 2u);
  // Something else first: a human keeps it.
  std::string other;
  for (std::string_view name : {"Cheese", "Tomato", "Meat", "Lattuce"}) {
    if (std::ranges::find(order, name) == order.end()) other = name;
  }
  Visit(drive, Red, BoxOf(other));
  Visit(drive, Red, Table(Green).Self());
  EXPECT_EQ(Waiter(Red).FoodID, other);
  EXPECT_EQ(Table(Green).ReceptNames, order);

  // The two from two players: the point is the table's.
  Visit(drive, Red, BoxOf(order[1]));
  Visit(drive, Red, Table(Green).Self());
  EXPECT_TRUE(Waiter(Red).FoodID.empty());
  Visit(drive, Blue, BoxOf(order[0]));
  Visit(drive, Blue, Table(Green).Self());
  EXPECT_EQ(Game().ScoreOf(Green), 1);
  EXPECT_EQ(Game().ScoreOf(Red) + Game().ScoreOf(Blue), 0);
  EXPECT_FALSE(Table(Green).IsOpen()) << "the dish is on its way";
  // These two visits take 0.4 s, during which the dish must still be out.
  Visit(drive, Blue, BoxOf(order[0]));
  Visit(drive, Blue, Table(Green).Self());
  EXPECT_EQ(Waiter(Blue).FoodID, order[0]) << "a closed table takes nothing";
  UntilOrdered(drive, Green);
  EXPECT_EQ(Table(Green).ReceptNames.size(), 2u);
}

TEST(KitchenBots, NeverCarryAnUnseenIngredientNorWaitAtABoxForWhatTheyHold) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, "KitchenGame");
    // While its cook takes a dish away the table has no order; a bot's plate then takes whatever box it is put at.
    for (int frame = 0; frame < 1800 && !Table(Blue).ReceptNames.empty(); ++frame) drive.Wait(0.0167f);
    ASSERT_TRUE(Table(Blue).ReceptNames.empty());
    Visit(drive, Blue, BoxOf("Tomato"));
    ASSERT_EQ(Waiter(Blue).FoodID, "Tomato");
    UntilOrdered(drive, Blue);
    drive.Wait(0.05f);
    // Weighed once its order shows: what it holds is what it wants, or it holds nothing at all.
    const KitchenPlayer& blue = Waiter(Blue);
    if (!blue.FoodID.empty()) {
      EXPECT_TRUE(blue.IsHaveFood);
      EXPECT_EQ(blue.FoodID, Table(Blue).ReceptNames.front());
    } else {
      // Both the player's and the plate's record must be empty, or the plate could hand over
      // something that no picture shows.
      EXPECT_TRUE(blue.Plate->FoodID.empty()) << "a plate that shows nothing gives nothing";
      for (const Ref<Object>& picture : blue.FoodObject) EXPECT_FALSE(picture->IsActive());
    }
  }
}

TEST(KitchenRounds, BotsCookWholeOrdersEachWinsSometimesAndAHumanWhoFetchesWins) {
  const PerSeat<int> wins = WinsWithRedIdle("KitchenGame", 86, 8, [] {
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GE(Game().ScoreOf(bot), 4) << NameOf(bot);
  });
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_EQ(wins[Red], 0) << "an idle human";

  // Fetches what its own table's order shows first, and brings it.
  const int humanWins = RedWins("KitchenGame", 4, [](Driver& drive) {
    KitchenPlayer& red = Waiter(Red);
    while (!Game().IsGameOver()) {
      Vec2 goal = Table(Red).Self().Position();
      const std::vector<std::string>& order = Table(Red).ReceptNames;
      // With an order open and nothing wanted in hand, Red heads for the box of the first
      // ingredient. Otherwise the goal stays the table, to deliver or to wait for an order.
      if (!order.empty() && std::ranges::find(order, red.FoodID) == order.end()) goal = BoxOf(order.front()).Position();
      const Vec2 way = goal - red.Self().Position();
      // Full stick at 0.5 units from the goal, none at 0.2, so Red rests there instead of running
      // back and forth.
      drive.Stick(Red, Length(way) > 0.3f ? Normalized(way) : Vec2(0));
      drive.Wait(0.05f);
    }
  });
  EXPECT_GT(humanWins, 0);
}

}  // namespace
}  // namespace tumbrelin
