#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The snowball fight is the plain last-standing round.
class SnowBallGameController : public LastStandingController {};

}  // namespace tumbrelin
