#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The broom flight is a last-standing round whose stars start to come with play. A solo human who wins wearing the
/// witch's hat counts towards an achievement.
class WitchGameController : public LastStandingController {
 public:
  static constexpr int kAchievement = 34, kWinsNeeded = 5;
  static constexpr int kWitchHat = 22;

  /// Switched on at the start of play.
  Ref<Object> StarSpawner;

 protected:
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
