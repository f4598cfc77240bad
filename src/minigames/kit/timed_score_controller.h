#pragma once

#include "minigames/kit/round_clock.h"
#include "minigames/kit/round_controller.h"
#include "minigames/kit/scoreboard.h"

namespace tumbrelin {

/// A round that the highest score wins when the time is up.
class TimedScoreController : public RoundController {
 public:
  RoundClock Clock;
  Ref<Scoreboard> Board;

  /// Changes a seat's score. False, and nothing happens, once the round is over.
  bool AddScore(Seat seat, int amount);
  int ScoreOf(Seat seat) const { return ColorCount[seat]; }

  /// Ends the round now, by the scores so far.
  void GameOver() { Finish(Result()); }

 protected:
  /// Called after every change of a score.
  virtual void UpdateScore(Seat) {}
  virtual RoundResult Result() const { return ScoreResult(ColorCount, ActivePlayers()); }

  void OnCreated() override { Clock.Show(*Board); }
  void OnFrame() override;

 private:
  PerSeat<int> ColorCount{};
};

}  // namespace tumbrelin
