#pragma once

#include "engine/time/stopwatch.h"
#include "minigames/kit/arena.h"

namespace tumbrelin {

/// Lays rocket pick-ups on free spawn points, at most four at once, and waves of health pick-ups every 25 s. A pick-up
/// that goes frees its point and calls for another rocket twice. It is switched on with play.
class AmmoSpawner : public Component {
 public:
  // The rules' own values.
  static constexpr float kFirstSpawn = 1.5f;  // seconds from being switched on
  static constexpr int kMostRockets = 4;      ///< Rocket pick-ups counted as present at once.
  static constexpr float kHealthPeriod = 25;  // seconds
  static constexpr float kHealthDelay = 1;    // seconds from a period's end to its wave
  static constexpr float kRefill = 2;         // seconds from a pick-up's going to the first try at another
  static constexpr float kLaterRefillLeast = 3.3f, kLaterRefillMost = 5.7f;  // seconds, of the second try

  // Set by the scene.
  SpawnPoints Points;
  /// Whether a point can still take an item; one that cannot, over open water, is given up for good. Empty: all can.
  std::function<bool(Vec2)> IsOpenAt;
  Builder Rocket, Health;
  int FirstSpawnPoints = 4;
  int HealthCount = 8;

  int RocketCount = 0;
  Stopwatch HealthTimer;
  int AddName = 0;  ///< The point of the pick-up that is going.

  void FirstSpawn();
  void SpawnWaves();
  void AddHealth();
  void PreSpawn();
  void AddPoint();
  void AddPointRocket();

 private:
  void OnStart() override;
  void OnFrame() override;

  bool Place(const Builder& item, bool isRocket);
};

}  // namespace tumbrelin
