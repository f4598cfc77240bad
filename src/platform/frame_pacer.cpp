#include "platform/frame_pacer.h"

#include <algorithm>

#include "engine/time/time.h"

namespace tumbrelin {
namespace {

/// A frame may run this early, so jitter never makes a picture with no frame followed by one with two.
constexpr double kEarliest = 0.7;  // frames
/// Let off with each frame, so that a 59.94 Hz display never builds up to an extra one.
constexpr double kForgiven = 0.003;  // frames

}  // namespace

int FramePacer::Advance(double seconds) {
  owed_ = std::min<double>(owed_ + seconds / Time::kFrame, kMostFramesAtOnce);
  if (owed_ < kEarliest) return 0;
  const int frames = std::max(1, static_cast<int>(owed_));
  owed_ -= frames;
  owed_ -= std::clamp(owed_, 0.0, kForgiven);
  return frames;
}

double FramePacer::SecondsToNextFrame() const { return (1 - owed_) * Time::kFrame; }

}  // namespace tumbrelin
