/*
 * Counts down by frame time, clamped so zero compares exactly.
 */
#include "minigames/kit/round_clock.h"

namespace tumbrelin {

bool RoundClock::Run(Scoreboard& board) {
  time = std::max(time - Time::Delta(), 0.f);
  Show(board);
  return time == 0;
}

}  // namespace tumbrelin
