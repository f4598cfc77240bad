/*
 * Keeps Red's achievement count in step with the scores: both methods try AddScore() first and
 * leave the count alone if it refuses. Eating raises the count and tests it at once; a blast
 * clears it.
 */
#include "minigames/timed/candy/candy_game_controller.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

bool CandyGameController::CandyEaten(Seat seat, int points) {
  if (!AddScore(seat, points)) return false;
  if (seat == Seat::Red) {
    candyAchieveCount += points;
    PlayerAchieve();
  }
  return true;
}

void CandyGameController::Blasted(Seat seat, int points) {
  if (!AddScore(seat, -points)) return;
  if (seat == Seat::Red) candyAchieveCount = 0;
}

void CandyGameController::PlayerAchieve() {
  if (candyAchieveCount >= kAchievementPoints) Achievements::UnlockSolo(kAchievement);
}

}  // namespace tumbrelin
