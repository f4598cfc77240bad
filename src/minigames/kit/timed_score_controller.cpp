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
  if (!IsStart()) return;
  time = std::max(time - Time::Delta(), 0.f);
  Board->ShowTime(time);
  if (time == 0) GameOver();
}

}  // namespace tumbrelin
