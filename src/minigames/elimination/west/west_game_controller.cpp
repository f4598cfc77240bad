/*
 * Counts a solo player's wins as Red in the cowboy hat, and pins the stored count at its goal once
 * the achievement is unlocked.
 */
#include "minigames/elimination/west/west_game_controller.h"

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"

namespace tumbrelin {

void WestGameController::OnGameOver(const RoundResult& result) {
  if (!result.IsWinner(Seat::Red) || Prefs::Get(Keys::SeatHat(Seat::Red)) != kCowboyHat) return;
  if (!Achievements::IsOpenToSolo(kAchievement)) return;
  Achievements::CountSolo(kAchievement, Keys::kWestAchieveNum, kWinsNeeded);
  if (!Achievements::IsLocked(kAchievement)) Prefs::Set(Keys::kWestAchieveNum, kWinsNeeded);
}

}  // namespace tumbrelin
