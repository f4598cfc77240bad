/*
 * Spawns maze waves from an endless routine that `IsStart` can pause without ending it, and
 * switches on one random decoration.
 */
#include "minigames/elimination/ghost/maze_controller.h"

namespace tumbrelin {

void MazeController::OnStart() {
  someList = Hazards;
  Random().Shuffle(someList);
}

void MazeController::StartGame() { StartRoutine(Waves()); }

void MazeController::Rumble() { PlaySound(Random().Pick({"ghost/stone1", "ghost/stone2"}), 0.6f); }

Routine MazeController::Waves() {
  co_await Wait(startWait);
  std::size_t next = 0;
  while (true) {
    if (IsStart) {
      Rumble();
      const Builder* wave = &hazard0;
      // The order is shuffled once and then repeats: with three others, the waves are `hazard0`,
      // then entries 0, 1, 2, 0. An empty list leaves `hazard0` each time.
      if (HazartCount > 0 && !someList.empty()) wave = &someList[next++ % someList.size()];
      Scene::Current().Spawn(*wave, Self().Position());
      ++HazartCount;
    }
    co_await Wait(waveWait);
    Rumble();
    co_await Wait(spawnWait);
  }
}

void StuffController::OnStart() {
  const std::vector<Object*>& stuff = Self().Children();
  if (!stuff.empty()) Random().Pick(stuff)->SetActive(true);
}

}  // namespace tumbrelin
