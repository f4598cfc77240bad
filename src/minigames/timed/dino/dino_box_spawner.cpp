#include "minigames/timed/dino/dino_box_spawner.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/round_controller.h"
#include "minigames/timed/dino/dino_tags.h"

namespace tumbrelin {

void DinoBoxSpawner::SpawnWaves() {
  if (RoundController::Current().IsGameOver()) return;
  const Vec2 at = Self().Position();
  for (int box = 0; box < hazardCount; ++box) {
    const std::string_view kind = Random().Chance(0.5f) ? DinoTags::kBox1 : DinoTags::kBox2;
    ObjectPoller::Instance().SpawnFromPool(kind, {at.x, Random().Float(-spawnValues.y, spawnValues.y)},
                                           Self().Rotation());
  }
  CallAfter(Random().Float(MinValue, MaxValue), &DinoBoxSpawner::SpawnWaves);
}

}  // namespace tumbrelin
