#pragma once

#include "minigames/kit/arena.h"

namespace tumbrelin {

/// Fills every free spawn point with a box, plain (69 in 100), TNT (20) or nitro (11), and replaces each box that goes
/// a few seconds later, at whichever point is free. It is switched on with play.
class BoxSpawner : public Component {
 public:
  // The rules' own values.
  static constexpr float kFirstSpawn = 0.2f;                       // seconds from being switched on
  static constexpr float kRefillLeast = 3.5f, kRefillMost = 6.5f;  // seconds

  // Set by the scene.
  SpawnPoints Points;
  /// Whether a point can still take an item; one that cannot, over open water, is given up for good. Empty: all can.
  std::function<bool(Vec2)> IsOpenAt;
  Builder Box, TNT, Nitro;
  int FirstSpawnPoints = 9;

  int AddName = 0;  ///< The point of the box that is going.

  void FirstSpawn();
  void SpawnWaves();
  void AddPoint();
  /// A box of a kind drawn at random, or nothing if no point is free.
  bool PlaceBox();

 private:
  void OnStart() override { CallAfter(kFirstSpawn, &BoxSpawner::FirstSpawn); }
};

}  // namespace tumbrelin
