#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"

namespace tumbrelin {

/// One clip as it sounds in this frame.
struct Voice {
  std::uint64_t id = 0;  ///< Never used twice in a run.
  const AudioClip* clip = nullptr;
  double position = 0;  ///< Seconds into the clip.
  float gain = 1;       ///< With the mixer's level in it.
  float pitch = 1;
  bool loop = false;
  bool held = false;  ///< Keeps its place, silent, until it goes on.
};

/// Makes the voices heard. It only mirrors the engine's list, so it may be provided as a service at any time, or never,
/// and the game runs the same.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Called once a frame: starts the voices that are new, adjusts those that go on, and ends all others.
  virtual void Mirror(std::span<const Voice> voices) = 0;
};

}  // namespace tumbrelin
