/*
 * Checks the boat round from its scoring up to whole games. DistanceResult is tried alone on fixed
 * distances; the remaining tests load the scene through a Driver, press buttons, let simulated
 * time run, and then read velocities, winners and points. Game() and Boat() look up the round that
 * is current, so a test loads its round before calling them. Lists by seat run Red, Blue, Green,
 * Yellow.
 */
#include <gmock/gmock.h>

#include "minigames/racing/boat/boat_game_controller.h"
#include "minigames/racing/boat/boat_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

BoatGameController& Game() { return RoundController::Current<BoatGameController>(); }
BoatPlayer& Boat(Seat seat) { return PlayerOf<BoatPlayer>(seat); }
constexpr float kNot = BoatGameController::kNotRowing;

TEST(BoatPlaces, GoByTheDistanceLeftWithLevelBoatsSharingAndTheIdleLast) {
  // A smaller distance is better. With four seats the places pay 3, 2, 1 and 0, with three seats
  // 3, 1 and 0, and with two 3 and 0. Level boats take the better place and use up the next one:
  // distances 1, 1, 3 and 5 pay 3, 3, 1 and 0.
  const struct {
    PerSeat<float> distances;
    int seats;
    Points points;
    std::vector<Seat> winners;
  } cases[] = {
      {{{0.2f, 3, 1.5f, 6}}, 4, {3, 1, 2, 0}, {Red}},
      {{{4, 0.1f, 2, kNot}}, 3, {0, 3, 1, 0}, {Blue}},
      // Two humans without bots: the empty seats hold the far mark and are never placed.
      {{{0.3f, 5, kNot, kNot}}, 2, {3, 0, 0, 0}, {Red}},
      // A human who never rowed is last, and level boats share their place.
      {{{kNot, 0.4f, 2, 2}}, 4, {0, 3, 2, 2}, {Blue}},
      {{{1, 1, 3, 5}}, 4, {3, 3, 1, 0}, {Red, Blue}},
  };
  for (const auto& [distances, seats, points, winners] : cases) {
    const RoundResult result = DistanceResult(distances, seats);
    Points got;
    for (Seat seat : kSeats) got[Index(seat)] = result.points[seat];
    EXPECT_EQ(got, points) << testing::PrintToString(static_cast<const std::array<float, kSeatCount>&>(distances));
    EXPECT_EQ(result.winners, winners);
  }
}

TEST(BoatStrokes, ComeAtMostOnceAPauseAndOnlyWhilePlayRuns) {
  Driver drive;
  LoadRound(drive, "BoatGame", {.humans = 4, .bots = false});
  Boat(Red).PressButton();
  drive.Wait(0.05f);
  EXPECT_EQ(Boat(Red).Self().Require<Body>().Velocity(), Vec2(0)) << "before the start";
  drive.Wait(RoundController::Current().StartDelay);
  for (int press = 0; press < 8; ++press) {
    Boat(Red).PressButton();
    drive.Wait(0.05f);
  }
  const float afterOne = Boat(Red).Self().Require<Body>().Velocity().x;
  EXPECT_GT(afterOne, 0);
  EXPECT_LT(afterOne, Boat(Red).Speed) << "one stroke, slowing in the water";
  // Waiting out the whole gap makes the next press count, whenever the last stroke fell. The wait
  // after that press is short, so that the water has little time to slow the boat.
  drive.Wait(BoatPlayer::kStrokeGap);
  Boat(Red).PressButton();
  drive.Wait(0.02f);
  EXPECT_GT(Boat(Red).Self().Require<Body>().Velocity().x, afterOne) << "a second stroke after the pause";
}

TEST(BoatRace, TheFirstArrivalEndsASeriesAndTheOthersArePlacedByDistance) {
  Driver drive;
  StartRound(drive, "BoatGame", {.humans = 4, .bots = false, .mode = MatchMode::Tournament});
  // Green rows on and on; Red a little; Yellow never.
  while (!Game().IsGameOver() && Time::SinceSceneStart() < 60) {
    Boat(Green).PressButton();
    if (Time::SinceSceneStart() < 3) Boat(Red).PressButton();
    if (Time::SinceSceneStart() < 2) Boat(Blue).PressButton();
    drive.Wait(0.1f);
  }
  // The loop also stops at 60 s, so this tells an arrival from a timeout.
  ASSERT_TRUE(Game().IsGameOver());
  EXPECT_EQ(ShownWinners(), std::vector{Green});
  EXPECT_EQ(RoundPoints(), (Points{2, 1, 3, 0}));
  EXPECT_TRUE(Game().Buttons[Red]->IsActive()) << "the buttons stay";
}

TEST(BoatRounds, BotsWinInTurnAHumanWhoRowsSteadilyWinsSomeAndAnIdleOneNone) {
  PerSeat<int> wins{};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "BoatGame");
    ASSERT_TRUE(drive.Until("GameOverPanel", 60));
    for (Seat winner : ShownWinners()) ++wins[winner];
    EXPECT_EQ(RoundPoints()[0], 0);
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_EQ(wins[Red], 0);

  int humanWins = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "BoatGame");
    while (!Game().IsGameOver()) {
      drive.Hold(Red);
      drive.Release(Red);
      drive.Wait(0.64f);
    }
    // Adds one only when Red wins alone; a shared win does not count.
    humanWins += ShownWinners() == std::vector{Red};
  }
  EXPECT_GT(humanWins, 2);
  EXPECT_LT(humanWins, 18);
}

}  // namespace
}  // namespace tumbrelin
