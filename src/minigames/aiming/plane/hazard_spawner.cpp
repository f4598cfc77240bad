/*
 * Runs one endless routine: after startWait it spawns hazardCount hazards with a random pause
 * after each, then waits waveWait. The pause also follows the last of a wave, so the gap between
 * waves is that pause plus waveWait.
 */
#include "minigames/aiming/plane/hazard_spawner.h"

#include "minigames/kit/water_hazards.h"

namespace tumbrelin {

Routine HazardSpawner::SpawnWaves() {
  co_await Wait(startWait);
  for (;;) {
    for (int i = 0; i < hazardCount; ++i) {
      const Builder& build = Random().Pick(hazard);
      const float speed = Random().Float(Speed.least, Speed.most);
      PlaneSize = Random().Float(Size.least, Size.most);
      const Vec2 place{Self().Position().x, Random().Float(-spawnValues.y, spawnValues.y)};
      Object& mover = Scene::Current().Spawn(build, place, Self().Rotation());
      mover.Require<WaterMover>().Speed = speed;
      mover.SetScale(PlaneSize);
      spawnWait = Random().Float(WaitRange.least, WaitRange.most);
      co_await Wait(spawnWait);
    }
    co_await Wait(waveWait);
  }
}

}  // namespace tumbrelin
