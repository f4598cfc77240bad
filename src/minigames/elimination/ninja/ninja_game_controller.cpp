/*
 * Adds a sabre sound to a last-standing round and, at its end, achievement progress, which only a
 * solo win by the red seat brings.
 */
#include "minigames/elimination/ninja/ninja_game_controller.h"

#include "core/session/achievement_gate.h"
#include "minigames/elimination/ninja/ninja_script.h"

namespace tumbrelin {

void NinjaGameController::OnSeated() {
  if (IsLevel2) PlaySound("ninja/saber");
}

void NinjaGameController::OnGameOver(const RoundResult& result) {
  if (!result.IsWinner(Seat::Red) || !Seating().IsSolo()) return;
  // The win counts whatever health is left; only the second achievement looks at it.
  Achievements::CountSolo(kWinsAchievement, Keys::kNinjaAchieveCount, kWinsNeeded);
  const Ref<SeatPlayer>& red = Player[Seat::Red];
  if (red && red->Self().Require<NinjaScript>().Health == NinjaScript::kFullHealth) {
    Achievements::UnlockSolo(kUnhurtAchievement);
  }
}

}  // namespace tumbrelin
