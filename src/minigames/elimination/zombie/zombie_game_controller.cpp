/*
 * Opens zombie holes on a timetable and halts the zombies when the round ends. The start of play
 * sets one timer for the first hole, which sets another for the waves, and each wave sets the
 * next. The zombies that are halted come from the shared list that they join themselves.
 */
#include "minigames/elimination/zombie/zombie_game_controller.h"

#include "minigames/elimination/zombie/zombie_script.h"

namespace tumbrelin {

void ZombieGameController::SpawnFirstZombie() {
  CallAfter(kFirstHole, [this] {
    Scene::Current().Spawn(GroundHole, SpawnPosition.front(), Self().Rotation());
    CallAfter(kWavesAfter, [this] { InvokeMethod([this] { SpawnAllZombie(); }, kWaveInterval, kWaves); });
  });
}

void ZombieGameController::SpawnAllZombie() {
  // Nothing here cancels the chain of timers, so a wave that falls due outside play has to be
  // turned away at this point.
  if (!IsStart()) return;
  const Vec2 place = SpawnPosition[Random().Int(0, static_cast<int>(SpawnPosition.size()) - 1)];
  Scene::Current().Spawn(GroundHole, place, Self().Rotation());
}

void ZombieGameController::InvokeMethod(std::function<void()> method, float interval, int invokeCount) {
  if (invokeCount <= 0) return;
  method();
  // With 9 calls left the method runs at 0, 5.5, 11 and so on up to 44 seconds; the call with 0
  // left ends the chain.
  CallAfter(interval, [this, method, interval, invokeCount] { InvokeMethod(method, interval, invokeCount - 1); });
}

void ZombieGameController::OnGameOver(const RoundResult&) {
  for (const Ref<ZombieScript1>& zombie : Zombies) {
    if (zombie) zombie->IsMove = false;
  }
}

}  // namespace tumbrelin
