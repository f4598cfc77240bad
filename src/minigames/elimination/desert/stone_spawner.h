#pragma once

#include <array>

#include "engine/engine.h"

namespace tumbrelin {

/// Bowls stones down the slope for as long as the scene lasts, from the moment it is shown: the slope's own spawner
/// from the start, and one for each seat that is out. The slope's own also rolls logs, three times as seldom.
class StoneSpawner : public Component {
 public:
  bool IsDefaultSpawner = false;
  Builder Stone, WoodLog;
  std::array<Ref<Object>, 2> WoodPoints;    ///< Logs start between the heights of these two.
  float startWait = 1;                      // seconds
  float MinValue = 1, MaxValue = 2;         ///< Seconds between stones.
  float MinSpawnPos = -3, MaxSpawnPos = 3;  ///< The heights at which stones start.

  float spawnWait = 0;       ///< Seconds: the wait drawn last.
  float RandomRotValue = 0;  ///< Degrees: the heading drawn last.

 private:
  void OnStart() override;
  Routine StoneSequence();
  Routine LogSequence();
};

}  // namespace tumbrelin
