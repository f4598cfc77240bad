#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// Launches the balls of a bumper round from its launchers, one at a time with a pause between, while there is room in
/// the arena for another; each launcher's lamp blinks twice as it fires.
struct BallFeed {
  float Interval = 0;                      // seconds from one ball to the next, at least
  int MostBalls = 0;                       ///< In play at once.
  std::vector<Ref<Object>> BallTransform;  ///< The launchers; a ball leaves along a launcher's up direction.
  std::vector<Ref<Object>> IronLight;      ///< One lamp a launcher, in the same order.
  float timer = 0;                         // seconds since the last ball; set it for the first
  int BallCount = 0;                       ///< Launched and not yet in a goal.
  int RandomPosition = -1;                 ///< The launcher used last.

  /// Counts a frame of play, and launches a ball when it is time.
  void Run(Component& owner);
  /// A ball has gone into a goal.
  void BallResume() { BallCount = std::max(BallCount - 1, 0); }
};

}  // namespace tumbrelin
