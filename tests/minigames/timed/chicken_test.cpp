/*
 * Plays the chicken minigame through a simulated Driver: fetching chicks, delivering them to pens,
 * being hit by cars, the stored achievement counts, the layout of the yard and whole rounds. Fetch
 * puts a seat beside a loose chick and walks it on, and Deliver teleports the carrier into a pen,
 * so a delivery needs a Fetch before it. Chicks are looked up by tag and cars are searched for
 * frame by frame, because both change as the round runs. The quiet rounds have no bots, so chicks
 * move only by the test's hand.
 */
#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "minigames/kit/street_cars.h"
#include "minigames/timed/chicken/chicken_game_controller.h"
#include "minigames/timed/chicken/chicken_tags.h"
#include "minigames/timed/chicken/chikken_player.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using enum Seat;

ChickenGameController& Game() { return RoundController::Current<ChickenGameController>(); }
ChikkenPlayer& Farmhand(Seat seat) { return PlayerOf<ChikkenPlayer>(seat); }
Object& Pen(Seat seat) { return *Scene::Current().Find("Home" + NameOf(seat)); }

// A chick that is picked up drops out of this list: after one Fetch, 19 of the 20 are left.
std::vector<Ref<Object>> LooseChicks() {
  std::vector<Ref<Object>> chicks;
  for (const Ref<Object>& chick : Scene::Current().FindAllWithTag(ChickenTags::kChikken)) {
    if (chick->IsActive()) chicks.push_back(chick);
  }
  return chicks;
}

void Put(Seat seat, Vec2 place) { Farmhand(seat).Self().Require<Body>().Teleport(place); }

/// Walks a seat onto a loose chick, so that it picks it up.
void Fetch(Driver& drive, Seat seat) {
  // At least one loose chick must be left, as front() on an empty vector is undefined.
  Object& chick = *LooseChicks().front();
  // From the middle of the strip, clear of the roads beside it.
  const float towards = chick.Position().x < 0 ? -1.f : 1.f;
  // Starts 0.6 units nearer the middle than the chick and walks outwards. For a chick at x = -1
  // the seat is set down at -0.4 and heads left.
  Put(seat, chick.Position() - Vec2(towards * 0.6f, 0));
  for (int frame = 0; frame < 60 && !Farmhand(seat).IsHaveChikken; ++frame) {
    drive.Stick(seat, {towards, 0.01f});
    drive.Wait(0.0167f);
  }
  // The stick keeps its tilt until it is changed, so the seat would walk on towards the road.
  drive.Stick(seat, Vec2(0));
  ASSERT_TRUE(Farmhand(seat).IsHaveChikken);
}

/// Carries what a seat holds into a pen.
void Deliver(Driver& drive, Seat seat, Seat pen) {
  // Teleports rather than walks, so that no car can take the chick on the way.
  Put(seat, Pen(pen).Position());
  drive.Wait(0.1f);
}

/// Four humans, so that nobody moves but the test.
void StartQuiet(Driver& drive, int humans = 4) { StartRound(drive, "ChikkenGame", {.humans = humans, .bots = false}); }

TEST(ChickenDelivery, ScoresForThePensSeatWhoeverCarriesItAndTheTwentiethEndsTheRoundAtOnce) {
  Driver drive;
  StartQuiet(drive);
  Fetch(drive, Blue);
  EXPECT_EQ(LooseChicks().size(), 19u);
  Deliver(drive, Blue, Yellow);
  EXPECT_EQ(Game().ScoreOf(Yellow), 1);
  EXPECT_EQ(Game().ScoreOf(Blue), 0);
  EXPECT_FALSE(Farmhand(Blue).IsHaveChikken);
  EXPECT_EQ(Pen(Yellow).At("Nest").Children().size(), 1u) << "the chick sits in the pen";

  // ChickenCount adds up the deliveries to all pens. Yellow has 1, so Red brings 18 to reach 19,
  // and the last chick is left for Green.
  while (Game().ChickenCount < ChickenGameController::kAllChicks - 1) {
    Fetch(drive, Red);
    Deliver(drive, Red, Red);
  }
  ASSERT_FALSE(Game().IsGameOver());
  const float left = Game().Clock.time;
  Fetch(drive, Green);
  Deliver(drive, Green, Green);
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(ShownWinners(), std::vector{Red});
  // The last fetch and delivery take under a second, so a clock that was emptied or ran on at the
  // end would fall below this.
  EXPECT_GT(Game().Clock.time, left - 1) << "the clock keeps the seconds that were left";
}

TEST(ChickenCars, TakeTheCarriedChickForGoodAndKnockTheCarrierDown) {
  Driver drive;
  StartQuiet(drive);
  Fetch(drive, Red);
  // Into the left lane of the left road, where the cars go up, just ahead of one.
  Object* car = nullptr;
  for (int frame = 0; frame < 600 && !car; ++frame) {
    for (const Ref<Object>& each : Scene::Current().FindAllWithTag(ChickenTags::kCar)) {
      // The low end of the left road, so that the car still has road ahead of it when Red is put
      // in its way.
      if (each->Position().x < -2 && each->Position().y > -9 && each->Position().y < -4) car = &*each;
    }
    drive.Wait(0.0167f);
  }
  ASSERT_NE(car, nullptr);
  // 1.4 units above a car that drives up, so the car runs into Red within the wait that follows.
  Put(Red, {car->Position().x, car->Position().y + 1.4f});
  drive.Wait(0.5f);
  EXPECT_FALSE(Farmhand(Red).IsHaveChikken);
  EXPECT_FALSE(Farmhand(Red).Self().IsActive()) << "knocked down";
  EXPECT_EQ(LooseChicks().size(), 19u) << "the chick is not put back";
  EXPECT_EQ(Prefs::Get(Keys::kCarAchieveCount), 0) << "four humans count nothing";
}

