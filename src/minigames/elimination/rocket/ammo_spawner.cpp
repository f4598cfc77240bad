/*
 * Places pick-ups from timers and takes their points back as they go. A pick-up must set AddName
 * before it calls AddPoint or AddPointRocket.
 */
#include "minigames/elimination/rocket/ammo_spawner.h"

#include "minigames/elimination/rocket/ammo_script.h"

namespace tumbrelin {

void AmmoSpawner::OnStart() {
  HealthTimer.Restart();
  CallAfter(kFirstSpawn, &AmmoSpawner::FirstSpawn);
}

void AmmoSpawner::OnFrame() {
  if (!HealthTimer.Reached(kHealthPeriod)) return;
  // The first wave thus comes about 26 s after the start, 25 for the period and 1 for the delay.
  CallAfter(kHealthDelay, &AmmoSpawner::AddHealth);
  HealthTimer.Restart();
}

void AmmoSpawner::FirstSpawn() {
  for (int i = 0; i < FirstSpawnPoints; ++i) {
    if (!Place(Rocket, true)) return;
  }
}

void AmmoSpawner::SpawnWaves() {
  if (RocketCount < kMostRockets) Place(Rocket, true);
}

void AmmoSpawner::AddHealth() {
  for (int i = 0; i < HealthCount; ++i) {
    if (!Place(Health, false)) return;
  }
}

bool AmmoSpawner::Place(const Builder& item, bool isRocket) {
  std::optional<int> point = Points.Take();
  while (point && IsOpenAt && !IsOpenAt(Points.PlaceOf(*point))) point = Points.Take();
  if (!point) return false;
  if (isRocket) ++RocketCount;
  Object& pickUp = Scene::Current().Spawn(item, Points.PlaceOf(*point));
  AmmoScript& script = pickUp.Require<AmmoScript>();
  script.PointName = *point;
  script.Spawner = *this;
  return true;
}

void AmmoSpawner::PreSpawn() {
  CallAfter(Random().Float(kLaterRefillLeast, kLaterRefillMost), &AmmoSpawner::SpawnWaves);
}

void AmmoSpawner::AddPoint() {
  CallAfter(kRefill, &AmmoSpawner::SpawnWaves);
  Points.Free(AddName);
}

void AmmoSpawner::AddPointRocket() {
  // Lowered before the refill tries run, as they check the cap: with 4 out, one going leaves 3,
  // the first try may restore 4, and the second then places nothing.
  --RocketCount;
  AddPoint();
}

}  // namespace tumbrelin
