#pragma once

#include "minigames/kit/last_standing_controller.h"
#include "minigames/racing/tank/tank_player.h"

namespace tumbrelin {

/// The classic battle: the last tank wins, and a plane brings bonus boxes.
class TankGameController : public LastStandingController {
 public:
  Builder Plane;
  std::array<Ref<Object>, 2> PlaneStartPos;
  float RandomTimer{};  // seconds between the last plane and the next; the first wait is the scene's

  void TankDestroyed(TankPlayer& tank);

 private:
  void OnFrame() override;
  void TankAchieveUpdate();

  float BonusTimer = 0;      // seconds since the last plane
  int TankAchieveCount = 0;  ///< Red's kills.
};

}  // namespace tumbrelin
