#pragma once

#include "core/figure/figure.h"
#include "core/figure/footsteps.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A figure on an obstacle course: a human walks it with the stick, straight along it, and anything tagged "Hazard"
/// that it walks into leaves only its death effect behind. These pieces do not move a bot's figure.
class CoursePlayer : public SeatPlayer {
 public:
  float MoveSpeed{};  // units a second
  Ref<Figure> Look;
  Builder DeathEffect;
  Footsteps Steps;

 private:
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
