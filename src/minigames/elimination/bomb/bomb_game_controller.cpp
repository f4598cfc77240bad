#include "minigames/elimination/bomb/bomb_game_controller.h"

#include "minigames/elimination/bomb/hazard_group_script.h"

namespace tumbrelin {

void BombGameController::OnSeated() {
  someList.clear();
  for (const Builder& group : Hazards) someList.push_back(&group);
  for (std::size_t i = 0; i < someList.size(); ++i) {
    std::swap(someList[i], someList[Random().Int(static_cast<int>(i), static_cast<int>(someList.size()) - 1)]);
  }
}

Routine BombGameController::Waves() {
  // Without a wait the first wave comes in the very frame in which play starts.
  if (startWait > 0) co_await Wait(startWait);
  for (;;) {
    if (IsStart()) SpawnWave();
    co_await Wait(spawnWait + kGroupLinger + waveWait);
  }
}

void BombGameController::SpawnWave() {
  const Builder* group = &hazard0;
  if (HazartCount > 0) {
    if (HazartCount > static_cast<int>(someList.size())) HazartCount = 1;
    group = someList[HazartCount - 1];
  }
  const float lifeTime = std::max(0.f, spawnWait - kShrink);
  Object& made = Scene::Current().Spawn(*group, SpawnPosition->Position());
  Prefab = made;
  HazardGroupScript& script = made.Require<HazardGroupScript>();
  script.MyLifeTime = lifeTime;
  script.StartPlay();
  ++HazartCount;
  // Never below nothing: once the warning is gone, the groups come as fast as the lingering and the pause let them.
  spawnWait = std::max(0.f, spawnWait - kShrink);
}

void BombGameController::OnGameOver(const RoundResult&) {
  if (Prefab) Prefab->Destroy();
}

}  // namespace tumbrelin
