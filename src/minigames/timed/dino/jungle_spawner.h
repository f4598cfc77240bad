#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Keeps the jungle coming: after a first wait, waves of pieces from one pool, each at its own place or anywhere up
/// and down a band, with a wait after each piece and a longer one after each wave. It stops with the round.
class JungleSpawner : public Component {
 public:
  std::string Tag;  ///< The pool.
  int hazardCount = 0;
  Vec2 spawnValues{0};                               ///< Its y is the half-height of the band, in units.
  float startWait = 0, spawnWait = 0, waveWait = 0;  // seconds
  bool IsJungle = false;                             ///< Every piece at its own place.

 private:
  void OnStart() override { CallAfter(startWait, &JungleSpawner::Spawn); }
  void Spawn();

  int spawned_ = 0;  // pieces in this wave
};

}  // namespace tumbrelin
