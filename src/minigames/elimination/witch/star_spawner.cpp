/*
 * Keeps the list of free points that stars are drawn from: a spawn takes its point out, and a star
 * that goes puts it back by name, then asks for the next one.
 */
#include "minigames/elimination/witch/star_spawner.h"

#include <algorithm>

#include "minigames/elimination/witch/witch_star_script.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void StarSpawner::OnStart() {
  Points = SpawnPosition;
  SpawnWaves();
  CallAfter(kSecondStar, [this] { SpawnWaves(); });
}

void StarSpawner::SpawnWaves() {
  if (Points.empty() || RoundController::Current().IsGameOver()) return;
  const auto point = Points.begin() + Random().Int(0, static_cast<int>(Points.size()) - 1);
  Object& star = Scene::Current().Spawn(StarPrefab, (*point)->Position(), (*point)->Rotation());
  PointName = (*point)->Name();
  star.Require<WitchStarScript>().PointName = PointName;
  // Erased last, because this invalidates the iterator used above.
  Points.erase(point);
}

void StarSpawner::GetSpawn() {
  CallAfter(Random().Float(kLeastRespawn, kMostRespawn), [this] { SpawnWaves(); });
}

void StarSpawner::AddPoint() {
  const auto named = [this](const Ref<Object>& point) { return point && point->Name() == AddName; };
  // A name that is already free is left alone; a second entry could put two stars on one point.
  if (std::ranges::any_of(Points, named)) return;
  const auto point = std::ranges::find_if(SpawnPosition, named);
  if (point != SpawnPosition.end()) Points.push_back(*point);
}

}  // namespace tumbrelin
