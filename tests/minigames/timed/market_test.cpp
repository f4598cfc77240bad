/*
 * Plays market rounds through a Driver and checks how carts fill, pay, get stunned, speed up and
 * win. Most tests start the scene, teleport carts or spawn pooled objects on top of them, let time
 * pass with drive.Wait, then read player and controller back. The helpers look things up in the
 * current scene and round, so they hold only after StartRound or LoadRound. ShopAsRed instead
 * steers Red by stick for a whole round.
 */
#include <gmock/gmock.h>

#include "core/minigame/object_poller.h"
#include "engine/nav/nav_grid.h"
#include "minigames/timed/market/market_game_controller.h"
#include "minigames/timed/market/market_player.h"
#include "minigames/timed/market/market_spawner.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

constexpr std::string_view kScene = "MarketGame";

MarketGameController& Controller() { return RoundController::Current<MarketGameController>(); }
MarketPlayer& Shopper(Seat seat) { return PlayerOf<MarketPlayer>(seat); }
Vec2 PayAreaOf(Team team) { return Scene::Current().Find(team == Team::Red ? "PayRed" : "PayBlue")->Position(); }

void Put(Driver& drive, Seat seat, Vec2 place) {
  Shopper(seat).Self().Require<Body>().Teleport(place);
  // A check made without this wait would read the state from before the move.
  drive.Wait(0.1f);
}

/// Hands a shelf product out right where a seat's cart is.
Object& DropInto(Driver& drive, Seat seat) {
  Object& product = *ObjectPoller::Instance().SpawnFromPool("Product", Shopper(seat).Cart->Position());
  drive.Wait(0.1f);
  return product;
}

/// All at once, so that they land in one step.
void Fill(Driver& drive, Seat seat, int products) {
  for (int i = 0; i < products; ++i) ObjectPoller::Instance().SpawnFromPool("Product", Shopper(seat).Cart->Position());
  drive.Wait(0.1f);
}

int ShownIcons(Seat seat) {
  return static_cast<int>(
      std::ranges::count_if(Shopper(seat).Icons, [](const auto& icon) { return icon->Self().IsActive(); }));
}

/// Red drives to the nearest product it sees, along a way round the tills, and takes three or so to its own till.
void ShopAsRed(Driver& drive) {
  while (!Controller().IsGameOver()) {
    MarketPlayer& red = Shopper(Red);
    const Vec2 from = red.Self().Position();
    std::optional<Vec2> goal;
    // The second half keeps Red at the till while a payment runs with one or two products left;
    // without it Red would turn away for the next product.
    if (red.Mypoints >= 3 || (red.Mypoints > 0 && red.BuyItems)) {
      goal = PayAreaOf(Team::Red);
    } else {
      for (const Ref<Object>& product : Scene::Current().FindAllWithTag("Ball")) {
        if (!goal || Distance(product->Position(), from) < Distance(*goal, from)) goal = product->Position();
      }
    }
    const std::vector<Vec2> way = goal ? NavGrid::OfScene().FindPath(from, *goal) : std::vector<Vec2>{};
    // No goal, no path or a stun lets go of the stick, so an old tilt is not held.
    if (way.empty() || red.IsStunned()) {
      drive.Release(Red);
    } else {
      Vec2 tilt = Normalized(way.front() - from);
      // The keys of a stick are never quite on an axis, and a cart needs both.
      if (std::abs(tilt.x) < 0.05f) tilt.x = 0.05f;
      // A tilt of (1, 0) leaves here as (1, 0.05); a slight negative such as -0.02 also becomes
      // +0.05.
      if (std::abs(tilt.y) < 0.05f) tilt.y = 0.05f;
      drive.Stick(Red, tilt);
    }
    // Goal and path are worked out anew after every three frames, and this wait is what lets the
    // round run to its end.
    drive.Wait(3 * Time::kFrame);
  }
}

