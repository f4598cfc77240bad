#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The last-standing round of floats in the pool. It only notes whether Red has been hurt, for the achievement.
class PoolGameController : public LastStandingController {
 public:
  static constexpr int kUnhurtAchievement = 41;

  bool IsTouch = false;  ///< Red's float has lost a heart this round.

 protected:
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
