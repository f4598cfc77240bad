/*
 * Ends a star by pick-up or by timeout, whichever comes first, and returns its point to the
 * spawner.
 */
#include "minigames/elimination/witch/witch_star_script.h"

#include "minigames/elimination/witch/star_spawner.h"

namespace tumbrelin {

void WitchStarScript::OnStart() {
  PlaySound("witch/star_in", 0.5f);
  if (Object* spawner = Scene::Current().Find(kSpawnerName)) Spawner = spawner->Get<StarSpawner>();
  LifeTime = Random().Float(kShortestLife, kLongestLife);
  CallAfter(LifeTime, [this] { RemoveStar(); });
}

void WitchStarScript::RemoveStar() {
  if (std::exchange(gone_, true)) return;
  if (Spawner) {
    // AddPoint looks the point up by AddName, so the name must be set first.
    Spawner->AddName = PointName;
    Spawner->AddPoint();
    Spawner->GetSpawn();
  }
  if (StarEffect) StarEffect(Self().Position());
  Self().Destroy();
}

}  // namespace tumbrelin
