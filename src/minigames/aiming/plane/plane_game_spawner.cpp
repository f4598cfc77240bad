/*
 * Sends a plane once the scene time passes spawnTimer, then moves that a random wait ahead; as it
 * starts at 0, the first comes almost at once.
 */
#include "minigames/aiming/plane/plane_game_spawner.h"

#include "core/minigame/object_poller.h"

namespace tumbrelin {

void PlaneGameSpawner::OnFrame() {
  if (spawnTimer >= Time::SinceSceneStart()) return;
  const std::string& tag = Random().Pick(Tags);
  const Vec2 place{Self().Position().x, Random().Float(-spawnValues.y, spawnValues.y)};
  ObjectPoller::Instance().SpawnFromPool(tag, place, Self().Rotation());
  spawnWait = Random().Float(WaitRange.least, WaitRange.most);
  spawnTimer = Time::SinceSceneStart() + spawnWait;
}

}  // namespace tumbrelin
