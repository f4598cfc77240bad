#pragma once

#include "core/minigame/object_poller.h"
#include "minigames/kit/arena.h"

namespace tumbrelin {

/// Grows mushrooms on fixed points, one to a point: the first soon after it is switched on, and then one every so
/// often while a point is free. Most come from the pool "Item2"; the rest, gold ones, from "Item1".
class MashroomSpawner : public Component {
 public:
  static constexpr float kFirstDelay = 0.2f;                              // seconds
  static constexpr float kFirstWaveLeast = 0.05f, kFirstWaveMost = 0.3f;  // seconds
  static constexpr float kWaveLeast = 0.3f, kWaveMost = 1;                // seconds
  static constexpr int kGoldFrom = 70;                                    ///< Of a draw from 1 to 100.

  std::vector<Vec2> SpawnPosition;

  /// Gives a point back when its mushroom has gone.
  void AddPoint(int point) { Points.Free(point); }

 private:
  void OnEnabled() override;
  void FirstSpawn();
  void SpawnWaves();
  bool Grow(std::string_view pool);

  SpawnPoints Points;
  bool started_ = false;
};

/// A mushroom, worth its points to the seat whose hammer head lands on it first. Its object is one of a pool.
class MushroomScript : public Component, public IPolledObject {
 public:
  bool IsGold = false;
  int ScoreCount = 5;
  int PointName = -1;  ///< The spawner's point on which it grows.
  Ref<MashroomSpawner> Spawner;
  Ref<Object> Picture;  ///< Upright, and popped up at each spawn.

  void OnObjectSpawn() override;
  /// Lets it go without a score: smoke, its point back, and back to its pool.
  void RemoveMushroom();

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
