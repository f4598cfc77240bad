#pragma once

namespace tumbrelin {

/// Turns real time into whole logic frames. A display near 60 Hz gets exactly one for each picture, however its timing
/// jitters; any other gets 60 a second on average.
class FramePacer {
 public:
  /// A machine that falls further behind than this slows the game down, where catching up would only slow it more.
  static constexpr int kMostFramesAtOnce = 4;

  /// How many frames to run, now that so much more time has passed.
  int Advance(double seconds);
  double SecondsToNextFrame() const;

 private:
  double owed_ = 0;  // frames; negative after one that ran early
};

}  // namespace tumbrelin
