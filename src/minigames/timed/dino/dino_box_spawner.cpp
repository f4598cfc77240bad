/*
 * Spawns one wave from the pool, then schedules itself again after a random rest until the round
 * is over.
 */
#include "minigames/timed/dino/dino_box_spawner.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/round_controller.h"
#include "minigames/timed/dino/dino_tags.h"

namespace tumbrelin {

void DinoBoxSpawner::SpawnWaves() {
  if (RoundController::Current().IsGameOver()) return;
  constexpr float kApart = 1.6f;  // units between the boxes of a wave, so that none is drawn over another
  constexpr int kTries = 4;
  const Vec2 at = Self().Position();
  std::vector<float> taken;
  for (int box = 0; box < hazardCount; ++box) {
    const std::string_view kind = Random().Chance(0.5f) ? DinoTags::kBox1 : DinoTags::kBox2;
    float y = 0;
    // If every try fails the last `y` stands, so boxes in a crowded band can still come closer
    // than `kApart`. With one box at 0, a draw of 1.5 is tried again and 1.7 is taken.
    for (int tries = 0; tries < kTries; ++tries) {
      y = Random().Float(-spawnValues.y, spawnValues.y);
      if (std::ranges::none_of(taken, [y](float other) { return std::abs(other - y) < kApart; })) break;
    }
    taken.push_back(y);
    ObjectPoller::Instance().SpawnFromPool(kind, {at.x, y}, Self().Rotation());
  }
  CallAfter(Random().Float(MinValue, MaxValue), &DinoBoxSpawner::SpawnWaves);
}

}  // namespace tumbrelin
