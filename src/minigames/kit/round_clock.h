#pragma once

#include "minigames/kit/scoreboard.h"

namespace tumbrelin {

/// The time left in a timed round. Its controller runs it in each frame of play, shows it on its scoreboard and ends
/// the round when it is up.
struct RoundClock {
  float time = 60;  // seconds left

  /// Takes a frame off and shows what is left. True once the time is up.
  bool Run(Scoreboard& board);
  void Show(Scoreboard& board) const { board.ShowTime(time); }
  /// Less than this many seconds are left, but the time is not up.
  bool IsInLast(float seconds) const { return time > 0 && time < seconds; }
};

}  // namespace tumbrelin
