/*
 * Gives a point to the seat whose name the destroyed tank holds as its attacker's, and checks
 * Red's score for an achievement whenever the score is updated.
 */
#include "minigames/racing/tank/tank_deathmatch_controller.h"

#include "core/session/achievement_gate.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void TankDeathmatchController::TankDestroyed(TankPlayer& tank) {
  const std::optional<Seat> shooter = SeatNamed(tank.OtherName());
  // A name that is no seat's scores nothing, and a point that AddScore refuses shows no text.
  if (!shooter || !AddScore(*shooter, 1)) return;
  Effects::RisingText(tank.Self().Position(), "+1", ColorOf(*shooter));
  PlaySound("round/score", 0.6f);
}

void TankDeathmatchController::UpdateScore(Seat) {
  constexpr int kAchievement = 30, kKills = 15;
  if (ScoreOf(Seat::Red) >= kKills) Achievements::UnlockSolo(kAchievement);
}

}  // namespace tumbrelin
