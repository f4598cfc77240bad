#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The ninja brawl is a last-standing round. A solo human's wins count towards two achievements.
class NinjaGameController : public LastStandingController {
 public:
  static constexpr int kWinsAchievement = 22, kWinsNeeded = 20;
  static constexpr int kUnhurtAchievement = 35;

  bool IsLevel2 = false;  ///< A light sabre hums at the start.

 protected:
  void OnSeated() override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
