#pragma once

#include "engine/time/time.h"
#include "engine/time/timeline.h"

namespace tumbrelin {

/// Seconds of scaled game time since a moment, read from the clock. A float that adds up each frame's length falls a
/// little short of the truth, so that a wait of 2.3 s ends a frame late and every later one later still. It starts
/// when it is made.
class Stopwatch {
 public:
  Stopwatch() { Restart(); }

  /// Counts from now, as if `already` seconds had passed.
  void Restart(double already = 0) { start_ = Time::Now() - already; }
  double Elapsed() const { return Time::Now() - start_; }
  /// Whether `seconds` have passed, counting the frame that ends on the moment as having reached it.
  bool Reached(double seconds) const { return Elapsed() + Timeline::kTolerance >= seconds; }

 private:
  double start_ = 0;
};

}  // namespace tumbrelin
