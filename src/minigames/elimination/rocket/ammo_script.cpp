#include "minigames/elimination/rocket/ammo_script.h"

namespace tumbrelin {

void AmmoScript::OnStart() {
  BoxLifeTime = Random().Float(kLeastLife, kMostLife);
  CallAfter(BoxLifeTime, &AmmoScript::RemoveMushroom);
}

void AmmoScript::RemoveMushroom() {
  // Two figures may touch it in the same step; it goes once.
  if (std::exchange(gone_, true)) return;
  if (Spawner) {
    Spawner->AddName = PointName;
    Spawner->PreSpawn();
    IsRocket ? Spawner->AddPointRocket() : Spawner->AddPoint();
  }
  if (DestroyEffect) DestroyEffect(Self().Position());
  Self().Destroy();
}

}  // namespace tumbrelin
