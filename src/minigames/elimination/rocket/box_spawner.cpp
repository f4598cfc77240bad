#include "minigames/elimination/rocket/box_spawner.h"

#include "minigames/elimination/rocket/box_script.h"

namespace tumbrelin {
namespace {

// Of 100 draws: up to the first a plain box, up to the second TNT, and nitro above.
constexpr int kPlainUpTo = 69, kTntUpTo = 89;

}  // namespace

void BoxSpawner::FirstSpawn() {
  for (int i = 0; i < FirstSpawnPoints; ++i) {
    if (!PlaceBox()) return;
  }
}

void BoxSpawner::SpawnWaves() { PlaceBox(); }

bool BoxSpawner::PlaceBox() {
  std::optional<int> point = Points.Take();
  while (point && IsOpenAt && !IsOpenAt(Points.PlaceOf(*point))) point = Points.Take();
  if (!point) return false;
  const int draw = Random().Int(1, 100);
  const Builder& kind = draw <= kPlainUpTo ? Box : draw <= kTntUpTo ? TNT : Nitro;
  Object& box = Scene::Current().Spawn(kind, Points.PlaceOf(*point));
  BoxScript& script = box.Require<BoxScript>();
  script.PointName = *point;
  script.Spawner = *this;
  return true;
}

void BoxSpawner::AddPoint() {
  CallAfter(Random().Float(kRefillLeast, kRefillMost), &BoxSpawner::SpawnWaves);
  Points.Free(AddName);
}

}  // namespace tumbrelin
