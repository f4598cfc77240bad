/*
 * Switches the spawners on when play starts; at game over it fizzles the rockets and may count a
 * win for red.
 */
#include "minigames/elimination/rocket/rocket_game_controller.h"

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/elimination/rocket/rocket_prefab_script.h"

namespace tumbrelin {

void RocketGameController::OnPlayStarted() {
  for (const Ref<Object>& spawner : {AmmoSpawner, BoxSpawner}) {
    if (spawner) spawner->SetActive(true);
  }
}

void RocketGameController::OnGameOver(const RoundResult& result) {
  // Nothing flies on over the result.
  for (Object* root : Scene::Current().Roots()) {
    // Only root objects are looked at, so a rocket parented under another object would not be
    // found.
    if (auto* rocket = root->Get<RocketPrefabScript>()) rocket->Fizzle();
  }
  if (!result.IsWinner(Seat::Red) || Prefs::Get(Keys::SeatHat(Seat::Red)) != kSpaceHelmet) return;
  Achievements::CountSolo(kWinsAchievement, Keys::kRocketAchieveWinCount, kWinsNeeded);
}

}  // namespace tumbrelin
