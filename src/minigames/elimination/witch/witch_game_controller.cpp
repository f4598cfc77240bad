/*
 * Switches the stars on when play starts, and counts a win by the red seat, in one particular hat,
 * towards the achievement.
 */
#include "minigames/elimination/witch/witch_game_controller.h"

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"

namespace tumbrelin {

void WitchGameController::OnPlayStarted() {
  if (StarSpawner) StarSpawner->SetActive(true);
}

void WitchGameController::OnGameOver(const RoundResult& result) {
  if (!result.IsWinner(Seat::Red) || Prefs::Get(Keys::SeatHat(Seat::Red)) != kWitchHat) return;
  if (!Achievements::IsOpenToSolo(kAchievement)) return;
  Achievements::CountSolo(kAchievement, Keys::kWitchAchieve, kWinsNeeded);
  // Once the achievement is unlocked, the stored count is set to exactly 5.
  if (!Achievements::IsLocked(kAchievement)) Prefs::Set(Keys::kWitchAchieve, kWinsNeeded);
}

}  // namespace tumbrelin
