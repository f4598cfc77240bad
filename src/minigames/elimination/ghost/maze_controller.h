#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Raises waves of maze walls, one after another: the first wave, then every other in a shuffled order, over and
/// over, while it is switched on.
class MazeController : public Component {
 public:
  bool IsStart = false;
  Builder hazard0;                             ///< The first wave.
  std::vector<Builder> Hazards;                ///< The others.
  float startWait{}, waveWait{}, spawnWait{};  // seconds; set by the scene
  int HazartCount = 0;                         ///< Waves raised.

  void StartGame();

 private:
  void OnStart() override;
  Routine Waves();
  void Rumble();

  std::vector<Builder> someList;
};

/// Turns on one of its children, drawn at random, which are the scene's alternative decorations.
class StuffController : public Component {
 private:
  void OnStart() override;
};

}  // namespace tumbrelin
