#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/time/stopwatch.h"

namespace tumbrelin {

/// Launches the balls of a bumper round from its launchers, one at a time with a pause between, while there is room in
/// the arena for another; each launcher's lamp blinks twice as it fires.
struct BallFeed {
  float Interval = 0;                      // seconds from one ball to the next, at least
  int MostBalls = 0;                       ///< In play at once.
  std::vector<Ref<Object>> BallTransform;  ///< The launchers; a ball leaves along a launcher's up direction.
  std::vector<Ref<Object>> IronLight;      ///< One lamp a launcher, in the same order.
  float FirstBall = 0;                     // seconds already counted towards the first ball when play begins
  Stopwatch timer;                         ///< Since the last ball.
  int BallCount = 0;                       ///< Launched and not yet in a goal.
  int RandomPosition = -1;                 ///< The launcher used last.

  /// Play has begun: the first ball comes `Interval` - `FirstBall` seconds from now.
  void Start() { timer.Restart(FirstBall); }
  /// Launches a ball when it is time.
  void Run(Component& owner);
  /// A ball has gone into a goal.
  void BallResume() { BallCount = std::max(BallCount - 1, 0); }
};

}  // namespace tumbrelin
