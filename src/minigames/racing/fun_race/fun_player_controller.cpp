#include "minigames/racing/fun_race/fun_player_controller.h"

#include "minigames/racing/fun_race/fun_player.h"

namespace tumbrelin {

void FunPlayerController::PlayerOff() {
  if (!MyPlayer) return;
  MyPlayer->Self().SetActive(false);
  CallAfter(kSpawnDelay, &FunPlayerController::SpawnPlayer);
}

void FunPlayerController::SpawnPlayer() {
  if (!MyPlayer) return;
  Object& vehicle = MyPlayer->Self();
  // It comes back facing along the course, as the line or its start place does.
  if (CheckPoint) {
    vehicle.SetPlacement(CheckPoint->Position(), CheckPoint->Rotation());
  } else {
    vehicle.SetPlacement(FirstPosition, FirstHeading);
  }
  vehicle.SetActive(true);
  MyPlayer->Respawned(CheckPoint ? CurNode : 0);
  if (StarEffect) StarEffect(Scene::Current().Add("StarEffect", vehicle.Position()).SetRotation(vehicle.Rotation()));
  if (Source) Source->PlayOneShot("fx/shield-on");
}

}  // namespace tumbrelin
