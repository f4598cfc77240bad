#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// Eighty-five seconds of shooting hoops: the seats with the most points when the time is up win. The round waits
/// behind its lesson the first time it is played.
class BasketBallGameController : public TimedScoreController {};

}  // namespace tumbrelin
