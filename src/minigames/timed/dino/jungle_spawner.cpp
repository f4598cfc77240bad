/*
 * Places one pooled piece a call and then books the next call itself, so the waits alone set how
 * close together pieces come.
 */
#include "minigames/timed/dino/jungle_spawner.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void JungleSpawner::Spawn() {
  if (RoundController::Current().IsGameOver()) return;
  const Vec2 at = Self().Position();
  const Vec2 place = IsJungle ? at : Vec2(at.x, Random().Float(-spawnValues.y, spawnValues.y));
  ObjectPoller::Instance().SpawnFromPool(Tag, place, Self().Rotation());
  const bool waveDone = ++spawned_ == hazardCount;
  if (waveDone) spawned_ = 0;
  // After the last piece of a wave the two waits add up.
  CallAfter(spawnWait + (waveDone ? waveWait : 0), &JungleSpawner::Spawn);
}

}  // namespace tumbrelin
