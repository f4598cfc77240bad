/*
 * Takes a tank out when it announces Destroyed and revives it after a wait, which differs by game.
 */
#include "minigames/racing/tank/tank_respawners.h"

namespace tumbrelin {

void TankRespawner::RemoveTank(float seconds, std::function<void()> back) {
  MyTank->Self().SetActive(false);
  CallAfter(seconds, [this, back = std::move(back)] {
    MyTank->Revive(Self().Position());
    back();
  });
}

void DeathMatchHitController::OnStart() {
  static constexpr float kWait = 1.5f, kShielded = 3;  // seconds
  MyTank->Destroyed.Subscribe(*this, [this](TankPlayer&) {
    // The shield has to begin in `back`, after Revive, because Revive resets the bonus.
    RemoveTank(kWait, [this] { MyTank->Bonus->Begin(TankBonus::Kind::Shield, kShielded); });
  });
}

void FlagGameHitController::OnStart() {
  MyTank->Destroyed.Subscribe(*this, [this](TankPlayer&) {
    SpawnAnim->SetActive(true);
    RemoveTank(kWait, [this] { SpawnAnim->SetActive(false); });
  });
}

}  // namespace tumbrelin
