#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// Sumo is the plain last-standing round.
class SumoGameController : public LastStandingController {
 public:
  SumoGameController() { KeepsControlsAtGameOver = true; }
};

}  // namespace tumbrelin
