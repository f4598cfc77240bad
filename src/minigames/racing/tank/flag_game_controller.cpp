#include "minigames/racing/tank/flag_game_controller.h"

#include "core/session/keys.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void FlagGameController::TankDestroyed(TankPlayer& tank) {
  Object& flag = *Flag[Other(TeamOf(tank.Owner))];
  if (flag.IsActiveSelf()) return;
  flag.SetActive(true);
  Effects::Poof(flag.Position());
  PlaySound("fx/poof");
}

void FlagGameController::FlagCaptured(TankPlayer& tank) {
  if (AddScore(TeamOf(tank.Owner))) GameOver();
}

void FlagGameController::OnGameOver(const RoundResult& result) {
  if (CurrentMode() != MatchMode::Versus) return;
  for (Seat seat : {Seat::Red, Seat::Blue}) Prefs::Set(Keys::NewCount(seat), result.points[seat]);
}

}  // namespace tumbrelin