TEST(Market, ACartTakesTenProductsAndAnEleventhBursts) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  Fill(drive, Red, 10);
  EXPECT_EQ(Shopper(Red).Mypoints, 10);
  EXPECT_EQ(ShownIcons(Red), 10);
  Object& eleventh = DropInto(drive, Red);
  EXPECT_FALSE(eleventh.IsActive());
  EXPECT_EQ(Shopper(Red).Mypoints, 10);
}

TEST(Market, ACartPaysItsProductsToTheTeamOfTheTillWhereverItComesFrom) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  Fill(drive, Red, 3);
  Put(drive, Red, PayAreaOf(Team::Blue));
  EXPECT_TRUE(Shopper(Red).BuyItems);
  drive.Wait(0.5f);
  EXPECT_FALSE(Shopper(Red).BuyItems);
  EXPECT_EQ(Shopper(Red).Mypoints, 0);
  EXPECT_EQ(ShownIcons(Red), 0);
  EXPECT_EQ(Controller().ScoreOf(Team::Blue), 3);
  EXPECT_EQ(Controller().ScoreOf(Team::Red), 0);
  EXPECT_EQ(Controller().Board->ColorText[Blue]->Value(), "3");

  // The cart leaves the till before it is filled, so that the next payment starts with a fresh
  // arrival.
  Put(drive, Red, {0, -0.4f});
  Fill(drive, Red, 2);
  Put(drive, Red, PayAreaOf(Team::Red));
  drive.Wait(0.5f);
  EXPECT_EQ(Controller().ScoreOf(Team::Red), 2);
  // An empty cart pays nothing.
  Put(drive, Red, {0, -0.4f});
  Put(drive, Red, PayAreaOf(Team::Red));
  EXPECT_FALSE(Shopper(Red).BuyItems);
}

TEST(Market, ABombEmptiesTheCartButNotTheTillAndNeverStunsTwice) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  MarketPlayer& red = Shopper(Red);
  Fill(drive, Red, 4);
  Object& bomb = *ObjectPoller::Instance().SpawnFromPool("BombUp", red.Cart->Position());
  drive.Wait(0.1f);
  EXPECT_FALSE(bomb.IsActive());
  EXPECT_TRUE(red.IsStunned());
  EXPECT_EQ(red.Mypoints, 0);
  EXPECT_EQ(ShownIcons(Red), 0);

  // A second bomb bursts without stunning it anew: it is free when the first stun ends.
  drive.Wait(1.5f);
  Object& second = *ObjectPoller::Instance().SpawnFromPool("BombDown", red.Cart->Position());
  drive.Wait(0.1f);
  EXPECT_FALSE(second.IsActive());
  // At the next check about 2.7 s have passed since the first bomb was spawned but only 1.1 s
  // since the second, so a longer stun counted anew from the second would still show.
  drive.Wait(1);
  EXPECT_FALSE(red.IsStunned());

  // One that goes off at the till leaves the payment whole.
  Fill(drive, Red, 5);
  Put(drive, Red, PayAreaOf(Team::Red));
  // The bomb below must go off during a payment, so the test stops here if none has begun.
  ASSERT_TRUE(red.BuyItems);
  ObjectPoller::Instance().SpawnFromPool("BombUp", red.Cart->Position());
  drive.Wait(1);
  EXPECT_EQ(Controller().ScoreOf(Team::Red), 5);
}

TEST(Market, ABonusSpeedsACartUpForSixSeconds) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  MarketPlayer& red = Shopper(Red);
  Object& bonus = *ObjectPoller::Instance().SpawnFromPool("Bonus", red.Cart->Position());
  drive.Wait(0.1f);
  EXPECT_FALSE(bonus.IsActive());
  EXPECT_TRUE(red.IsFast());
  EXPECT_EQ(red.MoveSpeed, red.FastHumanSpeed);
  // With the 0.1 s above this makes 6.1 s since the bonus was spawned, just past its end.
  drive.Wait(6);
  EXPECT_FALSE(red.IsFast());
  EXPECT_EQ(red.MoveSpeed, red.HumanSpeed);
}

