#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// Puts stars on free spawn points: one when it is switched on, a second a little later, and each one again a while
/// after a star goes. A point is known by its name, which must be unique, and holds one star at a time.
class StarSpawner : public Component {
 public:
  static constexpr float kSecondStar = 1.2f;                         // seconds after the first
  static constexpr float kLeastRespawn = 0.5f, kMostRespawn = 1.5f;  // seconds after a star goes

  // Set by the scene.
  Builder StarPrefab;
  std::vector<Ref<Object>> SpawnPosition;

  std::vector<Ref<Object>> Points;  ///< The free ones.
  std::string PointName;            ///< Of the star put last.
  std::string AddName;              ///< Of the point to free.

  /// One star on a free point, drawn at random; nothing if none is free, or once the round is over.
  void SpawnWaves();
  /// Another star, a while from now.
  void GetSpawn();
  /// Frees the point named `AddName`.
  void AddPoint();

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
