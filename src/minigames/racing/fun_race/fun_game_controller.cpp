/*
 * Adds a point per reported line, and at the end checks Red's win against `IsDown`.
 */
#include "minigames/racing/fun_race/fun_game_controller.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

void FunGameController::Score(Seat seat) { AddScore(seat, 1); }

void FunGameController::OnGameOver(const RoundResult& result) {
  if (!IsDown && result.IsWinner(Seat::Red)) Achievements::UnlockSolo(kDryWinAchievement);
}

}  // namespace tumbrelin
