#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

class WanterFramesScript;

/// The police chase is a last-standing round of cars: the wanted board starts rolling with the countdown, sends the
/// police after whoever it picks, and stops at game over.
class ArenaGameController : public LastStandingController {
 public:
  static constexpr int kAchievement = 45;
  static constexpr int kCatchesNeeded = 100;  ///< Of the solo human, for the achievement.

  Ref<WanterFramesScript> WantedScript;

 protected:
  void OnSeated() override;
  void OnCountdown() override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
