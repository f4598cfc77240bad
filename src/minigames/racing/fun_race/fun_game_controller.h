#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// The fun race: a point for every scoring line crossed in order, and the most points when the time is up win. A
/// solo Red who wins without ever falling into the water earns an achievement.
class FunGameController : public TimedScoreController {
 public:
  static constexpr int kDryWinAchievement = 24;

  /// Red's vehicle has fallen into the water this round.
  bool IsDown = false;

  /// A vehicle has crossed its next line.
  void Score(Seat seat);

 private:
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
