#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// The dinosaur run: every seat still running earns a point every twentieth of a second, so the score is how long it
/// lasted. The round ends when the time is up, or half a second after at most one runner is left; once the humans
/// that are watched are all out, they are offered to end it.
class DinoGameController : public TimedScoreController {
 public:
  static constexpr float kLastRunnerGrace = 0.5f;  ///< Seconds the last runner runs alone before the round ends.
  static constexpr float kOfferDelay = 3;          // seconds from the last watched human going out
  static constexpr int kEndRoundBonus = 99;        ///< At most, added to each score when the humans end the round.

  int ListNumber = 0;       ///< Runners left, as last counted.
  int LivePlayersNum = 0;   ///< Humans still running whose going out leads to the offer.
  bool NeedEnding = false;  ///< The offer is still to be made.
  float GameOverTimer = 0;  ///< Seconds with at most one runner left.

  /// A runner has lasted another twentieth of a second.
  void AddPoint(Seat seat) { AddScore(seat, 1); }
  /// A human runner is out.
  void RemoveRealPlayer();
  /// The seats whose runners are still there.
  std::vector<Seat> Players() const;

 private:
  void OnSeated() override;
  void OnFrame() override;
  void EndByOffer() override;
};

}  // namespace tumbrelin
