/*
 * Draws places at random and takes fish and jellyfish from the pool, giving each the links it
 * needs; they in turn call back here for the next one.
 */
#include "minigames/aiming/fishing/fish_spawner.h"

#include "core/minigame/object_poller.h"
#include "minigames/aiming/fishing/fish.h"
#include "minigames/aiming/fishing/fishing_tags.h"
#include "minigames/aiming/fishing/jelly_fish.h"

namespace tumbrelin {

void FishSpawner::OnStart() {
  StartWait = static_cast<float>(Random().Int(kFirstJelly[0], kFirstJelly[1]));
  StartRoutine(StockPond());
  CallAfter(StartWait, &FishSpawner::JellySpawn);
}

// The first batch comes whether or not replacements may.
Routine FishSpawner::StockPond() {
  co_await Wait(kFirstBatchDelay);
  for (int i = 0; i < StartCount; ++i) SpawnFishAt(Random().Pick(StartTransform));
}

void FishSpawner::SpawnFish() {
  if (IsMove) SpawnFishAt(Random().Pick(FPoints));
}

void FishSpawner::SpawnFishAt(Vec2 place) {
  Object* fish = ObjectPoller::Instance().SpawnFromPool(FishingTags::kFish, place, RandomLook().Float(0, 360));
  if (!fish) return;
  moveFishScript& script = fish->Require<moveFishScript>();
  // moveFishScript::OnObjectSpawn reads none of these three, so they may be set after the pool has
  // handed the fish out.
  script.Spawner = *this;
  script.Controler = Controller;
  script.EndPosition = EndPosition;
}

void FishSpawner::JellySpawn() {
  if (!IsMove) return;
  // One index serves start and destination, so JPoints must not be empty and JellyFinishTransform
  // must be at least as long.
  const int k = Random().Int(0, static_cast<int>(JPoints.size()) - 1);
  Object* jelly = ObjectPoller::Instance().SpawnFromPool(FishingTags::kJelly, JPoints[k]);
  if (!jelly) return;
  JellyFishScript& script = jelly->Require<JellyFishScript>();
  script.Spawner = *this;
  script.TargetTransform = JellyFinishTransform[k];
}

}  // namespace tumbrelin