TEST(Market, TheWinningTeamsSeatsInPlayGetThreeOnlyInATournamentOrVersus) {
  // Each case gives the match, what each team is paid, and the points by seat with Red first. With
  // two humans and no bots, Red's 6 to 1 gives {3, 0, 0, 0}, since its other seat is not in play;
  // with a bot there, 5 to 2 gives {3, 0, 0, 3}.
  const struct {
    Match match;
    int red, blue;
    Points points;
  } cases[] = {
      {{1, true, MatchMode::Tournament}, 5, 2, {3, 0, 0, 3}},  {{2, true, MatchMode::Versus}, 1, 4, {0, 3, 3, 0}},
      {{2, false, MatchMode::Tournament}, 6, 1, {3, 0, 0, 0}}, {{3, false, MatchMode::Versus}, 2, 3, {0, 3, 3, 0}},
      {{4, true, MatchMode::Board}, 9, 1, {0, 0, 0, 0}},       {{4, true, MatchMode::Quick}, 9, 1, {0, 0, 0, 0}},
      {{4, true, MatchMode::Versus}, 3, 3, {0, 0, 0, 0}},
  };
  Driver drive;
  for (const auto& [match, red, blue, points] : cases) {
    SCOPED_TRACE(testing::PrintToString(points));
    LoadRound(drive, kScene, match);
    // With all players disabled before play begins, the scores come from the two Pay calls alone.
    for (Seat seat : kSeats) PlayerOf(seat).SetEnabled(false);
    drive.Wait(Controller().StartDelay + 0.05f);
    Controller().Pay(Team::Red, red);
    Controller().Pay(Team::Blue, blue);
    ASSERT_TRUE(drive.Until("GameOverPanel", 61));
    EXPECT_EQ(RoundPoints(), points);
    const bool tie = red == blue;
    EXPECT_EQ(IsShown("GameOverTie"), tie);
    // A level round leaves the controls up.
    EXPECT_EQ(IsShown("JoystickRed"), tie);
  }
}

TEST(Market, NothingMovesOrScoresOnceTheTimeIsUp) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2});
  // The three helper calls below add 0.1 s each, so the cart is at the till about 59.5 s after the
  // start.
  drive.Wait(59.2f);
  Put(drive, Red, {0, -0.4f});
  Fill(drive, Red, 10);
  // Ten products take most of a second at the till: the time runs out before they are paid for.
  Put(drive, Red, PayAreaOf(Team::Red));
  ASSERT_TRUE(Shopper(Red).BuyItems);
  // Taken while the payment is still running, so the last check also shows that a payment cut
  // short by the clock adds nothing.
  const int before = Controller().ScoreOf(Team::Red);
  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  drive.Wait(Time::kFrame);

  // The lists are compared whole, so a thing that appears or vanishes fails the test as much as
  // one that moves.
  const auto places = [] {
    std::vector<Vec2> all;
    for (Seat seat : kSeats) all.push_back(Shopper(seat).Self().Position());
    for (const Ref<Object>& thing : Scene::Current().FindAllWithTag("Ball")) all.push_back(thing->Position());
    for (const Ref<Object>& thing : Scene::Current().FindAllWithTag("Plane")) all.push_back(thing->Position());
    return all;
  };
  const std::vector<Vec2> still = places();
  drive.Wait(2);
  EXPECT_EQ(places(), still);
  EXPECT_EQ(Controller().ScoreOf(Team::Red), before);
}

TEST(Market, BotsEachWinSomeRoundsAndAHumanWhoShopsCanWin) {
  ExpectFairRounds(kScene, 62, [](Driver& drive, std::uint64_t) { ShopAsRed(drive); }, {Red, Yellow});
}

}  // namespace
}  // namespace tumbrelin
