/*
 * Counts each seat's score until the clock runs out, showing a new total before UpdateScore is
 * called.
 */
#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

bool TimedScoreController::AddScore(Seat seat, int amount) {
  if (IsGameOver()) return false;
  ColorCount[seat] += amount;
  Board->ShowScore(seat, ColorCount[seat]);
  UpdateScore(seat);
  return true;
}

void TimedScoreController::OnFrame() {
  if (IsStart() && Clock.Run(*Board)) GameOver();
}

}  // namespace tumbrelin
