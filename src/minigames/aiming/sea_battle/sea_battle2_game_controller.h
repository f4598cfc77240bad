#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The last ship afloat is the plain last-standing round, with no clock.
class SeaBattle2GameController : public LastStandingController {};

}  // namespace tumbrelin
