#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// Keeps the belts full: a product at both ends at the start and then every second or so, and now and then a bomb in
/// their place.
class MarketSpawner : public Component {
 public:
  static constexpr float kStartDelay = 0.2f;                // seconds after the scene starts
  static constexpr float kWaitLeast = 0.8f, kWaitMost = 1;  // seconds between spawns
  static constexpr int kSafeSpawns = 4;                     ///< The first spawns, which never bring a bomb.
  static constexpr int kBombFrom = 70;                      ///< Of a draw from 1 to 100.

  /// Where products enter the belts that run down, and those that run up; and where they stand at the start.
  std::vector<Vec2> UpPoints, DownPoints, StartUpPoints, StartDownTransforms;
  float WaitTimer = 0;
  bool IsMove = true;  ///< Spawning; cleared at game over.
  int StartItemsCount = 0;

  void StartSpawn();
  void FirstSpawnItem();
  void SpawnItem();

 private:
  void OnStart() override { CallAfter(kStartDelay, &MarketSpawner::StartSpawn); }
  void OnFrame() override;
  void Spawn(std::string_view pool, const std::vector<Vec2>& points);
};

}  // namespace tumbrelin
