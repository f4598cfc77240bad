#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// The candy round: whoever has eaten the most candy points when the minute is up wins.
class CandyGameController : public TimedScoreController {
 public:
  static constexpr int kAchievement = 5;
  static constexpr int kAchievementPoints = 1500;  ///< Red's, in one round, without being blown up.

  int candyAchieveCount = 0;  ///< Red's candy points since it was last blown up.
  Ref<Object> CandySpawner;   ///< Switched on with the countdown.

  /// A seat has eaten a candy. False once the round is over.
  bool CandyEaten(Seat seat, int points);
  /// A seat was caught in a blast, which also starts Red's count for the achievement again.
  void Blasted(Seat seat, int points);

 private:
  void OnCountdown() override { CandySpawner->SetActive(true); }
  void PlayerAchieve();
};

}  // namespace tumbrelin