TEST(ChickenAchievements, CountOnlyForASoloRedExactlyAsTheyShould) {
  Driver drive;
  Unlocks& unlocks = NoteUnlocks();
  // Two short of 100. Of the three deliveries below, only the two into Red's pen count, which
  // gives exactly 100 and the unlock.
  drive.Set(Keys::kChicksAchieve, 98);
  // The first crash makes this 49. The second would be the fiftieth, which unlocks and leaves 49
  // stored, whereas the chick count does store its 100.
  drive.Set(Keys::kCarAchieveCount, 48);
  StartRound(drive, "ChikkenGame", {.humans = 1});
  // Red's pen counts any chick put into it; a chick put into another pen does not.
  for (Seat pen : {Red, Blue, Red}) {
    Fetch(drive, Red);
    Deliver(drive, Red, pen);
  }
  EXPECT_EQ(Prefs::Get(Keys::kChicksAchieve), 100);
  EXPECT_THAT(unlocks.numbers, testing::ElementsAre(32));

  for (int crash = 0; crash < 2; ++crash) {
    Object* car = nullptr;
    for (int frame = 0; frame < 900 && !car; ++frame) {
      for (const Ref<Object>& each : Scene::Current().FindAllWithTag(ChickenTags::kCar)) {
        if (each->Position().x < -2 && each->Position().y > -9 && each->Position().y < -4) car = &*each;
      }
      drive.Wait(0.0167f);
    }
    ASSERT_NE(car, nullptr);
    // Red may still be down, and a car can only hit a figure that is up.
    if (!Farmhand(Red).Self().IsActive()) drive.Wait(2);
    // Red's last chick is already in a pen, so this shows that a crash counts without one in hand.
    Put(Red, {car->Position().x, car->Position().y + 1.4f});
    drive.Wait(0.6f);
    // Time to get up again before the next crash.
    drive.Wait(2);
  }
  EXPECT_EQ(Prefs::Get(Keys::kCarAchieveCount), 49) << "the fiftieth unlocks and is not stored";
  EXPECT_THAT(unlocks.numbers, testing::ElementsAre(32, 20));
}

/// A side of a car's lane: -1 or 1.
float SideOf(const Object& lane, Vec2 point) {
  // The sign of the cross product with the lane's Up tells the side. For a lane pointing up, (0,
  // 1), the product is just off.x: a point to the left gives -1, and one to the right or on the
  // line gives 1.
  const Vec2 off = point - lane.Position();
  return off.x * lane.Up().y - off.y * lane.Up().x < 0 ? -1.f : 1.f;
}

TEST(ChickenYard, EveryChickLiesBeyondTwoLanesOfCarsFromEveryPen) {
  Driver drive;
  StartRound(drive, "ChikkenGame");
  std::vector<const Object*> lanes;
  for (const Object* root : Scene::Current().Roots()) {
    if (root->Get<CarSpawner>()) lanes.push_back(root);
  }
  ASSERT_FALSE(lanes.empty());
  // With no chicks the loops below would check nothing and pass.
  ASSERT_EQ(LooseChicks().size(), static_cast<std::size_t>(ChickenGameController::kAllChicks));
  for (const Ref<Object>& chick : LooseChicks()) {
    for (Seat seat : kSeats) {
      // A lane counts as crossed when chick and pen lie on opposite sides of the endless line
      // through it, wherever its cars start.
      const auto crossed = std::ranges::count_if(lanes, [&](const Object* lane) {
        return SideOf(*lane, chick->Position()) != SideOf(*lane, Pen(seat).Position());
      });
      EXPECT_GE(crossed, 2) << NameOf(seat) << "'s pen and the chick at " << chick->Position().x << ", "
                            << chick->Position().y;
    }
  }
}

TEST(ChickenRoundOver, NothingIsDeliveredOrPickedUp) {
  Driver drive;
  StartQuiet(drive);
  // Picked up before the end, so that the delivery after it is the only thing the end can stop.
  Fetch(drive, Red);
  Game().GameOver();
  Deliver(drive, Red, Red);
  EXPECT_EQ(Game().ScoreOf(Red), 0);
  EXPECT_EQ(Game().ChickenCount, 0);
}

TEST(ChickenRounds, EveryBotScoresEachWinsSometimesAndAHumanWhoFetchesWins) {
  const PerSeat<int> wins = WinsWithRedIdle("ChikkenGame", 62, 20, [] {
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
  });
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_EQ(wins[Red], 0) << "an idle human";

  // Heads for the nearest chick, then home, and waits at the kerb while a car comes.
  const int humanWins = RedWins("ChikkenGame", 10, [](Driver& drive) {
    ChikkenPlayer& red = Farmhand(Red);
    while (!Game().IsGameOver()) {
      // Home is the goal unless a loose chick is found, so Red also goes home when none are left.
      Vec2 goal = Pen(Red).Position();
      if (!red.IsHaveChikken) {
        float nearest = 1e9f;
        for (const Ref<Object>& chick : LooseChicks()) {
          const float away = Distance(chick->Position(), red.Self().Position());
          // The comma keeps both assignments under the one condition, so the distance and the goal
          // stay in step.
          if (away < nearest) nearest = away, goal = chick->Position();
        }
      }
      const Vec2 way = goal - red.Self().Position();
      // Stops within 0.05 units of the goal, where the direction would be next to meaningless, and
      // while Red is knocked down.
      drive.Stick(Red, Length(way) > 0.05f && red.Self().IsActive() ? Normalized(way) : Vec2(0));
      drive.Wait(0.05f);
    }
  });
  EXPECT_GT(humanWins, 0);
}

}  // namespace
}  // namespace tumbrelin
