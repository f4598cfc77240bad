/*
 * Runs an endless routine that spawns hazards in waves, and moves objects at constant speed until
 * their lifetime, if any, runs out.
 */
#include "minigames/kit/water_hazards.h"

namespace tumbrelin {

Routine WaterSpawner::SpawnWaves() {
  co_await Wait(startWait);
  for (;;) {
    for (int i = 0; i < hazardCount; ++i) {
      Vec2 place = Self().Position();
      if (!IsJungle) place.y = Random().Float(-spawnValues.y, spawnValues.y);
      Scene::Current().Spawn(hazard, place, Self().Rotation());
      co_await Wait(spawnWait);
    }
    // Comes on top of the spawnWait after the wave's last hazard.
    co_await Wait(waveWait);
  }
}

void WaterMover::OnStart() {
  if (!IsPool) Self().DestroyAfter(LifeTime);
}

void WaterMover::OnFrame() {
  const Vec2 way = IsHazard ? -Self().Right() : Self().Up();
  Self().SetLocalPosition(Self().LocalPosition() + way * Speed * Time::Delta());
}

}  // namespace tumbrelin
