#pragma once

#include "minigames/kit/timed_score_controller.h"
#include "minigames/timed/knights/ballons_controller.h"

namespace tumbrelin {

/// Sixty-five seconds of balloon jousting. The balloons come out with the start of play and stop at the end; a solo
/// player who pops thirty of its own colour in one round earns an achievement.
class KnightsGameController : public TimedScoreController {
 public:
  static constexpr int kAchievement = 33;
  static constexpr int kAchievementPops = 30;

  Ref<BallonsController> Balloons;

 private:
  void OnPlayStarted() override { Balloons->SpawnerActivation(); }
  void OnGameOver(const RoundResult&) override { Balloons->SpawnerDeactivation(); }
};

}  // namespace tumbrelin
