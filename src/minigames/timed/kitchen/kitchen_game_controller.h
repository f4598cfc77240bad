#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

class CookingTableScript;

/// Eighty-five seconds in the kitchen: each seat's table scores a dish for every order that it gets both
/// ingredients of. The cooks of the seats in play set out when the seats are taken.
class KitchenGameController : public TimedScoreController {
 public:
  PerSeat<Ref<CookingTableScript>> CookScript;

 private:
  void OnSeated() override;
};

}  // namespace tumbrelin
