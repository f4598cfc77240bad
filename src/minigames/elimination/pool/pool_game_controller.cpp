/*
 * Unlocks an achievement when Red wins a solo round in which PoolPlayer::Hurt has not set IsTouch.
 */
#include "minigames/elimination/pool/pool_game_controller.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

void PoolGameController::OnGameOver(const RoundResult& result) {
  if (result.IsWinner(Seat::Red) && !IsTouch && Seating().IsSolo()) Achievements::UnlockSolo(kUnhurtAchievement);
}

}  // namespace tumbrelin
