/*
 * Unlocks the achievement through the red seat's score alone; the other seats' points are passed
 * over.
 */
#include "minigames/timed/hammer/hammer_game_controller.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

void HammerGameController::UpdateScore(Seat seat) {
  if (seat == Seat::Red && ScoreOf(Seat::Red) >= kAchievementScore) Achievements::UnlockSolo(kAchievement);
}

}  // namespace tumbrelin
