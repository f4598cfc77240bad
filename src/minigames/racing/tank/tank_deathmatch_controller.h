#pragma once

#include "minigames/kit/timed_score_controller.h"
#include "minigames/racing/tank/tank_player.h"

namespace tumbrelin {

/// The deathmatch: the most kills in 99 seconds win. It is never part of a series, so it gives no round points and
/// always ends on the quick game's panel.
class TankDeathmatchController : public TimedScoreController {
 public:
  void TankDestroyed(TankPlayer& tank);

 private:
  void UpdateScore(Seat seat) override;
  bool WritesPoints(MatchMode) const override { return false; }
};

}  // namespace tumbrelin
