#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// A minute of mushroom bashing. The mushrooms start to grow with the countdown, and a solo player who makes 150
/// points earns an achievement.
class HammerGameController : public TimedScoreController {
 public:
  static constexpr int kAchievement = 8;
  static constexpr int kAchievementScore = 150;

  Ref<Object> MushroomSpawner;  ///< Switched on with the countdown.

 private:
  void OnCountdown() override { MushroomSpawner->SetActive(true); }
  void UpdateScore(Seat seat) override;
};

}  // namespace tumbrelin
