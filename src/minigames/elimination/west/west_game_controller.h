#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The gunfight is a last-standing round whose buttons stay shown at the end. A solo human who wins wearing the
/// cowboy hat counts towards an achievement.
class WestGameController : public LastStandingController {
 public:
  static constexpr int kAchievement = 2, kWinsNeeded = 5;
  static constexpr int kCowboyHat = 1;

  WestGameController() { KeepsControlsAtGameOver = true; }

 protected:
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
