#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Sends big planes from the pool, one of its tags at a time, at random heights and intervals, from the first frame
/// of the scene to its end.
class PlaneGameSpawner : public Component {
 public:
  // Set by the scene.
  std::vector<std::string> Tags;
  Vec2 spawnValues{0};  ///< Its y is half the height of the band in which they appear.
  Span WaitRange;       // seconds between two planes

  double spawnTimer = 0;  ///< The scene time at which the next one comes.
  float spawnWait = 0;

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
