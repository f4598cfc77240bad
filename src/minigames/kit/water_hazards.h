#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Sends out waves of hazards, turned as it is, for as long as the scene lasts.
class WaterSpawner : public Component {
 public:
  Builder hazard;
  Vec2 spawnValues{0};  ///< Its y is half the height of the band in which they appear.
  int hazardCount = 1;
  float startWait = 0, spawnWait = 1, waveWait = 0;  // seconds
  bool IsJungle = false;                             ///< They appear at the spawner itself.

 private:
  void OnStart() override { StartRoutine(SpawnWaves()); }
  Routine SpawnWaves();
};

/// Drifts along its object's up axis, and is gone after a while.
class WaterMover : public Component {
 public:
  float Speed;            // units a second
  float LifeTime = 35;    // seconds
  bool IsHazard = false;  ///< Drifts backwards along its right axis instead.
  bool IsPool = false;    ///< Is never removed.

  explicit WaterMover(float speed) : Speed(speed) {}

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace tumbrelin
