#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The rocket fight is a last-standing round behind a first-time lesson, whose pick-ups and boxes start to appear with
/// play. Red's fifth solo win in the space helmet unlocks an achievement.
class RocketGameController : public LastStandingController {
 public:
  static constexpr int kWinsAchievement = 19;
  static constexpr int kWinsNeeded = 5;
  static constexpr int kSpaceHelmet = 18;

  Ref<Object> AmmoSpawner, BoxSpawner;

 protected:
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
