#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The harbour battery is the plain last-standing round.
class CannonGameController : public LastStandingController {};

}  // namespace tumbrelin
