#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>

#include "core/session/keys.h"
#include "core/session/match.h"
#include "drive/driver.h"
#include "minigames/kit/round_controller.h"
#include "minigames/kit/team_controller.h"
#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

struct Match {
  int humans = 1;
  bool bots = true;
  MatchMode mode = MatchMode::Quick;
};

/// Taps the tutorial away, if one is shown.
inline void SkipTutorial(Driver& drive) {
  if (drive.Until("CloseTutorial", 0.05f)) {
    drive.Wait(0.5f);
    drive.Tap("CloseTutorial");
  }
}

/// Loads a mini-game as the menu would, and leaves it at the start of its countdown.
inline void LoadRound(Driver& drive, std::string_view scene, Match match = {}) {
  drive.Set(Keys::kPlayerNumers, match.humans);
  drive.Set(Keys::kNeedBot, match.bots);
  drive.Set(Keys::kIsCups, static_cast<int>(match.mode));
  drive.Load(scene);
  SkipTutorial(drive);
}

/// The same, and waits until play has begun.
inline void StartRound(Driver& drive, std::string_view scene, Match match = {}) {
  LoadRound(drive, scene, match);
  drive.Wait(RoundController::Current().StartDelay + 0.05f);
}

/// Runs to game over, taking the offer to end the round if it comes. False on time-out.
inline bool PlayToGameOver(Driver& drive, float seconds = 300) {
  if (drive.Until("GameOverPanel|EndGameCanvas", seconds) == "EndGameCanvas") {
    drive.Wait(0.5f);
    if (!RoundController::Current().IsGameOver()) drive.Tap("EndGameRound");
  }
  return RoundController::Current().IsGameOver();
}

/// Brings a round to its end as its own rules end it, after `play` seconds of it unless it ends sooner by itself: a
/// clock is set to its last moments and runs out, and a round without one is offered its end, which is taken once
/// `whileOffered` has looked at it. False if it did not end.
inline bool EndRoundSoon(Driver& drive, float play = 0, const std::function<void()>& whileOffered = {}) {
  constexpr float kLastMoments = 0.5f;  // seconds
  RoundController& round = RoundController::Current();
  drive.Wait(round.StartDelay + 0.05f);
  if (play > 0 && drive.Until("GameOverPanel", play)) return true;
  RoundClock* clock = nullptr;
  if (auto* timed = dynamic_cast<TimedScoreController*>(&round)) clock = &timed->Clock;
  if (auto* teams = dynamic_cast<TeamController*>(&round); teams && teams->Clock) clock = &*teams->Clock;
  if (clock) {
    clock->time = std::min(clock->time, kLastMoments);
    drive.Wait(kLastMoments + 0.1f);
  } else {
    round.OfferEnd();
    drive.Wait(0.5f);  // until the offer has popped up
    if (whileOffered) whileOffered();
    drive.Tap("EndGameRound");
  }
  return round.IsGameOver();
}

template <class T = SeatPlayer>
T& PlayerOf(Seat seat) {
  return RoundController::Current().Player[seat]->Self().Require<T>();
}

/// Red's, Blue's, Green's and Yellow's.
using Points = std::array<int, kSeatCount>;

inline Points RoundPoints() {
  Points points;
  for (Seat seat : kSeats) points[Index(seat)] = Prefs::Get(Keys::NewCount(seat));
  return points;
}

inline std::vector<Seat> ShownWinners() {
  std::vector<Seat> winners;
  for (Seat seat : kSeats) {
    if (RoundController::Current().WinObject[seat]->IsActive()) winners.push_back(seat);
  }
  return winners;
}

inline bool IsShown(std::string_view object) { return Scene::Current().Find(object) != nullptr; }

/// Plays seeds 1 to `seeds` with an idle Red and counts who wins; `eachRound` may check each round at its end.
inline PerSeat<int> WinsWithRedIdle(std::string_view scene, float longest, int seeds,
                                    const std::function<void()>& eachRound = {}) {
  PerSeat<int> wins{};
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, scene);
    EXPECT_TRUE(drive.Until("GameOverPanel", longest));
    if (eachRound) eachRound();
    for (Seat winner : ShownWinners()) ++wins[winner];
  }
  return wins;
}

/// Plays seeds 1 to `seeds` with `playAsRed` steering Red until the round is over, and counts Red's wins.
inline int RedWins(std::string_view scene, int seeds, const std::function<void(Driver&)>& playAsRed) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, scene);
    playAsRed(drive);
    wins += ShownWinners() == std::vector{Seat::Red};
  }
  return wins;
}

/// Holds what a round with bots owes its players over seeds 1 to 20: with Red idle, every bot seat wins some rounds,
/// Red hardly any, and the median round lasts 20 to 90 s; with `playAsRed` steering Red from the start of play until
/// `longest` seconds have passed, Red wins some rounds, but not all. In a team game Red's win is `redsSide`'s.
inline void ExpectFairRounds(std::string_view scene, float longest,
                             const std::function<void(Driver&, std::uint64_t seed)>& playAsRed,
                             const std::vector<Seat>& redsSide = {Seat::Red}) {
  constexpr int kSeeds = 20;
  PerSeat<int> wins{};
  std::vector<float> lengths;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Driver drive({.seed = seed});
    LoadRound(drive, scene);
    ASSERT_TRUE(drive.Until("GameOverPanel", longest)) << "seed " << seed;
    for (Seat winner : ShownWinners()) ++wins[winner];
    lengths.push_back(Time::SinceSceneStart());
  }
  for (Seat bot : {Seat::Blue, Seat::Green, Seat::Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_LE(wins[Seat::Red], 2) << "an idle human";
  std::ranges::nth_element(lengths, lengths.begin() + lengths.size() / 2);
  EXPECT_THAT(lengths[lengths.size() / 2], testing::AllOf(testing::Ge(20), testing::Le(90)));

  int humanWins = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, scene);
    playAsRed(drive, seed);
    humanWins += drive.Until("GameOverPanel", longest) && ShownWinners() == redsSide;
  }
  EXPECT_GT(humanWins, 1);
  EXPECT_LT(humanWins, kSeeds);
}

}  // namespace tumbrelin
