#pragma once

#include "minigames/kit/arena.h"

namespace tumbrelin {

/// Keeps up to ten candies and bombs on the field, each on a point of its own. What leaves frees its point and asks for
/// two more spawns, of which the cap refuses the surplus.
class CandySpawner : public Component {
 public:
  static constexpr int kMostOnField = 10;
  static constexpr int kBombChance = 10;  // percent of the spawns after the first ones

  SpawnPoints Points;
  int FirstSpawnPoints = 10;
  int RocketCount = 0;  ///< Candies and bombs on the field.

  /// A candy or bomb has left its point.
  void AddPointCandy(int point);
  /// Asks for a spawn a little later.
  void PreSpawn();
  /// Puts one on a free point, or nothing when none is free.
  Object* Spawn(std::string_view tag);

 private:
  void OnCreated() override;
  void FirstSpawn();
  void SpawnWaves();
};

}  // namespace tumbrelin
