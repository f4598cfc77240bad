/*
 * Keeps a routine running that waits once, then endlessly picks a ship, launches it on its route
 * and pauses.
 */
#include "minigames/aiming/sea_battle/ship_spawner.h"

#include "core/minigame/props/shark_script.h"

namespace tumbrelin {

void ShipSpawner::OnStart() {
  DrawWaits();
  for (const Builder& ship : Templates) Ships.push_back(ship);
  StartRoutine(SpawnWaves());
}

void ShipSpawner::DrawWaits() {
  spawnWait = Random().Float(MinValue, MaxValue);
  waveWait = Random().Float(MinValue, MaxValue);
}

Routine ShipSpawner::SpawnWaves() {
  co_await Wait(startWait);
  for (;;) {
    const Builder& ship = Ships[Random().Int(0, static_cast<int>(Ships.size()) - 1)];
    DrawWaits();
    // Without a mirrored route the test stops early and no chance is drawn.
    const bool mirrored = MirrorPath && Random().Chance(MirroredShare);
    // Mirroring across the upright line turns a heading of 30 degrees into 150.
    const float heading = mirrored ? 180 - Self().Rotation() : Self().Rotation();
    Scene::Current().Spawn(ship, Self().Position(), heading).Require<SharkScript>().Path = mirrored ? MirrorPath : Path;
    // The two waits add up, so the gap lies between twice `MinValue` and twice `MaxValue`.
    co_await Wait(spawnWait);
    co_await Wait(waveWait);
  }
}

}  // namespace tumbrelin
