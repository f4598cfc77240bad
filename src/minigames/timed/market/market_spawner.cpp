/*
 * Feeds products and bombs from the pool onto the belts, at points picked at random. OnFrame
 * counts WaitTimer down and hands each turn to FirstSpawnItem or SpawnItem, which both go through
 * Spawn. Clearing IsMove stops the turns.
 */
#include "minigames/timed/market/market_spawner.h"

#include "core/minigame/object_poller.h"
#include "minigames/timed/market/market_tags.h"

namespace tumbrelin {

void MarketSpawner::StartSpawn() {
  if (!IsMove) return;
  for (Vec2 point : StartUpPoints)
    ObjectPoller::Instance().SpawnFromPool(MarketTags::kProductDown, point, Self().Rotation());
  for (Vec2 point : StartDownTransforms) {
    ObjectPoller::Instance().SpawnFromPool(MarketTags::kProductUp, point, Self().Rotation());
  }
}

void MarketSpawner::OnFrame() {
  if (!IsMove) return;
  if (WaitTimer > 0) {
    WaitTimer -= Time::Delta();
    return;
  }
  WaitTimer = Random().Float(kWaitLeast, kWaitMost);
  ++StartItemsCount;
  // The count has already gone up, so turns 1 to 4 bring only products and turn 5 is the first
  // that may bring a bomb.
  if (StartItemsCount <= kSafeSpawns) {
    FirstSpawnItem();
  } else {
    SpawnItem();
  }
}

void MarketSpawner::FirstSpawnItem() {
  Spawn(MarketTags::kProductDown, UpPoints);
  Spawn(MarketTags::kProductUp, DownPoints);
}

void MarketSpawner::SpawnItem() {
  // Draws 1 to 69 give a product at both ends; 70 to 100 give a single bomb at one end.
  if (Random().Int(1, 100) < kBombFrom) return FirstSpawnItem();
  if (Random().Int(1, 2) == 1) {
    Spawn(MarketTags::kBombDown, UpPoints);
  } else {
    Spawn(MarketTags::kBombUp, DownPoints);
  }
}

void MarketSpawner::Spawn(std::string_view pool, const std::vector<Vec2>& points) {
  if (!points.empty()) ObjectPoller::Instance().SpawnFromPool(pool, Random().Pick(points), Self().Rotation());
}

}  // namespace tumbrelin
