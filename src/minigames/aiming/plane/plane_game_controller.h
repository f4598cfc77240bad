#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// A minute of shooting at the big planes that fly across: the highest score wins. The controls go at game over.
class PlaneGameController : public TimedScoreController {};

}  // namespace tumbrelin
