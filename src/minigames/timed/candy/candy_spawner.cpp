/*
 * Fills the field shortly after creation, then refills it as candies and bombs leave.
 * AddPointCandy lowers the count and frees the point at once, while the delayed SpawnWaves that it
 * and PreSpawn ask for checks the round and the cap only when it fires.
 */
#include "minigames/timed/candy/candy_spawner.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/round_controller.h"
#include "minigames/timed/candy/candy_script.h"
#include "minigames/timed/candy/candy_tags.h"

namespace tumbrelin {
namespace {

// Seconds.
constexpr float kFirstSpawnDelay = 0.1f;
constexpr float kRefillDelay = 2.5f;
constexpr float kLaterRefill[] = {3.3f, 5.7f};

std::string_view AnyCandy() { return Random().Pick({CandyTags::kCandy1, CandyTags::kCandy2, CandyTags::kCandy3}); }

}  // namespace

void CandySpawner::OnCreated() { CallAfter(kFirstSpawnDelay, &CandySpawner::FirstSpawn); }

void CandySpawner::FirstSpawn() {
  for (int i = 0; i < FirstSpawnPoints; ++i) Spawn(AnyCandy());
}

void CandySpawner::SpawnWaves() {
  if (RoundController::Current().IsGameOver() || RocketCount >= kMostOnField) return;
  // With a chance of 10, rolls of 91 to 100 make a bomb: ten in a hundred.
  Spawn(Random().Int(1, 100) > 100 - kBombChance ? CandyTags::kBomb : AnyCandy());
}

Object* CandySpawner::Spawn(std::string_view tag) {
  const std::optional<int> point = Points.Take();
  if (!point) return nullptr;
  ++RocketCount;
  Object* spawned = ObjectPoller::Instance().SpawnFromPool(tag, Points.PlaceOf(*point));
  // Remembers the index, so that this very point can be freed later.
  if (spawned) spawned->Require<CandyScript>().PointName = *point;
  return spawned;
}

void CandySpawner::AddPointCandy(int point) {
  --RocketCount;
  CallAfter(kRefillDelay, &CandySpawner::SpawnWaves);
  Points.Free(point);
}

void CandySpawner::PreSpawn() {
  CallAfter(Random().Float(kLaterRefill[0], kLaterRefill[1]), &CandySpawner::SpawnWaves);
}

}  // namespace tumbrelin
