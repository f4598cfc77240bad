#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Sends the boxes in waves: a few at a time, each of either kind, at its own x and anywhere up and down the band,
/// then a rest. It sends no more once the round is over.
class DinoBoxSpawner : public Component {
 public:
  int hazardCount = 0;               ///< Boxes a wave.
  Vec2 spawnValues{0};               ///< Its y is the half-height of the band, in units.
  float MinValue = 0, MaxValue = 0;  // seconds between waves

 private:
  void OnStart() override { SpawnWaves(); }
  void SpawnWaves();
};

}  // namespace tumbrelin
