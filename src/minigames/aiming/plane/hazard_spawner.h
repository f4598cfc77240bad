#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Sends waves of drifting hazards, each of its own speed and size, for as long as the scene lasts. Each is made
/// anew and carries a `WaterMover`, which takes it away in the end.
class HazardSpawner : public Component {
 public:
  // Set by the scene.
  std::vector<Builder> hazard;
  Vec2 spawnValues{0};            ///< Its y is half the height of the band in which they appear.
  int hazardCount{};              ///< In a wave.
  float startWait{}, waveWait{};  // seconds
  Span Speed;                     // units a second
  Span Size;                      ///< Of the uniform scale.
  Span WaitRange;                 // seconds between two of a wave

  float spawnWait = 0;
  float PlaneSize = 1;

 private:
  void OnStart() override { StartRoutine(SpawnWaves()); }
  Routine SpawnWaves();
};

}  // namespace tumbrelin
