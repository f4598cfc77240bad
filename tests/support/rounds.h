#pragma once

#include <array>

#include "core/session/keys.h"
#include "core/session/match.h"
#include "drive/driver.h"
#include "minigames/kit/round_controller.h"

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

}  // namespace tumbrelin
