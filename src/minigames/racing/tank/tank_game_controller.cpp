/*
 * Sends a plane from a random end each time the wait runs out, and takes destroyed tanks out of
 * the battle while counting Red's kills.
 */
#include "minigames/racing/tank/tank_game_controller.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

void TankGameController::OnFrame() {
  if (IsStart() && (BonusTimer += Time::Delta()) >= RandomTimer) {
    const Object& start = *Random().Pick(PlaneStartPos);
    Scene::Current().Spawn(Plane, start.Position(), start.Rotation());
    RandomTimer = Random().Float(13, 18);
    BonusTimer = 0;
  }
  LastStandingController::OnFrame();
}

void TankGameController::TankDestroyed(TankPlayer& tank) {
  // AddName comes first so that it runs for every tank, whoever destroyed it.
  if (AddName(tank.Owner) && SeatNamed(tank.OtherName()) == Seat::Red) TankAchieveUpdate();
  // Detached first, or the trails would go with the tank.
  if (tank.Trails) tank.Trails->SetParent(nullptr);
  tank.Self().Destroy();
}

void TankGameController::TankAchieveUpdate() {
  constexpr int kAchievement = 21, kKills = 3;
  if (++TankAchieveCount >= kKills) Achievements::UnlockSolo(kAchievement);
}

}  // namespace tumbrelin
